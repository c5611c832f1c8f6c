#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
class UiImage;
class UiText;
}  // namespace qe

// One map area's gate: locked until the area opens, and on the area being played a bar of the hand pieces
// collected toward the next one. Opens the next area when the victory flow has marked it due.
class ResItemManager final : public qe::Component {
public:
    static constexpr int kPiecesPerArea = 10;
    static constexpr float kUnlockSeconds = 3;

    int Id = 0;
    qe::Ref<qe::SceneObject> iconLock;
    qe::Ref<qe::SceneObject> iconUnlock;
    qe::Ref<qe::SceneObject> progressHand;
    qe::Ref<qe::UiText> txtAmountHand;
    qe::Ref<qe::UiImage> foregroundHand;
    qe::Ref<qe::SceneObject> effectUnlock;

    // A gate for area id under the map's content.
    static ResItemManager& Build(qe::SceneObject& content, int id);
    // Whether an area opens after its closing boss: with res areas open and `pieces` collected.
    static bool UnlockDue(int res, int pieces);

    void OnStart() override;

    void StateRes();
    void ShowHand();
    void ShowPopupLevel();
    qe::Routine UnlockChapter();

private:
    void ShowProgress();
};
