/*
 * Runs the hero roster screen: it shows one hero's look, stats and costs, and lets the player buy
 * or upgrade that hero. _idHero names the hero on show, and SetContent is the entry point that
 * changes it, called on opening, after a purchase and by the Relay signals. The data lives in
 * ConnectData's TblInfoHero, which Entry looks up afresh for each step. An upgrade goes through
 * OnClickUpdate, by way of DialogUpdateMoreHero if materials are short, to HandleUpdateHero, which
 * pays at once and leaves the display to the UpgradeEffect routine. While that runs, _upgrading
 * blocks the upgrade button.
 */
#include "meta/DialogUpdatetHero.h"

#include <algorithm>
#include <string>

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/KitAudio.h"
#include "level/Toast.h"
#include "meta/ButtonMaterials.h"
#include "meta/DialogUpdateMoreHero.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/LoadHeroUi.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kPanel{1560, 780};

// Gives null when there is no ConnectData, so callers test one pointer. It points into the shared
// instance, so writes through it change the live profile.
MyProfile* Profile() { return ConnectData::HasInstance() ? &ConnectData::Instance()->MyItem : nullptr; }

qe::UiText& StatRow(qe::SceneObject& card, int index, MapGlyph::Shape shape) {
    // Rows go down in steps of 74 from -150: index 0, 1 and 2 land at -150, -224 and -298. With a
    // height of 62 this leaves 12 between rows.
    const float y = -150 - 74.0f * static_cast<float>(index);
    MetaUi::Glyph(card, "StatIcon" + std::to_string(index + 1), shape, {0, 1}, {24, y}, 62);
    qe::UiText& text =
        MetaUi::Value(card, "Stat" + std::to_string(index + 1), "", Theme::kBody, {0, 1}, {100, y}, {360, 62});
    text.align = qe::TextAlign::Left;
    return text;
}

void BuildStage(DialogUpdatetHero& dialog, qe::SceneObject& content) {
    qe::UiImage& stage = MetaUi::Card(content, "Stage", {0, 1}, {564, -10}, {388, 630});
    qe::SceneObject& pedestal = UiFactory::Element(stage.Owner(), "Pedestal", {0.5f, 0}, {0, 84}, {300, 60});
    qe::UiImage& disc = pedestal.Add<qe::UiImage>();
    disc.color = Color::FromBytes(40, 44, 100, 200);
    disc.cornerRadius = 30;
    disc.takesPointer = false;
    qe::SceneObject& glow = UiFactory::Element(stage.Owner(), "Health_buff", {0.5f, 0.5f}, {0, 0}, {330, 430});
    qe::UiImage& halo = glow.Add<qe::UiImage>();
    halo.color = Color::FromBytes(140, 255, 140, 90);
    halo.cornerRadius = 160;
    halo.takesPointer = false;
    // Hidden until UpgradeEffect lights it for one second.
    glow.SetLive(false);
    dialog.effectBuff = qe::Ref<qe::SceneObject>(&glow);
    qe::SceneObject& hero = UiFactory::Element(stage.Owner(), "imgHero", {0.5f, 0}, {0, 100}, {300, 400});
    dialog.imgHero = qe::Ref<HeroPreview>(&hero.Add<HeroPreview>());
    qe::UiText& name = MetaUi::Heading(stage.Owner(), "txtName", "", {0.5f, 1}, {0, -12}, {370, 60});
    dialog.txtName = qe::Ref<qe::UiText>(&name);
    qe::UiText& level = MetaUi::Value(stage.Owner(), "txtLevel", "", Theme::kBody + 2, {0.5f, 0}, {0, 16}, {370, 60});
    dialog.txtLevel = qe::Ref<qe::UiText>(&level);
}

void BuildInfo(DialogUpdatetHero& dialog, qe::SceneObject& content) {
    qe::UiImage& info = MetaUi::Card(content, "Info", {1, 1}, {-16, -10}, {480, 630});
    qe::SceneObject& card = info.Owner();
    qe::UiText& skill = PopupFrame::BodyText(card, "txtSkill", "", {0, 1}, {24, -14}, {380, 124});
    skill.fontSize = Theme::kCaption + 2;
    skill.align = qe::TextAlign::Left;
    skill.wrap = true;
    dialog.txtSkill = qe::Ref<qe::UiText>(&skill);
    dialog.iconLockSkill =
        qe::Ref<qe::SceneObject>(&MetaUi::Glyph(card, "iconLockSkill", MapGlyph::Shape::Lock, {1, 1}, {-20, -30}, 64));
    dialog.txtDamage = qe::Ref<qe::UiText>(&StatRow(card, 0, MapGlyph::Shape::Swords));
    dialog.txtHp = qe::Ref<qe::UiText>(&StatRow(card, 1, MapGlyph::Shape::Heart));
    dialog.txtSpeed = qe::Ref<qe::UiText>(&StatRow(card, 2, MapGlyph::Shape::Haste));

    qe::SceneObject& panel = UiFactory::Element(card, "panelMaterial", {0, 0}, {24, 170}, {432, 76});
    qe::UiImage& well = panel.Add<qe::UiImage>();
    well.color = Color::FromBytes(30, 26, 70, 200);
    well.cornerRadius = 38;
    well.takesPointer = false;
    MetaUi::Glyph(panel, "Icon", MapGlyph::Shape::Material, {0, 0.5f}, {8, 0}, 70);
    qe::UiText& need = MetaUi::Value(panel, "txtMaterial", "", Theme::kBody, {0, 0.5f}, {90, 0}, {330, 66});
    need.align = qe::TextAlign::Left;
    dialog.txtMaterial = qe::Ref<qe::UiText>(&need);
    dialog.panelMaterial = qe::Ref<qe::SceneObject>(&panel);

    // The upgrade button, the buy button, the max level sign and the loading gear share the bottom
    // of the card. ShowButtons picks among the first three, and the upgrade steps switch the gear,
    // so a change to one place should be checked against the others.
    qe::UiButton& upgrade =
        UiFactory::Button(card, "ButtonUpgrade", "UPGRADE", {0.5f, 0}, {0, 26}, {400, 124}, Theme::kSuccess);
    upgrade.onClick.Add(&dialog, &DialogUpdatetHero::OnClickUpdate);
    dialog.buttonUpgrade = qe::Ref<qe::UiButton>(&upgrade);
    qe::UiButton& buy = UiFactory::Button(card, "ButtonBuy", "", {0.5f, 0}, {0, 26}, {400, 124}, Theme::kPrimary);
    MetaUi::Value(buy.Owner(), "Label", "BUY", Theme::kHeading, {0, 0.5f}, {28, 6}, {130, 90}).align =
        qe::TextAlign::Left;
    UiFactory::Element(buy.Owner(), "Coin", {0, 0.5f}, {166, 6}, {56, 56}).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    qe::UiText& price = MetaUi::Value(buy.Owner(), "txtPrice", "", Theme::kHeading - 4, {0, 0.5f}, {236, 6}, {150, 90});
    price.align = qe::TextAlign::Left;
    dialog.txtPrice = qe::Ref<qe::UiText>(&price);
    buy.onClick.Add(&dialog, &DialogUpdatetHero::OnClickBuyHero);
    dialog.buttonBuy = qe::Ref<qe::UiButton>(&buy);
    qe::SceneObject& max = UiFactory::Element(card, "iconMaxLevel", {0.5f, 0}, {0, 40}, {400, 110});
    MetaUi::Glyph(max, "Trophy", MapGlyph::Shape::Trophy, {0, 0.5f}, {40, 0}, 100);
    qe::UiText& maxText = MetaUi::Value(max, "Text", "MAX LEVEL", Theme::kHeading, {0, 0.5f}, {150, 0}, {250, 90});
    maxText.color = Theme::kGold;
    dialog.iconMaxLevel = qe::Ref<qe::SceneObject>(&max);
    qe::SceneObject& loading = UiFactory::Element(card, "iconLoading", {0.5f, 0}, {0, 50}, {90, 90});
    loading.Add<qe::UiIcon>(qe::UiIcon::Shape::Gear).color = Theme::kGold;
    loading.SetLive(false);
    dialog.iconLoading = qe::Ref<qe::SceneObject>(&loading);
}

void BuildPurse(DialogUpdatetHero& dialog, qe::SceneObject& root) {
    // The profile purse the roster is paid from, on the panel's top edge beside the ribbon.
    qe::SceneObject& purse = UiFactory::Element(root, "Purse", {0, 1}, {40, 50}, {300, 70});
    qe::UiImage& pill = purse.Add<qe::UiImage>();
    pill.color = Color::FromBytes(26, 22, 58, 235);
    pill.cornerRadius = 35;
    pill.outlineColor = Theme::kGold.WithAlpha(0.8f);
    pill.outlineWidth = 3;
    pill.takesPointer = false;
    UiFactory::Element(purse, "Coin", {0, 0.5f}, {-6, 0}, {78, 78}).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    qe::UiText& gold = MetaUi::Value(purse, "txtGold", "", Theme::kBody, {0, 0.5f}, {82, 0}, {210, 60});
    gold.align = qe::TextAlign::Left;
    dialog.txtGold = qe::Ref<qe::UiText>(&gold);
    qe::SceneObject& stock = UiFactory::Element(root, "Materials", {1, 1}, {-150, 50}, {230, 70});
    qe::UiImage& pill2 = stock.Add<qe::UiImage>();
    // Colours are copied from the first pill so that both counters look alike; pill must be fully
    // set up before this point.
    pill2.color = pill.color;
    pill2.cornerRadius = 35;
    pill2.outlineColor = pill.outlineColor;
    pill2.outlineWidth = 3;
    pill2.takesPointer = false;
    MetaUi::Glyph(stock, "Icon", MapGlyph::Shape::Material, {0, 0.5f}, {-6, 0}, 78);
    qe::UiText& count = MetaUi::Value(stock, "txtMaterials", "", Theme::kBody, {0, 0.5f}, {82, 0}, {140, 60});
    count.align = qe::TextAlign::Left;
    ButtonMaterials& counter = stock.Add<ButtonMaterials>();
    counter.txtMaterials = qe::Ref<qe::UiText>(&count);
    dialog.materials = qe::Ref<ButtonMaterials>(&counter);
}

}  // namespace

// Writes a stat with its gain in green rich text. For 120 now and 135 next it gives 120 followed
// by a tagged (+15). With equal values or showGain off it is the bare number.
std::string DialogUpdatetHero::StatText(int current, int next, bool showGain) {
    std::string text = std::to_string(current);
    const int gain = next - current;
    if (showGain && gain != 0) text += "<color=#00FF00FF> (+" + std::to_string(gain) + ")</color>";
    return text;
}

// Prices the missing share of an upgrade at the upgrade's gold cost per material. With goldUpdate
// 300, need 40 and missing 15 it is 300 / 40 = 7.5, times 15 = 112.5, cut to 112. The division is
// done in float, as whole numbers would cut 7.5 to 7 first. A need of zero or less returns 0 and
// avoids dividing by zero.
int DialogUpdatetHero::GoldForMissing(int goldUpdate, int need, int missing) {
    if (need <= 0) return 0;
    return static_cast<int>(static_cast<float>(goldUpdate) / static_cast<float>(need) * static_cast<float>(missing));
}

DialogUpdatetHero& DialogUpdatetHero::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogUpdatetHero", "HEROES", kPanel);
    DialogUpdatetHero& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogUpdatetHero>();
    dialog.Attach(parts);
    qe::SceneObject& content = *parts.content;
    qe::UiImage& list = MetaUi::Card(content, "HeroList", {0, 1}, {16, -10}, {530, 630});
    MetaUi::Heading(list.Owner(), "Title", "ROSTER", {0.5f, 1}, {0, -10}, {500, 56});
    dialog.heroList = qe::Ref<LoadHeroUi>(&list.Owner().Add<LoadHeroUi>());
    // The arena's heroes are sold for arena gold in their own shop.
    qe::UiButton& arena =
        UiFactory::Button(list.Owner(), "ButtonArenaShop", "", {0.5f, 0}, {0, 24}, {440, 110}, Theme::kSecondary);
    MetaUi::Glyph(arena.Owner(), "Icon", MapGlyph::Shape::Trophy, {0, 0.5f}, {24, 6}, 70);
    MetaUi::Value(arena.Owner(), "Label", "ARENA HEROES", Theme::kBody, {0, 0.5f}, {104, 6}, {320, 80});
    arena.onClick.Add(&dialog, &DialogUpdatetHero::OnClickArenaShop);
    BuildStage(dialog, content);
    BuildInfo(dialog, content);
    BuildPurse(dialog, *parts.root);
    dialog.moreDialog = qe::Ref<DialogUpdateMoreHero>(&DialogUpdateMoreHero::Build(canvas));
    // The link back lets the confirm button reach HandleUpdateHero on this dialog.
    dialog.moreDialog->heroDialog = qe::Ref<DialogUpdatetHero>(&dialog);
    const MyProfile* profile = Profile();
    // Has to follow the builders, because SetContent fills the widgets they create and skips
    // references that are not set. The max turns a HeroSelect of 0 into hero 1, the lowest valid
    // id.
    dialog.SetContent(profile ? std::max(1, profile->HeroSelect) : 1);
    return dialog;
}

void DialogUpdatetHero::OnEnable() {
    // A hero picked in the list or unlocked elsewhere is shown through the same SetContent.
    // OnDisable removes exactly these two handlers, so signals do not reach the dialog while it is
    // disabled and enabling it again does not add them twice.
    Relay::dlgOnClickHeroSelect.Add(this, &DialogUpdatetHero::SetContent);
    Relay::dlgOnUnlockNewHero.Add(this, &DialogUpdatetHero::SetContent);
}

void DialogUpdatetHero::OnDisable() {
    Relay::dlgOnClickHeroSelect.Remove(this, &DialogUpdatetHero::SetContent);
    Relay::dlgOnUnlockNewHero.Remove(this, &DialogUpdatetHero::SetContent);
}

void DialogUpdatetHero::ShowDialog() {
    MapDialog::ShowDialog();
    const MyProfile* profile = Profile();
    // Each opening goes back to the hero in play, whatever hero was looked at before closing.
    SetContent(profile ? std::max(1, profile->HeroSelect) : 1);
}

// Turns the 1-based _idHero into a table row: id 3 gives heroes[2], while 0 or an id past the end
// gives null. The pointer refers to the row itself, so writes reach the shared table. It is not
// meant to be kept, because a change in the vector's size can leave it dangling.
CharacterDetail* DialogUpdatetHero::Entry() const {
    if (!ConnectData::HasInstance()) return nullptr;
    auto& heroes = ConnectData::Instance()->TblInfoHero;
    return _idHero >= 1 && static_cast<size_t>(_idHero) <= heroes.size() ? &heroes[static_cast<size_t>(_idHero - 1)]
                                                                         : nullptr;
}

void DialogUpdatetHero::SetContent(int idHero) {
    // Set before Entry, which reads it. For an id with no row the widgets keep their old content,
    // but the new id stays, so the buy and upgrade handlers find no hero and do nothing.
    _idHero = idHero;
    const CharacterDetail* hero = Entry();
    if (!hero) return;
    if (HeroPreview* preview = imgHero.Get()) {
        preview->SetSkeleton(HeroSkeleton::PathFor(idHero));
        // During an upgrade a running animation is left alone, so choosing a hero does not cut off
        // the Win animation; UpgradeEffect returns it to Idle at its end. With nothing playing,
        // Idle starts in either case.
        if (preview->CurrentAnimation().empty() || !_upgrading) preview->Play("Idle", true);
        // A hero not yet bought is tinted grey-blue.
        preview->color = hero->IsUnlock == 1 ? Color::White() : Color::FromBytes(150, 150, 180);
    }
    if (qe::UiText* t = txtName.Get()) t->text = hero->NameExtends;
    if (qe::UiText* t = txtLevel.Get()) t->text = "Level: " + std::to_string(hero->LevelHero) + "/10";
    if (qe::UiText* t = txtSkill.Get()) t->text = "Skill: " + hero->DesSkill;
    if (qe::SceneObject* lock = iconLockSkill.Get()) lock->SetLive(hero->LevelHero < kMaxLevel);
    if (qe::UiText* t = txtPrice.Get()) t->text = std::to_string(hero->PriceGold);
    SetTextInfo();
    ShowButtons();
    RefreshGold();
}

void DialogUpdatetHero::SetTextInfo() {
    CharacterDetail* hero = Entry();
    if (!hero || !ConnectData::HasInstance()) return;
    // Asks for the hero's skill data one level up: a hero at level 4 is compared with level 5.
    const CharacterDetail next = ConnectData::Instance()->GetSkillHero(hero->IdSkill, hero->LevelHero + 1);
    // The two costs are written into the hero's own row, where OnClickUpdate reads them. This
    // method must therefore run after every level change, or the next upgrade would be charged at
    // the previous level's cost.
    hero->MeterialUpdate = next.MeterialUpdate;
    hero->GoldUpdate = next.GoldUpdate;
    if (qe::UiText* t = txtMaterial.Get()) t->text = std::to_string(next.MeterialUpdate) + " needed";
    // Gains are shown only where an upgrade is possible: for a bought hero below the top level.
    const bool gains = hero->IsUnlock == 1 && hero->LevelHero < kMaxLevel;
    if (qe::UiText* t = txtDamage.Get()) t->text = "Damage: " + StatText(hero->Damage, next.Damage, gains);
    if (qe::UiText* t = txtHp.Get()) t->text = "Hp: " + StatText(hero->Hp, next.Hp, gains);
    if (qe::UiText* t = txtSpeed.Get()) t->text = "Speed: " + StatText(hero->Speed, next.Speed, gains);
}

// Chooses what the bottom of the card offers. At the top level it is the sign alone; below it, a
// bought hero gets the upgrade button unless an upgrade is running, and a locked one gets the buy
// button.
void DialogUpdatetHero::ShowButtons() {
    const CharacterDetail* hero = Entry();
    if (!hero) return;
    const bool max = hero->LevelHero >= kMaxLevel;
    const bool unlocked = hero->IsUnlock == 1;
    if (qe::SceneObject* o = iconMaxLevel.Get()) o->SetLive(max);
    if (qe::SceneObject* o = panelMaterial.Get()) o->SetLive(!max);
    if (qe::UiButton* b = buttonUpgrade.Get()) b->Owner().SetLive(!max && unlocked && !_upgrading);
    if (qe::UiButton* b = buttonBuy.Get()) b->Owner().SetLive(!max && !unlocked);
    // SetContent applies the same rule, but UpgradeEffect ends with ShowButtons alone, so the lock
    // of a hero that has just reached the top level is taken off here.
    if (max)
        if (qe::SceneObject* lock = iconLockSkill.Get()) lock->SetLive(false);
}

void DialogUpdatetHero::RefreshGold() {
    if (const MyProfile* profile = Profile())
        if (qe::UiText* t = txtGold.Get()) t->text = std::to_string(profile->Gold);
    if (ButtonMaterials* counter = materials.Get()) counter->UpdateMaterials();
}

void DialogUpdatetHero::OnClickArenaShop() {
    if (MapDialog* shop = arenaShop.Get()) shop->ShowDialog();
}

void DialogUpdatetHero::OnClickBuyHero() {
    CharacterDetail* hero = Entry();
    MyProfile* profile = Profile();
    if (!hero || !profile || hero->IsUnlock == 1) return;
    if (profile->Gold < hero->PriceGold) {
        Toast::Ensure(GetWorld()).ShowText("Not enough gold: " + std::to_string(hero->PriceGold) + " needed");
        return;
    }
    // Copied out before UnlockNewHero, so the price charged and the hero selected do not depend on
    // what that call does to the row.
    const int id = hero->IdHero, price = hero->PriceGold;
    ConnectData& data = *ConnectData::Instance();
    data.UnlockNewHero(id);
    // Bought is selected, also when its list item is not on show.
    if (profile->HeroSelect != id) {
        profile->HeroSelect = id;
        data.SaveHeroSelect();
    }
    profile->Gold -= price;
    data.SaveUser();
    RefreshGold();
    if (txtGold) {
        qe::SceneObject& label = txtGold->Owner();
        // Two tweens in a row make the gold label swell to 1.2 and shrink back, each in 0.3 s. The
        // second starts when the first is done, so they never pull on the scale together.
        qe::Tweens::Scale(label, {1.2f, 1.2f, 1}, 0.3f).IgnoreTimeScale().WhenDone([&label] {
            qe::Tweens::Scale(label, {1, 1, 1}, 0.3f).IgnoreTimeScale();
        });
    }
    SetContent(id);
}

// Starts an upgrade at once if the stock covers the need, and otherwise opens the offer to pay the
// rest in gold. With 25 of 40 materials the offer gets missing 15 and the full 25 as its materials
// part. Clicks are ignored for a locked or fully levelled hero and while an upgrade is running.
void DialogUpdatetHero::OnClickUpdate() {
    const CharacterDetail* hero = Entry();
    const MyProfile* profile = Profile();
    if (!hero || !profile || _upgrading || hero->IsUnlock != 1 || hero->LevelHero >= kMaxLevel) return;
    const int have = profile->MaterialUpdateHero, need = hero->MeterialUpdate;
    if (have >= need) {
        HandleUpdateHero(need, 0);
        return;
    }
    const int missing = need - have;
    if (DialogUpdateMoreHero* more = moreDialog.Get())
        more->Open(missing, GoldForMissing(hero->GoldUpdate, need, missing), have);
}

// Pays for the upgrade and applies it in one go, before any effect is shown, so closing the dialog
// during the effect does not undo the payment. The caller must have checked both balances, as the
// amounts are taken off here without a test.
void DialogUpdatetHero::HandleUpdateHero(int materialsPaid, int goldPaid) {
    MyProfile* profile = Profile();
    if (!profile || !Entry()) return;
    // Set before anything else, since ShowButtons and OnClickUpdate rely on it to hold back a
    // second upgrade until the routine clears it.
    _upgrading = true;
    if (qe::UiButton* b = buttonUpgrade.Get()) b->Owner().SetLive(false);
    if (qe::SceneObject* o = iconLoading.Get()) o->SetLive(true);
    ConnectData& data = *ConnectData::Instance();
    data.UpdateHero(_idHero);
    profile->MaterialUpdateHero -= materialsPaid;
    // Materials have a store key of their own, written here; the gold is changed next, ahead of
    // SaveUser.
    qe::Store::SetInt(UtilsLocal::MATERIAL_UPDATE, profile->MaterialUpdateHero);
    profile->Gold -= goldPaid;
    data.SaveUser();
    RefreshGold();
    if (ButtonMaterials* counter = materials.Get()) counter->ShowEffect();
    StartRoutine(UpgradeEffect());
}

// Plays the result in three steps of one real second each. After the first come the relay signal,
// the level label and the Win animation; after the second the new stats, the glow and the sound;
// after the third everything returns to rest. Widgets are fetched again after each wait, because
// they may be gone by then.
qe::Routine DialogUpdatetHero::UpgradeEffect() {
    // Kept from the start because SetContent can change _idHero during the wait, and the signal
    // must name the hero that was upgraded.
    const int id = _idHero;
    co_await qe::WaitRealtime(1);
    Relay::OnUpdateHero(id);
    const CharacterDetail* hero = Entry();
    if (qe::UiText* t = txtLevel.Get(); t && hero) {
        t->text = "Level: " + std::to_string(hero->LevelHero) + "/10";
        qe::Tweens::Scale(t->Owner(), {1.3f, 1.3f, 1}, 0.5f).IgnoreTimeScale();
        // The delay counts from now, not from the end of the first tween: the label grows until
        // 0.5 s, holds until 1.0 s and is back to size at 1.5 s.
        qe::Tweens::Scale(t->Owner(), {1, 1, 1}, 0.5f).WithDelay(1.0f).IgnoreTimeScale();
    }
    if (HeroPreview* preview = imgHero.Get()) preview->Play("Win", true);
    co_await qe::WaitRealtime(1);
    // Renews the stats and also stores the cost of the following level in the row, ready for the
    // next click.
    SetTextInfo();
    for (qe::UiText* t : {txtDamage.Get(), txtHp.Get(), txtSpeed.Get()}) {
        if (!t) continue;
        qe::Tweens::Scale(t->Owner(), {1.15f, 1.15f, 1}, 0.5f).IgnoreTimeScale();
        qe::Tweens::Scale(t->Owner(), {1, 1, 1}, 0.5f).WithDelay(1.0f).IgnoreTimeScale();
    }
    if (qe::SceneObject* glow = effectBuff.Get()) glow->SetLive(true);
    kit::KitAudio::Play("Upgrade", GetTransform().Position());
    co_await qe::WaitRealtime(1);
    if (qe::SceneObject* glow = effectBuff.Get()) glow->SetLive(false);
    if (qe::SceneObject* o = iconLoading.Get()) o->SetLive(false);
    if (HeroPreview* preview = imgHero.Get()) preview->Play("Idle", true);
    // Cleared before ShowButtons, which would otherwise keep the upgrade button hidden.
    _upgrading = false;
    ShowButtons();
    // Looked up again, since the hero on show may have changed during the waits.
    hero = Entry();
    if (hero && hero->LevelHero < kMaxLevel && ConnectData::HasInstance()) ConnectData::Instance()->SaveHeroSelect();
}
