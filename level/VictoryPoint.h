#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "level/TypePoint.h"

struct PlayerData;

namespace qe {
class SceneObject;
}
namespace kit {
class Character;
}

// The end of a level. The living hero reaching it wins the level: the stars are decided and saved with
// the next level unlocked, the run's coins are banked, the hero walks out through the door, and the
// victory popup opens (after the "popup_win" interstitial once the player's level has reached "LevelPopup").
class VictoryPoint : public qe::Component {
public:
    TypePoint currentPoint = TypePoint::Victory;
    qe::Ref<qe::SceneObject> openDoorBehind;
    qe::Ref<qe::SceneObject> mainCamera;
    static inline bool isWin = false;
    static inline bool isDeadByAbyss = false;
    static inline qe::Event<kit::Character&> onReached;
    // The hero's exit walk speed through the door.
    static constexpr float kExitSpeed = 3;

    bool Reached() const { return _reached; }
    bool DoorOpen() const { return _doorOpen; }

    // The stars of this win, written into `data` (the caller saves): a first win appends a record and
    // unlocks the next level, a replay only adds stars. `starsFromPlay` is what the run picked up.
    static int AwardStars(PlayerData& data, float healthRatio, int gold, int monsters, int starsFromPlay);
    // Ends the level won. A skipped boss level (`skipped`) wins with one star: a first win unlocks the next
    // level, a replay changes no star.
    void Win(kit::Character& hero, bool skipped = false);

    void OnCreate() override;
    void OnSensorEnter(qe::Collider& other) override;

private:
    qe::Routine ExitRoutine();
    void OpenPopupAfterAds();
    void OpenPopup();

    bool _reached = false;
    bool _doorOpen = false;
    bool _walkOut = true;
    qe::Ref<kit::Character> _hero;
};
