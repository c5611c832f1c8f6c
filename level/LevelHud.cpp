/*
 * Creates the HUD canvas and its GUIManagerCustom first, because HudLayout needs both to build the
 * contents and connect them.
 */
#include "level/LevelHud.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "level/GUIManagerCustom.h"
#include "level/HudLayout.h"

void LevelHud::Build(qe::World& world) {
    qe::SceneObject& canvas = qe::UiFactory::Canvas(world, "HUD", 10).Owner();
    auto& gui = canvas.Add<GUIManagerCustom>();
    HudLayout::Build(canvas, gui);
}
