/*
 * Turns a map file into a running level, or into an error panel when any step refuses it. LoadMap
 * validates the file against the project types and registered classes; Build then makes terrain,
 * objects and rig under an inactive root and switches it live at the end. Errors travel upwards as
 * optional strings, where an empty optional means success. The project types are loaded once and
 * shared by later loads.
 */
#include "level/LevelScene.h"

#include <cstdio>
#include <memory>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledProjectTypes.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"
#include "level/LevelHud.h"
#include "level/LevelObjectFactory.h"
#include "level/LevelRig.h"
#include "level/LevelTerrain.h"

namespace {

// The first attempt is final: success and failure are both kept in statics, so a failed load is
// not retried and reports the same message again. The returned pointer is null on failure and
// otherwise stays valid between calls.
const qe::TiledProjectTypes* ProjectTypes(std::string& error) {
    static std::unique_ptr<qe::TiledProjectTypes> types;
    static std::string loadError;
    if (!types && loadError.empty()) {
        auto loaded = qe::TiledProjectTypes::LoadAsset(LevelScene::kProjectFile);
        if (loaded)
            types = std::make_unique<qe::TiledProjectTypes>(std::move(loaded).Value());
        else
            loadError = loaded.Error().message;
    }
    error = loadError;
    return types.get();
}

// The camera's half height in tiles sizes everything drawn each frame (the backdrop most of all), so a map
// may only pick it within what a screen can show.
constexpr double kMinCameraSize = 1;
constexpr double kMaxCameraSize = 40;

std::optional<std::string> CheckMapProperties(const qe::TiledMap& map) {
    const double camera = map.properties.Float("cameraSize", 6);
    // The negated range also refuses NaN, for which both comparisons are false. The limits 1 and
    // 40 themselves pass.
    if (!(camera >= kMinCameraSize && camera <= kMaxCameraSize))
        return map.file + ": 'cameraSize' must lie between 1 and 40 tiles";
    return std::nullopt;
}

// Goes over the objects twice, so that a bad one anywhere in the map is reported before anything
// is built. The walk itself does not stop at an error; the test for an earlier error keeps the
// first message and skips the rest. Objects without a class are ignored.
std::optional<std::string> BuildObjects(LevelBuildContext& context) {
    std::optional<std::string> error;
    context.map.ForEachObject([&](const qe::TiledLayer&, const qe::TiledObject& object) {
        if (!error && !object.className.empty()) error = LevelObjectFactory::Check(context, object);
    });
    if (error) return error;
    // The value tested here is an error message, not the terrain; the ground is in place before
    // the objects are built.
    if (auto terrain = LevelTerrain::Build(context)) return terrain;
    context.map.ForEachObject([&](const qe::TiledLayer&, const qe::TiledObject& object) {
        if (!error && !object.className.empty()) error = LevelObjectFactory::Build(context, object);
    });
    return error;
}

}  // namespace

// Level 7 gives the stem "levels/level07". When neither form exists the .tmj name is returned all
// the same, and the failure surfaces when the map is loaded.
std::string LevelScene::MapOf(int level) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "levels/level%02d", level);
    const std::string xml = std::string(stem) + ".tmx";
    return qe::Resources::Exists(xml) ? xml : std::string(stem) + ".tmj";
}

qe::TiledResult<qe::TiledMap> LevelScene::LoadMap(std::string_view mapFile) {
    if (LevelObjectFactory::Classes().empty()) {
        // The game's start-up registers them (GameContent::Register); without them every map is "unknown".
        const std::string error = std::string(mapFile) + ": no level object classes are registered";
        return qe::TiledError{std::string(mapFile), std::nullopt, error};
    }
    std::string error;
    const qe::TiledProjectTypes* types = ProjectTypes(error);
    if (!types) return qe::TiledError{kProjectFile, std::nullopt, error};
    qe::TiledLoadOptions options;
    options.types = types;
    options.knownClasses = LevelObjectFactory::ClassNames();
    // A map with no Spawn, or with two, is refused here; Build still checks that the spawn was
    // recorded in the context.
    options.required = {qe::TiledRequirement::Exactly("Spawn", 1)};
    options.flattenGroups = true;
    auto loaded = qe::TiledLoader::LoadAsset(mapFile, options);
    if (!loaded) return loaded;
    if (auto refused = CheckMapProperties(loaded.Value()))
        return qe::TiledError{loaded.Value().file, std::nullopt, *refused};
    return loaded;
}

std::optional<std::string> LevelScene::Build(qe::World& world, std::string_view mapFile) {
    auto loaded = LoadMap(mapFile);
    if (!loaded) {
        ShowError(world, loaded.Error().message);
        return loaded.Error().message;
    }
    // A reference into the loaded result, which therefore has to outlive the context that uses it.
    const qe::TiledMap& map = loaded.Value();
    // Loot does not shove loot: coins dropped together would push one another into the ground.
    qe::PhysicsSystem::Of(world).Matrix().Set(kit::Layers::Items, kit::Layers::Items, false);
    // Everything is made under an inactive root: on an error it goes without a single callback having run.
    qe::SceneObject& root = world.CreateObject("Level");
    root.SetLive(false);
    LevelBuildContext context{world, root, map};
    context.theme = ThemeNamed(map.properties.String("theme", "Meadow"));
    std::optional<std::string> failure = BuildObjects(context);
    if (!failure && !context.spawn) failure = map.file + ": the map has no Spawn";
    // The error panel is created in the world and not under the root, so it survives the removal
    // of the half-built level.
    if (failure) {
        root.Destroy();
        ShowError(world, *failure);
        return failure;
    }
    // Maps that set no bounds get their full size: 120 by 20 tiles become (0, 0) to (120, 20).
    // This must precede the rig, which dereferences the bounds.
    if (!context.bounds)
        context.bounds = kit::LevelBounds{{0, 0}, {static_cast<float>(map.width), static_cast<float>(map.height)}};
    LevelRig::Build(context);
    // Only now can callbacks run, and they find the terrain, objects and managers complete. The
    // HUD is built after this, directly in the world.
    root.SetLive(true);
    LevelHud::Build(world);
    return std::nullopt;
}

void LevelScene::ShowError(qe::World& world, const std::string& message) {
    qe::Log::Warning("level: " + message);
    qe::SceneObject& canvas = qe::UiFactory::Canvas(world, "LevelError", 100).Owner();
    qe::UiFactory::Panel(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {1500, 420});
    qe::UiText& text = qe::UiFactory::Label(canvas, "Message", "This level could not be loaded.\n" + message,
                                            qe::UiTheme::kBody, {0.5f, 0.5f}, {0, 0}, {1400, 360});
    text.wrap = true;
}
