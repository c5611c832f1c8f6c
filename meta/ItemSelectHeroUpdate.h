#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe
class HeroPreview;

// One hero of the hero dialog's roster list: portrait, level and the tick of the selected hero, or a lock.
// A tap shows the hero in the dialog; an unlocked one is selected as well.
class ItemSelectHeroUpdate final : public qe::Component {
public:
    static constexpr const char* kTemplate = "Gui/ItemSelectHeroUpdate";

    int id = 0;
    qe::Ref<HeroPreview> portrait;
    qe::Ref<qe::UiText> txtLevel;
    qe::Ref<qe::SceneObject> iconCheck;
    qe::Ref<qe::SceneObject> iconLock;
    qe::Ref<qe::SceneObject> frame;

    static void Build(qe::SceneObject& root);

    void OnEnable() override;
    void OnDisable() override;

    void SetContent(int idHero);
    void OnClick();
    void UpdateSelected(int idHero);
    void UnlockHero(int idHero);
    void UpdateHero(int idHero);

private:
    bool IsUnlocked() const;
    void Select();
    void HideTick();
    void Redraw();
};
