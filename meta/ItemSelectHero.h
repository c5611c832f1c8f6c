#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiImage;
class UiText;
}  // namespace qe
class HeroPreview;

// One unlocked hero of the hero change list: "Using" on the selected one, "Change" on the others.
class ItemSelectHero final : public qe::Component {
public:
    static constexpr const char* kTemplate = "Gui/ItemSelectHero";

    int id = 0;
    qe::Ref<HeroPreview> portrait;
    qe::Ref<qe::UiText> txtName;
    qe::Ref<qe::UiText> txtButton;
    qe::Ref<qe::UiImage> buttonImage;
    qe::Ref<qe::UiImage> background;

    static void Build(qe::SceneObject& root);

    void OnEnable() override;
    void OnDisable() override;

    void SetContent(int idHero);
    void UpdateState(int idHero);
    void OnClickChange();
};
