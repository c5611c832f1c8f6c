/*
 * Runs the map's level popup: what a level pays, its objectives and stars, the upgrade tab, and
 * the start of play. Build assembles both tabs and shows the progress level; while enabled, the
 * popup listens on dlgLevelMap, which calls ShowContent with another id. Comparing that id with
 * the player's progress decides between a replay and a first run, both on screen and in HandOver.
 * Play goes from OnClickButtonStart through the transition to LoadScene, and HandOver leaves the
 * choice in DataManager's static fields.
 */
#include "meta/PopupLevel.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/UtilsLocal.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "engine/ui/UiToggle.h"
#include "engine/ui/UiToggleGroup.h"
#include "level/ClickDupDialogFix.h"
#include "level/LoadingSceneRandom.h"
#include "level/Toast.h"
#include "meta/MetaUi.h"
#include "meta/PopupHero.h"
#include "presentation/HudGlyph.h"
#include "presentation/PopupFrame.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr Color kStarOff = Color::FromBytes(30, 26, 60, 160);

PlayerData* Data() { return DataManager::HasInstance() ? &DataManager::Instance()->playerData : nullptr; }
// Without a DataManager the player counts as being on level 1.
int Progress() { return Data() ? Data()->level : 1; }

// Ids start at 1 and the table at 0, so id 1 is rows[0]. The lower bound is tested first, before
// the cast to an unsigned type; an id past the table's end gives null, and callers then leave the
// mission data as it was.
const LevelData* Row(int id) {
    if (!DataManager::HasInstance()) return nullptr;
    const auto& rows = DataManager::Instance()->ListLevelData;
    return id >= 1 && static_cast<size_t>(id) <= rows.size() ? &rows[static_cast<size_t>(id - 1)] : nullptr;
}

qe::SceneObject& Tab(qe::SceneObject& content, const char* name) {
    qe::SceneObject& tab = content.GetWorld().CreateObject(name, &content);
    tab.Add<qe::UiRect>().FillParent(0, 0, 0, 110);
    return tab;
}

// Slots are 176 wide and 188 apart: x is 24, 212 and 400, and the last one ends at 576, 24 short
// of the card's edge. Slot 0 ignores both the shape and the icon argument. Pass an icon only where
// the glyph has to change later, as for the random item.
qe::SceneObject& RewardSlot(qe::SceneObject& card, const char* name, int index, MapGlyph::Shape shape,
                            qe::Ref<qe::UiText>& amount, qe::Ref<MapGlyph>* icon) {
    qe::UiImage& slot = MetaUi::Card(card, name, {0, 1}, {24 + 188.0f * static_cast<float>(index), -70}, {176, 190});
    slot.color = Color::FromBytes(40, 46, 110, 230);
    slot.gradientBottom = Color::FromBytes(30, 34, 84, 230);
    // Gold shows the HUD's coin; the other slots a map glyph.
    if (index == 0) {
        UiFactory::Element(slot.Owner(), "Icon", {0.5f, 1}, {0, -16}, {96, 96})
            .Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    } else {
        qe::SceneObject& glyph = MetaUi::Glyph(slot.Owner(), "Icon", shape, {0.5f, 1}, {0, -12}, 104);
        if (icon) *icon = qe::Ref<MapGlyph>(glyph.Get<MapGlyph>());
    }
    qe::UiText& text = MetaUi::Value(slot.Owner(), "Amount", "", Theme::kHeading - 6, {0.5f, 0}, {0, 10}, {170, 60});
    amount = qe::Ref<qe::UiText>(&text);
    return slot.Owner();
}

void BuildLevelTab(PopupLevel& popup, qe::SceneObject& tab) {
    qe::UiImage& rewards = MetaUi::Card(tab, "Rewards", {0, 1}, {20, -10}, {600, 280});
    MetaUi::Heading(rewards.Owner(), "Title", "REWARDS", {0.5f, 1}, {0, -10}, {560, 56});
    popup.rwd1 = qe::Ref<qe::SceneObject>(
        &RewardSlot(rewards.Owner(), "rwd1", 0, MapGlyph::Shape::Plus, popup.txtGold, nullptr));
    popup.rwd2 =
        qe::Ref<qe::SceneObject>(&RewardSlot(rewards.Owner(), "rwd2", 1, MapGlyph::Shape::Gem, popup.txtGem, nullptr));
    popup.rwd3 = qe::Ref<qe::SceneObject>(
        &RewardSlot(rewards.Owner(), "rwd3", 2, MapGlyph::Shape::Potion, popup.txtItem, &popup.iconItem));

    qe::UiImage& hand = MetaUi::Card(tab, "HandRow", {0, 1}, {20, -300}, {600, 84});
    qe::SceneObject& glyph = UiFactory::Element(hand.Owner(), "iconHand", {0, 0.5f}, {18, 0}, {72, 72});
    popup.iconHand = qe::Ref<HudGlyph>(&glyph.Add<HudGlyph>(HudGlyph::Shape::Hand));
    qe::UiText& pieces = MetaUi::Value(hand.Owner(), "txtHand", "0", Theme::kBody + 4, {0, 0.5f}, {100, 0}, {130, 70});
    pieces.align = qe::TextAlign::Left;
    popup.txtHand = qe::Ref<qe::UiText>(&pieces);
    qe::UiText& caption =
        PopupFrame::BodyText(hand.Owner(), "Caption", "hand pieces collected", {0, 0.5f}, {240, 0}, {350, 70});
    caption.align = qe::TextAlign::Left;
    caption.fontSize = Theme::kCaption + 2;

    qe::UiButton& play = UiFactory::Button(tab, "ButtonPlay", "PLAY", {0, 0}, {110, 12}, {420, 124}, Theme::kSuccess);
    play.onClick.Add(&popup, &PopupLevel::OnClickButtonStart);
    popup.buttonPlay = qe::Ref<qe::UiButton>(&play);

    qe::UiImage& goals = MetaUi::Card(tab, "Objectives", {1, 1}, {-20, -10}, {620, 520});
    MetaUi::Heading(goals.Owner(), "Title", "OBJECTIVES", {0.5f, 1}, {0, -10}, {580, 56});
    // Pairs each loop index with its named field, so the loop can fill the three mission
    // references.
    std::array<qe::Ref<qe::UiText>*, 3> texts{&popup.mission1, &popup.mission2, &popup.mission3};
    for (int i = 0; i < 3; ++i) {
        // Rows lie 140 apart, at -120, -260 and -400; the star and the text are each shifted up
        // from that line.
        const float y = -120 - 140.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        qe::SceneObject& slot = UiFactory::Element(goals.Owner(), "StarSlot" + n, {0, 1}, {24, y + 44}, {96, 96});
        // The dim star is part of the slot and stays visible. The gold one is a child drawn over
        // it, and only that child goes into listStars to be switched on and off.
        slot.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = kStarOff;
        qe::SceneObject& star = UiFactory::Element(slot, "Star" + n, {0.5f, 0.5f}, {0, 0}, {88, 88});
        star.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = Theme::kGold;
        popup.listStars[static_cast<size_t>(i)] = qe::Ref<qe::SceneObject>(&star);
        qe::UiText& text = PopupFrame::BodyText(goals.Owner(), "mission" + n, "", {0, 1}, {136, y + 50}, {460, 110});
        text.align = qe::TextAlign::Left;
        text.wrap = true;
        *texts[static_cast<size_t>(i)] = qe::Ref<qe::UiText>(&text);
    }
}

}  // namespace

// Grows by 50 per level, so level 3 pays 200 either way. Only level 20 differs: 1050 the first
// time, 500 on a replay.
int PopupLevel::GoldFor(int id, bool replay) { return replay && id == 20 ? 500 : id * 50 + 50; }

// The next multiple of five strictly above the id: 3 gives 3 + 5 - 3 = 5, 7 gives 10, and 5 itself
// already gives 10.
int PopupLevel::GemFor(int id) { return id + 5 - id % 5; }

// Records the chosen level and its payout in static fields. An id below the player's level is a
// replay; the current level, or one above it, counts as a first run with gems and an item.
void PopupLevel::HandOver(int id, int level, int& ranItem) {
    DataManager::LevelSelect = id;
    if (id < level) {
        DataManager::GoldLevel = GoldFor(id, true);
        DataManager::IsReplay = true;
        DataManager::RewardLevel = 0;
    } else {
        DataManager::GoldLevel = GoldFor(id, false);
        DataManager::GemLevel = GemFor(id);
        // Level 2 is fixed to item 1, whatever was drawn. The parameter is a reference, so the
        // caller's own value changes too.
        if (id == 2) ranItem = 1;
        DataManager::RewardLevel = ranItem;
        DataManager::IsReplay = false;
    }
    if (const LevelData* row = Row(id)) {
        DataManager::typeMission = row->type;
        DataManager::amountMission3 = row->amount_mission3;
    }
}

void PopupLevel::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "Level 1", kPanel);
    PopupLevel& popup = root.Add<PopupLevel>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    popup.txtLevel = qe::Ref<qe::UiText>(frame.title);
    popup.redHand = Color::FromBytes(255, 92, 92);
    popup.blueHand = Color::FromBytes(84, 170, 255);
    frame.close->onClick.Add(&popup, &PopupLevel::ExitDialog);

    qe::SceneObject& content = *frame.content;
    // One group is shared by both tabs, so it has to exist before they are made.
    qe::UiToggleGroup& group = content.Add<qe::UiToggleGroup>();
    qe::UiToggle& level = MetaUi::Tab(content, "toggleLevel", "LEVEL", {20, -14}, {300, 84}, group);
    qe::UiToggle& upgrade = MetaUi::Tab(content, "toggleUpgrade", "UPGRADE", {336, -14}, {300, 84}, group);
    popup.toggleLevel = qe::Ref<qe::UiToggle>(&level);
    popup.toggleUpgrade = qe::Ref<qe::UiToggle>(&upgrade);
    level.onValueChanged.Add(&popup, &PopupLevel::OnToggleLevel);
    upgrade.onValueChanged.Add(&popup, &PopupLevel::OnToggleUpgrade);
    popup.notif = qe::Ref<qe::SceneObject>(&MetaUi::Badge(upgrade.Owner(), {16, 16}));

    qe::SceneObject& tabLevel = Tab(content, "tabLevel");
    BuildLevelTab(popup, tabLevel);
    popup.tabLevel = qe::Ref<qe::SceneObject>(&tabLevel);
    qe::SceneObject& tabUpgrade = Tab(content, "tabUpgrade");
    popup.popupHero = qe::Ref<PopupHero>(&PopupHero::Build(tabUpgrade));
    popup.tabUpgrade = qe::Ref<qe::SceneObject>(&tabUpgrade);
    // The pages are set by hand beside the toggles: the level page is left live and the upgrade
    // page is switched off, without counting on the toggle handlers.
    level.SetIsOn(true, false);
    tabUpgrade.SetLive(false);
    // Made on the map, the popup starts on the player's progress level.
    popup.ShowContent(Progress());
}

void PopupLevel::OnCreate() { Claim(this); }

// Paired with the Remove in OnDisable; dropping either one would leave a disabled popup listening,
// or an enabled one deaf to the map.
void PopupLevel::OnEnable() { DelegateManager::dlgLevelMap.Add(this, &PopupLevel::ShowContent); }

void PopupLevel::OnDisable() { DelegateManager::dlgLevelMap.Remove(this, &PopupLevel::ShowContent); }

void PopupLevel::ShowDialog(PopupManager& host) {
    PopupInit::ShowDialog(host);
    // An earlier start leaves this flag set, and Play would stay dead if the popup were shown
    // again without clearing it.
    _starting = false;
    TabDefault();
    RefreshNotif();
}

void PopupLevel::ExitDialog() {
    // Resets only the toggles. The pages themselves follow in TabDefault, when the popup is shown
    // the next time.
    if (qe::UiToggle* t = toggleLevel.Get()) t->SetIsOn(true, false);
    if (qe::UiToggle* t = toggleUpgrade.Get()) t->SetIsOn(false, false);
    PopupInit::ExitDialog();
}

void PopupLevel::ShowContent(int id) {
    // Ids outside the range are pulled in rather than refused: 0 shows level 1, and 25 shows level
    // 20.
    id = std::clamp(id, 1, 20);
    Id = id;
    if (qe::UiText* title = txtLevel.Get()) title->text = "Level " + std::to_string(id);
    // Everything goes dark first because the first-run branch below does not touch the stars.
    for (auto& star : listStars)
        if (star) star->SetLive(false);
    if (rwd1) rwd1->SetLive(true);
    // Read once, so the slot's position and the branch below agree. The middle position is (600 -
    // 176) / 2 = 212.
    const int level = Progress();
    // A replay pays gold alone: its slot moves to the middle of the card.
    if (qe::UiRect* slot = rwd1 ? rwd1->Get<qe::UiRect>() : nullptr)
        slot->SetAnchoredPosition({Id < level ? 212.0f : 24.0f, -70});
    if (Id < level) {
        if (rwd2) rwd2->SetLive(false);
        if (rwd3) rwd3->SetLive(false);
        if (qe::UiText* gold = txtGold.Get()) gold->text = std::to_string(GoldFor(Id, true));
        // Stays null when the player has no entry for this level; the second and third stars are
        // then dark.
        const LevelStars* record = nullptr;
        if (const PlayerData* data = Data())
            for (const LevelStars& s : data->listLevelStars)
                if (s.level == Id) {
                    record = &s;
                    break;
                }
        // Lit without looking at the record: being below the progress level is enough for the
        // first star.
        if (listStars[0]) listStars[0]->SetLive(true);
        if (listStars[1]) listStars[1]->SetLive(record && record->star[1]);
        if (listStars[2]) listStars[2]->SetLive(record && record->star[2]);
    } else {
        if (rwd2) rwd2->SetLive(true);
        if (rwd3) rwd3->SetLive(true);
        // Drawn afresh on each call for a level that is not a replay: 0 shows the potion, anything
        // else the shield. The value waits in ranItem until LoadScene hands it over.
        ranItem = qe::Random::Range(0, 2);
        if (MapGlyph* icon = iconItem.Get()) icon->shape = ranItem == 0 ? sprPotion : sprShield;
        if (qe::UiText* gold = txtGold.Get()) gold->text = std::to_string(GoldFor(Id, false));
        if (qe::UiText* gem = txtGem.Get()) gem->text = std::to_string(GemFor(Id));
        if (qe::UiText* item = txtItem.Get()) item->text = std::to_string(1);
    }
    // Mission type and amount are already published while browsing, and HandOver writes them again
    // for the level that is started.
    if (const LevelData* row = Row(Id)) {
        if (qe::UiText* t = mission1.Get()) t->text = row->mission1;
        if (qe::UiText* t = mission2.Get()) t->text = row->mission2;
        if (qe::UiText* t = mission3.Get()) t->text = row->mission3;
        DataManager::typeMission = row->type;
        DataManager::amountMission3 = row->amount_mission3;
    }
    const int pieces = Data() ? static_cast<int>(Data()->pieceHand.size()) : 0;
    if (qe::UiText* t = txtHand.Get()) t->text = std::to_string(pieces) + "/10";
    // Four pieces still show red; from five on the hand is blue.
    if (HudGlyph* hand = iconHand.Get()) hand->color = pieces < 5 ? redHand : blueHand;
    RefreshNotif();
}

void PopupLevel::RefreshNotif() {
    qe::SceneObject* badge = notif.Get();
    if (!badge) return;
    const PlayerData* data = Data();
    // CurrentPrice gives 0 when there is no hero table, and without the first test any amount of
    // gold would light the badge. At a price of 300, 300 gold shows it and 299 does not.
    badge->SetLive(data && PopupHero::CurrentPrice() > 0 && data->gold >= PopupHero::CurrentPrice());
}

void PopupLevel::SwitchTab(int type) {
    // Any other number leaves the pages as they are, instead of switching both off.
    if (type != 1 && type != 2) return;
    if (qe::SceneObject* t = tabLevel.Get()) t->SetLive(type == 1);
    if (qe::SceneObject* t = tabUpgrade.Get()) t->SetLive(type == 2);
}

void PopupLevel::TabDefault() {
    SwitchTab(1);
    if (qe::UiToggle* t = toggleLevel.Get()) t->SetIsOn(true, false);
    if (qe::UiToggle* t = toggleUpgrade.Get()) t->SetIsOn(false, false);
}

void PopupLevel::OnToggleLevel(bool on) {
    // The tab being left reports false, which is ignored; the tab that turns on does the switching
    // for both pages.
    if (on) SwitchTab(1);
}

void PopupLevel::OnToggleUpgrade(bool on) {
    if (on) SwitchTab(2);
}

void PopupLevel::OnClickButtonStart() {
    // TryClick stands last on purpose: it is not reached when a start is under way or the popup is
    // closing, so such taps do not claim the click.
    if (_starting || IsClosing() || !ClickDupDialogFix::TryClick()) return;
    // Levels whose maps are not shipped yet answer like the end of the map does.
    if (Id >= DataManager::LevelMax || !GetWorld().Scenes().Has(UtilsLocal::Key(UtilsLocal::SCENE_LEVEL, Id))) {
        Toast::Ensure(GetWorld()).ShowText("Coming Soon");
        // Gives back the click taken by TryClick, since nothing is started on this path and the
        // player may tap again.
        ClickDupDialogFix::Release();
        return;
    }
    // Set before the transition begins, so a second tap during the animation or the delay does
    // nothing.
    _starting = true;
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) transition = &LoadingSceneRandom::Create(GetWorld());
    // The callback holds a Ref instead of a bare pointer: if the popup is gone by then, no load is
    // scheduled.
    transition->ShowAnim(LoadingType::Int, [self = qe::Ref<PopupLevel>(this)] {
        if (PopupLevel* popup = self.Get()) popup->Schedule(&PopupLevel::LoadScene, kLoadDelay);
    });
}

// Id and progress are read now, after the delay, so the replay decision rests on the state at
// loading time and not at the tap.
void PopupLevel::LoadScene() {
    GetWorld().Scenes().Load(UtilsLocal::Key(UtilsLocal::SCENE_LEVEL, Id));
    HandOver(Id, Progress(), ranItem);
}
