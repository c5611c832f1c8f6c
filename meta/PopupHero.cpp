/*
 * Shows the map hero's level, stats and next gains, and sells the upgrade. The static functions
 * hold the arithmetic, and both the labels and the purchase use them, so the gains on screen are
 * the ones that get applied. Build creates the widgets, OnEnable starts the idle animation and
 * fills the texts, and ButtonUpgrade pays, stores the stronger hero and starts UpgradeEffect. That
 * routine is only presentation: the data is saved before it begins, and ScreenNot marks it as
 * running so that further taps are ignored.
 */
#include "meta/PopupHero.h"

#include <string>

#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/KitAudio.h"
#include "level/PopupManager.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/MetaUi.h"
#include "meta/PopupLevel.h"
#include "services/AnalyticsEvents.h"
#include "services/RemoteConfigManager.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr Color kGain = Color::FromBytes(120, 255, 120);

qe::SceneObject& StatRow(qe::SceneObject& tab, int index, MapGlyph::Shape shape, qe::Ref<qe::UiText>& value,
                         qe::Ref<qe::UiText>& gain) {
    // Rows are 104 high and 118 apart, which leaves a gap of 14: y is -20, -138 and -256 for
    // indices 0, 1 and 2.
    const float y = -20 - 118.0f * static_cast<float>(index);
    qe::UiImage& card = MetaUi::Card(tab, "Row" + std::to_string(index + 1), {1, 1}, {-20, y}, {780, 104});
    MetaUi::Glyph(card.Owner(), "Icon", shape, {0, 0.5f}, {24, 0}, 80);
    qe::UiText& text = MetaUi::Value(card.Owner(), "Value", "", Theme::kHeading - 4, {0, 0.5f}, {124, 0}, {420, 90});
    text.align = qe::TextAlign::Left;
    value = qe::Ref<qe::UiText>(&text);
    qe::UiText& up = MetaUi::Value(card.Owner(), "Gain", "", Theme::kHeading - 4, {1, 0.5f}, {-30, 0}, {220, 90});
    up.align = qe::TextAlign::Right;
    up.color = kGain;
    gain = qe::Ref<qe::UiText>(&up);
    return card.Owner();
}

}  // namespace

// Rises by Gold_Up per level, plus 200 more at every fifth level, because L / 5 is an integer
// division. With Gold 100 and Gold_Up 50, level 4 costs 100 + 150 + 0 = 250, and level 7 costs 100
// + 300 + 200 = 600.
int PopupHero::Price(const HeroDetail& d, int L) { return d.Gold + d.Gold_Up * (L - 1) + (L / 5) * 200; }

// L - (L % 5) rounds the level down to a multiple of five, so the gain grows in steps. With hpUp
// 10, levels 1 to 4 give 10, and level 7 gives 10 + 7 - 2 = 15.
int PopupHero::HpGain(int hpUp, int L) { return hpUp + L - (L % 5); }

// One extra point per five full levels: a step of 2 gives 2 at level 4 and 4 at level 12.
int PopupHero::StatGain(int up, int L) { return up + L / 5; }

::HeroDataSave PopupHero::Upgraded(::HeroDataSave hero, const HeroDetail& d, int hpUp) {
    // All gains are worked out from the level before the upgrade, the same level the price and the
    // labels use. The hero is a copy, so the caller has to store the result.
    const int L = hero.Level;
    hero.Health += HpGain(hpUp, L);
    hero.Attack += StatGain(d.Attack_Up, L);
    hero.Defense += StatGain(d.Defense_Up, L);
    hero.Level += 1;
    return hero;
}

int PopupHero::HpUp() {
    const int stored = qe::Store::GetInt(UtilsLocal::PlayerHPUp);
    // Zero counts as not set, so a stored 0 also gives the default of 10.
    return stored == 0 ? kHpUpDefault : stored;
}

int PopupHero::CurrentPrice() {
    if (!DataManager::HasInstance() || DataManager::Instance()->ListHeroDetails.empty()) return 0;
    const DataManager& data = *DataManager::Instance();
    return Price(data.ListHeroDetails.front(), data.HeroDataSave.Level);
}

PopupHero& PopupHero::Build(qe::SceneObject& tab) {
    PopupHero& hero = tab.Add<PopupHero>();
    qe::UiImage& stage = MetaUi::Card(tab, "HeroCard", {0, 0.5f}, {20, 0}, {420, 500});
    qe::SceneObject& preview = UiFactory::Element(stage.Owner(), "heroAnim", {0.5f, 0.5f}, {0, 10}, {300, 330});
    hero.heroAnim = qe::Ref<HeroPreview>(&preview.Add<HeroPreview>());
    qe::UiText& level = MetaUi::Value(stage.Owner(), "txtLevel", "", Theme::kBody + 4, {0.5f, 0}, {0, 18}, {400, 60});
    level.color = Theme::kGold;
    hero.txtLevel = qe::Ref<qe::UiText>(&level);
    MetaUi::Heading(stage.Owner(), "Title", "MAP HERO", {0.5f, 1}, {0, -14}, {400, 56});
    hero.rows[0] = qe::Ref<qe::SceneObject>(&StatRow(tab, 0, MapGlyph::Shape::Heart, hero.txtHp, hero.txtHpUp));
    hero.rows[1] = qe::Ref<qe::SceneObject>(&StatRow(tab, 1, MapGlyph::Shape::Swords, hero.txtAtk, hero.txtAtkUp));
    hero.rows[2] = qe::Ref<qe::SceneObject>(&StatRow(tab, 2, MapGlyph::Shape::Shield, hero.txtDef, hero.txtDefUp));

    qe::UiButton& upgrade =
        UiFactory::Button(tab, "ButtonUpgrade", "", {1, 0}, {-150, 20}, {600, 130}, Theme::kSuccess);
    MetaUi::Value(upgrade.Owner(), "Label", "UPGRADE", Theme::kHeading, {0, 0.5f}, {30, 6}, {280, 90}).align =
        qe::TextAlign::Left;
    UiFactory::Element(upgrade.Owner(), "Coin", {0, 0.5f}, {330, 6}, {64, 64}).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    qe::UiText& price = MetaUi::Value(upgrade.Owner(), "txtPrice", "", Theme::kHeading, {0, 0.5f}, {406, 6}, {180, 90});
    price.align = qe::TextAlign::Left;
    price.color = Theme::kGold;
    hero.txtPrice = qe::Ref<qe::UiText>(&price);
    hero.buttonUpgrade = qe::Ref<qe::UiButton>(&upgrade);
    upgrade.onClick.Add(&hero, &PopupHero::ButtonUpgrade);

    // Made last so that it lies over the rows and the button. Its image is fully clear, and it
    // stays off until an upgrade is bought.
    qe::SceneObject& blocker = UiFactory::Element(tab, "ScreenNot", {0.5f, 0.5f}, {0, 0}, {1400, 800});
    blocker.Add<qe::UiImage>().color = Color::Clear();
    blocker.SetLive(false);
    hero.ScreenNot = qe::Ref<qe::SceneObject>(&blocker);
    return hero;
}

void PopupHero::OnEnable() {
    if (HeroPreview* anim = heroAnim.Get()) {
        anim->SetSkeleton(HeroSkeleton::Selected());
        anim->Play("Idle", true);
    }
    LoadHeroInfo();
}

void PopupHero::LoadHeroInfo() {
    if (!DataManager::HasInstance() || DataManager::Instance()->ListHeroDetails.empty()) return;
    const DataManager& data = *DataManager::Instance();
    const HeroDetail& d = data.ListHeroDetails.front();
    const ::HeroDataSave& hero = data.HeroDataSave;
    const int L = hero.Level;
    if (qe::UiText* t = txtLevel.Get()) t->text = "Level " + std::to_string(L) + "/50";
    if (qe::UiText* t = txtPrice.Get()) t->text = std::to_string(Price(d, L));
    if (qe::UiText* t = txtHp.Get()) t->text = "Hp: " + std::to_string(hero.Health);
    if (qe::UiText* t = txtAtk.Get()) t->text = "Atk: " + std::to_string(hero.Attack);
    if (qe::UiText* t = txtDef.Get()) t->text = "Def: " + std::to_string(hero.Defense);
    if (qe::UiText* t = txtHpUp.Get()) t->text = UtilsLocal::Key("+", HpGain(HpUp(), L));
    if (qe::UiText* t = txtAtkUp.Get()) t->text = UtilsLocal::Key("+", StatGain(d.Attack_Up, L));
    if (qe::UiText* t = txtDefUp.Get()) t->text = UtilsLocal::Key("+", StatGain(d.Defense_Up, L));
}

void PopupHero::ButtonUpgrade() {
    if (!DataManager::HasInstance() || DataManager::Instance()->ListHeroDetails.empty()) return;
    // A live blocker means the previous upgrade's effect is still playing, so this tap must not
    // buy another one.
    if (qe::SceneObject* blocker = ScreenNot.Get(); blocker && blocker->IsLive()) return;
    DataManager& data = *DataManager::Instance();
    const HeroDetail& d = data.ListHeroDetails.front();
    ::HeroDataSave& hero = data.HeroDataSave;
    const int L = hero.Level;
    const int price = Price(d, L);
    // Gold equal to the price is enough. With less, the shop is requested and neither gold nor
    // hero changes.
    if (data.playerData.gold < price) {
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupShop);
        return;
    }
    // Gold is not subtracted here; the amount goes out through the delegate. Since gold covers the
    // price at this point, zero gold means there is nothing to charge.
    if (data.playerData.gold > 0) DelegateManager::Instance()->OnUpdateGold(price, false);
    // The left side is a reference into the DataManager, so this assignment updates the stored
    // hero that SaveHero then writes.
    hero = Upgraded(hero, d, HpUp());
    data.SaveHero();
    if (qe::SceneObject* blocker = ScreenNot.Get()) blocker->SetLive(true);
    StartRoutine(UpgradeEffect());
    kit::KitAudio::Play("Upgrade", GetTransform().Position());
    if (RemoteConfigManager::HasInstance())
        RemoteConfigManager::Instance()->LogEvent(AnalyticsEvents::BUTTON_UPGRADE_DONE);
}

// Plays the upgrade animation for two seconds, with the new numbers appearing halfway, then pulses
// the rows one after another. With all three rows present it takes 1 + 1 + 3 * 0.7 = 4.1 seconds
// before the blocker is lifted.
qe::Routine PopupHero::UpgradeEffect() {
    if (HeroPreview* anim = heroAnim.Get()) anim->Play("Upgrade", true);
    co_await qe::WaitRealtime(1);
    LoadHeroInfo();
    co_await qe::WaitRealtime(1);
    if (HeroPreview* anim = heroAnim.Get()) anim->Play("Idle", true);
    for (auto& row : rows) {
        qe::SceneObject* object = row.Get();
        if (!object) continue;
        // Grows for 0.2 seconds, holds until 0.5, then shrinks for 0.2, which fills the 0.7 second
        // wait below. Ignoring the time scale keeps the tweens in step with the realtime waits.
        qe::Tweens::Scale(*object, {1.08f, 1.08f, 1}, 0.2f).IgnoreTimeScale();
        qe::Tweens::Scale(*object, {1, 1, 1}, 0.2f).WithDelay(0.5f).IgnoreTimeScale();
        co_await qe::WaitRealtime(0.7f);
        // Gold and price have both moved, so the badge on the tab may no longer apply.
        if (PopupLevel* popup = PopupLevel::Instance()) popup->RefreshNotif();
    }
    if (qe::SceneObject* blocker = ScreenNot.Get()) blocker->SetLive(false);
}
