#pragma once
#include <array>

#include "core/HeroDataSave.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
}  // namespace qe
struct HeroDetail;
class HeroPreview;

// The level popup's upgrade tab: the map hero's level and stats, what the next upgrade adds, and the
// upgrade paid with map gold.
class PopupHero final : public qe::Component {
public:
    static constexpr int kHpUpDefault = 10;

    qe::Ref<HeroPreview> heroAnim;
    qe::Ref<qe::UiText> txtLevel;
    qe::Ref<qe::UiText> txtPrice;
    qe::Ref<qe::UiText> txtHp, txtAtk, txtDef;
    qe::Ref<qe::UiText> txtHpUp, txtAtkUp, txtDefUp;
    std::array<qe::Ref<qe::SceneObject>, 3> rows;
    qe::Ref<qe::SceneObject> ScreenNot;
    qe::Ref<qe::UiButton> buttonUpgrade;

    // Builds the tab's content under `tab`.
    static PopupHero& Build(qe::SceneObject& tab);

    // Price of the upgrade from level L with the first hero-detail row d.
    static int Price(const HeroDetail& d, int L);
    // Hit points gained from level L; hpUp is "PlayerHPUp" (or its default).
    static int HpGain(int hpUp, int L);
    // Attack or defence gained from level L for that stat's step.
    static int StatGain(int up, int L);
    static int HpUp();
    // The hero after one upgrade from its level (what the upgrade button buys).
    static ::HeroDataSave Upgraded(::HeroDataSave hero, const HeroDetail& d, int hpUp);
    // The next upgrade's price of the map hero as it is now (0 without a hero table).
    static int CurrentPrice();

    void OnEnable() override;

    void LoadHeroInfo();
    void ButtonUpgrade();

private:
    qe::Routine UpgradeEffect();
};
