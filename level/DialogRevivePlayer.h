#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "level/PopupInit.h"

class CountdownRing;
class LevelLeave;

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// The revive offer after a death past a checkpoint: five seconds to pay 50 gems or watch a video and go on
// from the checkpoint; the first time the countdown runs out on this dialog, or the player refuses, the
// defeat popup follows.
class DialogRevivePlayer final : public PopupInit {
public:
    static constexpr int kGemPrice = 50;
    static constexpr float kSeconds = 5;

    qe::Ref<qe::UiText> txtTime;
    qe::Ref<qe::UiText> txtCount;
    qe::Ref<qe::SceneObject> ring;
    qe::Ref<CountdownRing> rimFill;
    float time = kSeconds;
    int count = 0;
    qe::Ref<qe::SceneObject> player;
    int Gem = 100;
    static inline bool isRetrive = false;

    // Builds the template's object (registered as "Popup/PopupRevive").
    static void Build(qe::SceneObject& root);

    void ShowDialog(PopupManager& host) override;
    void OnEscape() override { ButtonX(); }
    void OnUpdate() override;

    void ButtonReviveByGem();
    void ButtonRevieByVideo();
    void ButtonX();
    void ButtonNo() {}
    void NotifRevive() {}
    // The hero back at the current checkpoint, under the cover so that the camera's jump is not seen.
    void RevivePlayer();

private:
    qe::Routine ExpiredFirstTime();
    void CloseToDefeat(const char* event);
    bool _created = false;
};
