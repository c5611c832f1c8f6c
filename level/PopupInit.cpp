/*
 * Runs the opening and closing of a popup through tweens on its dimming background and its body.
 * ShowDialog and ExitDialog also keep the host's statePP, adding one on showing and taking one off
 * on closing. Each first stops the tweens still running on a part, so a popup can be reopened
 * while it closes.
 */
#include "level/PopupInit.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/UiGroup.h"
#include "level/PopupManager.h"

namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr qe::Vec3 kClosedScale{0.7f, 0.7f, 1};

// Popups fade through a group so that the dimming colour keeps its own alpha.
qe::UiGroup& GroupOf(qe::SceneObject& object) {
    // Reuses the group an earlier fade added, so each object keeps a single one.
    if (auto* group = object.Get<qe::UiGroup>()) return *group;
    return object.Add<qe::UiGroup>();
}

void FadeGroup(qe::SceneObject& object, float alpha, float seconds) {
    qe::Tweens::Fade(GroupOf(object), alpha, seconds).IgnoreTimeScale();
}

}  // namespace

void PopupInit::PrepareFirstShow() {
    if (qe::SceneObject* body = root.Get()) {
        body->GetTransform().scale = kClosedScale;
        GroupOf(*body).alpha = 0;
    }
    if (qe::SceneObject* dim = shadown.Get()) GroupOf(*dim).alpha = 0;
}

void PopupInit::ShowDialog(PopupManager& host) {
    ppManager = qe::Ref<PopupManager>(&host);
    _closing = false;
    _shownFrame = qe::Time::FrameCount();
    Owner().SetLive(true);
    if (qe::SceneObject* dim = shadown.Get()) {
        dim->SetLive(true);
        qe::Tweens::StopAll(*dim);
        GroupOf(*dim).alpha = 0;
        FadeGroup(*dim, 1, kShowSeconds);
    }
    if (qe::SceneObject* body = root.Get()) {
        body->SetLive(true);
        qe::Tweens::StopAll(*body);
        // Springs from the scale the body has now: 0.7 on a first showing, or somewhere in between
        // when a closing is cut short.
        qe::Tweens::Scale(*body, scaleRoot, kShowSeconds).WithEase(qe::Ease::Spring).IgnoreTimeScale();
        FadeGroup(*body, 1, kShowSeconds);
    }
    host.statePP += 1;
}

void PopupInit::ExitDialog() {
    // A second close during the fade stops here, so statePP goes down once for each closing.
    if (_closing || !Owner().IsLiveInTree()) return;
    _closing = true;
    if (PopupManager* host = ppManager.Get(); host && host->statePP > 0) host->statePP -= 1;
    if (qe::SceneObject* dim = shadown.Get()) {
        qe::Tweens::StopAll(*dim);
        FadeGroup(*dim, 0, kCloseSeconds);
    }
    qe::SceneObject* body = root.Get();
    // With no body there is no tween to wait for, so the popup goes at once.
    if (!body) {
        Owner().SetLive(false);
        return;
    }
    qe::Tweens::StopAll(*body);
    FadeGroup(*body, 0, kCloseSeconds);
    // The popup stays live until this tween ends; the fades take the same 0.2 s.
    qe::Tweens::Scale(*body, kClosedScale, kCloseSeconds).IgnoreTimeScale().WhenDone([this] {
        _closing = false;
        Owner().SetLive(false);
    });
}
