#pragma once
#include "engine/Component.h"

namespace qe {
class World;
class UiButton;
class UiIcon;
class SkeletonView;
}  // namespace qe

// Builds the title screen of the "Menu" scene: the painted backdrop, the logo, the play button and
// the corner buttons.
void BuildTitleScreen(qe::World& world);

// Answers the title's buttons.
class TitleScreen final : public qe::Component {
public:
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnPlay();
    void OnSound();
    void OnSettings();
    void OnFlourish();

    qe::Ref<qe::UiButton> play;
    qe::Ref<qe::UiButton> sound;
    qe::Ref<qe::UiIcon> soundIcon;
    qe::Ref<qe::SceneObject> logo;
    qe::Ref<qe::SkeletonView> hero;

private:
    bool _muted = false;
};
