/*
 * Surrounds a built map with the objects that run it: pools, input, managers, camera and backdrop.
 * Build works on the LevelBuildContext and dereferences its spawn and bounds, so both must be set
 * beforehand. The managers come before the camera, because the camera step looks up the game
 * manager to hand itself over.
 */
#include "level/LevelRig.h"

#include "engine/ObjectPool.h"
#include "engine/Pools.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/TouchControls.h"
#include "engine/render/OrthoCamera.h"
#include "kit/InputManager.h"
#include "level/BackdropVisual.h"
#include "level/GameManagerCustom.h"
#include "level/LevelBuildContext.h"
#include "level/LevelHud.h"
#include "level/LevelManagerCustom.h"
#include "level/ManagerIngame.h"
#include "level/PuffVisual.h"
#include "player/CameraControllerCustom.h"
#include "player/HeroBuilder.h"
#include "presentation/LoadBgMusicBySeason.h"

void LevelRig::Build(LevelBuildContext& context) {
    BuildPools();
    qe::SceneObject& input = context.Create("InputManager", {0, 0});
    input.Add<kit::InputManager>();
    input.Add<qe::TouchControls>();
    BuildManagers(context);
    BuildCamera(context);
    qe::SceneObject& backdrop = context.Create("Backdrop", {0, 0}, 50);
    auto& look = backdrop.Add<BackdropVisual>();
    look.theme = context.theme;
    look.area = *context.bounds;
}

void LevelRig::BuildManagers(LevelBuildContext& context) {
    qe::SceneObject& managers = context.Create("Managers", {0, 0});
    managers.Add<ManagerIngame>();
    managers.Add<LoadBgMusicBySeason>();
    auto& game = managers.Add<GameManagerCustom>();
    // A map without these properties starts the hero with 0 of each.
    game.bullet = static_cast<int>(context.map.properties.Int("bullet", 0));
    game.Swords = static_cast<int>(context.map.properties.Int("swords", 0));
    // Registered ahead of the level manager, whose prefab list refers to the hero by this
    // template's name.
    HeroBuilder::RegisterTemplate(*context.spawn);
    auto& level = managers.Add<LevelManagerCustom>();
    level.playerPrefabs = {HeroBuilder::kTemplate};
    level.respawnDelay = 1;
    level.Bounds = *context.bounds;
}

void LevelRig::BuildCamera(LevelBuildContext& context) {
    // Starting at the spawn spares the camera a sweep across the map to the hero.
    qe::SceneObject& camera = context.Create("MainCamera", *context.spawn, -10);
    camera.SetTag("MainCamera");
    auto& ortho = camera.Add<qe::OrthoCamera>();
    ortho.background = BackdropVisual::SkyTop(context.theme);
    auto& follow = camera.Add<CameraControllerCustom>();
    // LevelScene has already refused values outside 1 to 40; its check uses the same default of 6,
    // so keep the two in step.
    follow.Zoom = static_cast<float>(context.map.properties.Float("cameraSize", 6));
    if (auto* game = context.root.FindBelow<GameManagerCustom>(true))
        game->mainCamera = qe::Ref<qe::SceneObject>(&camera);
}

// The pools differ when full: a 65th bullet in use at once makes its pool grow, while a 49th
// particle takes over the oldest one.
void LevelRig::BuildPools() {
    qe::Pools::Configure("Bullet", 64, qe::PoolFullPolicy::Grow);
    qe::Pools::Configure("Particles", 48, qe::PoolFullPolicy::ReuseOldest);
    PuffVisual::RegisterTemplates();
}
