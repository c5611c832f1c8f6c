#pragma once
#include <string_view>

namespace qe {
class SceneObject;
}

// The common boss death of the single-stage bosses: the corpse stops hurting and moving, its fall plays on
// `track` slowed to 0.4, and the fight's end is announced (BossPVPDead in the arena, at once). Returns true when
// the caller must schedule its own CallWin (outside the arena).
class BossDeath final {
public:
    static bool Fall(qe::SceneObject& boss, int track, std::string_view animation = "Die", bool colliderOff = true);
};
