#pragma once

namespace qe {
class SceneObject;
}
class GUIManagerCustom;

// The HUD's level-end purchases: the flag button that places a checkpoint, and the skip button of boss
// levels with its dialog.
class LevelEndHud final {
public:
    static void Build(qe::SceneObject& canvas, GUIManagerCustom& gui);
};
