#include "level/LevelHud.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "level/GUIManagerCustom.h"
#include "level/HudLayout.h"
#include "level/LevelEndHud.h"
#include "player/HudPlayerPanel.h"

void LevelHud::Build(qe::World& world) {
    qe::UiCanvas& hud = qe::UiFactory::Canvas(world, "HUD", 10);
    // The d-pad and A play the level; the controller pauses with Start, not through the HUD's buttons.
    hud.takesFocus = false;
    qe::SceneObject& canvas = hud.Owner();
    auto& gui = canvas.Add<GUIManagerCustom>();
    HudLayout::Build(canvas, gui);
    LevelEndHud::Build(canvas, gui);
    HudPlayerPanel::Build(canvas);
}
