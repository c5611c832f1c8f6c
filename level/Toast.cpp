/*
 * Builds a message pill on its own canvas and plays it through a chain of two fades. Create leaves
 * it switched off and transparent; ShowText switches it on, fades it in, holds it, fades it out
 * and switches it off. A new message cuts the running chain and goes on from the current alpha.
 */
#include "level/Toast.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"

namespace Theme = qe::UiTheme;

Toast& Toast::Create(qe::World& world) {
    qe::SceneObject& canvas = qe::UiFactory::Canvas(world, "ToastCanvas", kSortingOrder).Owner();
    qe::SceneObject& body = qe::UiFactory::Element(canvas, "Toast", {0.5f, 1}, {0, -250}, {980, 100});
    auto& pill = body.Add<qe::UiImage>();
    pill.color = qe::Color::FromBytes(20, 16, 44, 246);
    pill.cornerRadius = 50;
    pill.outlineColor = Theme::kGold.WithAlpha(0.85f);
    pill.outlineWidth = 4;
    pill.shadowColor = Theme::kShadow;
    pill.takesPointer = false;
    qe::UiText& label = qe::UiFactory::Label(body, "Text", "", Theme::kBody + 2, {0.5f, 0.5f}, {0, 2}, {930, 90});
    label.weight = qe::FontWeight::Bold;
    label.outlineColor = Theme::kTextRim;
    Toast& toast = body.Add<Toast>();
    toast.text = qe::Ref<qe::UiText>(&label);
    return toast;
}

// An instance from a different world is not returned; this world gets its own toast.
Toast& Toast::Ensure(qe::World& world) {
    if (Toast* toast = Instance(); toast && &toast->GetWorld() == &world) return *toast;
    return Create(world);
}

void Toast::OnCreate() {
    Claim(this);
    Group().alpha = 0;
    Owner().SetLive(false);
}

// OnCreate already asks for the group, so it exists before the first fade.
qe::UiGroup& Toast::Group() {
    if (auto* group = Owner().Get<qe::UiGroup>()) return *group;
    auto& group = Owner().Add<qe::UiGroup>();
    group.blocksTaps = false;
    return group;
}

void Toast::ShowText(const std::string& content) {
    Owner().SetLive(true);
    if (qe::UiText* label = text.Get()) label->text = content;
    qe::UiGroup& group = Group();
    // Without this the older message's pending fade-out would hide the new one early.
    qe::Tweens::StopAll(Owner());
    // A message shown while another is up replaces it without blinking out first.
    qe::Tweens::Fade(group, 1, kFadeSeconds).IgnoreTimeScale().WhenDone([this] {
        // A full showing takes 0.5 + 2 + 0.5 = 3 s of unscaled time, so it also ends while the
        // time scale is zero.
        qe::Tweens::Fade(Group(), 0, kFadeSeconds).WithDelay(kHoldSeconds).IgnoreTimeScale().WhenDone([this] {
            Owner().SetLive(false);
        });
    });
}
