/*
 * Builds the win popup from code, pays the win into the player data and then plays the result as
 * one timed routine. Build makes the parts and leaves references to them in the popup's public
 * fields. ShowDialog pays and saves first, then starts Present, which only displays the stored
 * payment and never changes the player data. The waits and tweens here ignore the game's time
 * scale. Escape is ignored until Present has run to its end.
 */
#include "level/DialogVictory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/KitAudio.h"
#include "level/ClickDupDialogFix.h"
#include "level/GameManagerCustom.h"
#include "level/LevelLeave.h"
#include "meta/PopupLevel.h"
#include "presentation/HudGlyph.h"
#include "presentation/PopupFrame.h"
#include "presentation/RewardGlyph.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kPanel{1300, 880};
constexpr qe::Vec2 kButton{300, 120};
constexpr qe::Vec2 kSlot{340, 116};
constexpr float kSlotY = -70;
constexpr std::array<float, 3> kSlotX{-380, 0, 380};
// The star arrays are read with one index, so entry i of kStarAt, kStarSize and kStarRest must
// describe the same star.
constexpr std::array<qe::Vec2, 3> kStarAt{qe::Vec2{-250, 190}, qe::Vec2{0, 230}, qe::Vec2{250, 190}};
constexpr std::array<float, 3> kStarSize{200, 250, 200};
constexpr std::array<float, 3> kStarRest{0.9f, 1.0f, 0.9f};
constexpr qe::Vec2 kGoldFrom{0, 200};
// The gold icon's centre (slot 0, icon at its left end) in the flying coins' own space.
constexpr qe::Vec2 kGoldTarget{-380 - kSlot.x * 0.5f + 60 - kGoldFrom.x, kSlotY - kGoldFrom.y};
constexpr int kFlyingCoins = 8;
// Also the highest hand piece id that can be shown: Present skips ids beyond the number of icons
// built.
constexpr int kPieceIcons = 10;
constexpr qe::Color kStarSlot = qe::Color::FromBytes(20, 18, 46, 150);
constexpr qe::Color kSlotFill = qe::Color::FromBytes(20, 18, 46, 170);
constexpr qe::Color kRedHand = qe::Color::FromBytes(236, 72, 72);

// Makes a dim socket that stays visible and a gold star at the same place, 92% of its size (200
// gives 184), so a rim of the socket shows around an earned star. Both rest at kStarRest; Present
// brings the star back to that same scale.
qe::SceneObject& Star(DialogVictory& popup, qe::SceneObject& content, size_t i) {
    const float size = kStarSize[i];
    qe::SceneObject& slot =
        UiFactory::Element(content, "StarSlot" + std::to_string(i + 1), {0.5f, 0.5f}, kStarAt[i], {size, size});
    slot.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = kStarSlot;
    slot.GetTransform().scale = {kStarRest[i], kStarRest[i], 1};
    qe::SceneObject& star = UiFactory::Element(content, "Star" + std::to_string(i + 1), {0.5f, 0.5f}, kStarAt[i],
                                               {size * 0.92f, size * 0.92f});
    star.Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color = Theme::kGold;
    // Present fades the star through this group and uses it without a null check, so every star
    // must have one.
    star.Add<qe::UiGroup>().blocksTaps = false;
    popup.listStars[i] = qe::Ref<qe::SceneObject>(&star);
    return star;
}

// The order in which the children are made is a contract: SlotIcon takes child 0 and ShowSlot
// writes its text to child 1, both by index.
qe::SceneObject& RewardSlot(qe::SceneObject& content, int index) {
    qe::UiImage& pill = UiFactory::Panel(content, "Reward" + std::to_string(index), {0.5f, 0.5f},
                                         {kSlotX[static_cast<size_t>(index)], kSlotY}, kSlot);
    pill.color = kSlotFill;
    pill.gradientBottom = kSlotFill;
    // Half the height, 58, rounds the ends fully into a pill.
    pill.cornerRadius = kSlot.y * 0.5f;
    pill.outlineColor = Theme::kGold.WithAlpha(0.5f);
    pill.outlineWidth = 3;
    pill.shadowColor = qe::Color::Clear();
    pill.takesPointer = false;
    // Child 0 the icon, child 1 the amount.
    UiFactory::Element(pill.Owner(), "Icon", {0, 0.5f}, {14, 0}, {92, 92});
    // The icon covers 14 to 106 from the left edge, so text starting at 116 leaves a gap of 10.
    // Its width of 340 - 130 = 210 ends it at 326, 14 short of the right edge.
    qe::UiText& amount =
        UiFactory::Label(pill.Owner(), "Amount", "0", Theme::kHeading, {0, 0.5f}, {116, 2}, {kSlot.x - 130, 100});
    amount.align = qe::TextAlign::Left;
    amount.weight = qe::FontWeight::Bold;
    amount.outlineColor = Theme::kTextRim;
    amount.outlineWidth = 4;
    return pill.Owner();
}

qe::SceneObject& SlotIcon(qe::SceneObject& slot) { return slot.GetTransform().Children()[0]->Owner(); }

// Each row ties a button to the member function it calls, so a new button needs only a new row.
// Present scales whatever ends up in listButtons.
void Buttons(DialogVictory& popup, qe::SceneObject& content) {
    struct Choice {
        const char* name;
        const char* label;
        float x;
        const Theme::ButtonColors& colors;
        void (DialogVictory::*click)();
    };
    const Choice choices[] = {{"ButtonMenu", "MAP", -380, Theme::kSecondary, &DialogVictory::ButtonMenu},
                              {"ButtonReplay", "REPLAY", 0, Theme::kSecondary, &DialogVictory::ButtonReplay},
                              {"ButtonNext", "NEXT", 380, Theme::kSuccess, &DialogVictory::ButtonNext}};
    for (const Choice& s : choices) {
        qe::UiButton& b = UiFactory::Button(content, s.name, s.label, {0.5f, 0}, {s.x, 40}, kButton, s.colors);
        b.onClick.Add(&popup, s.click);
        popup.listButtons.emplace_back(&b.Owner());
    }
}

// The coins are children of a group of zero size at kGoldFrom, so their positions are offsets from
// that point, the same space kGoldTarget is given in.
void GoldEffect(DialogVictory& popup, qe::SceneObject& content) {
    qe::SceneObject& group = UiFactory::Element(content, "GoldEffect", {0.5f, 0.5f}, kGoldFrom, {0, 0});
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Spreads the coins evenly over an ellipse: with 8 coins, coin 2 gets a quarter turn and
        // sits at about (0, 70), coin 4 at about (-150, 0).
        const float a = static_cast<float>(i) * 2 * qe::kPi / kFlyingCoins;
        const qe::Vec2 at{std::cos(a) * 150, std::sin(a) * 70};
        qe::SceneObject& coin = UiFactory::Element(group, "Coin" + std::to_string(i + 1), {0.5f, 0.5f}, at, {64, 64});
        coin.Add<qe::UiIcon>(qe::UiIcon::Shape::Coin).color = Theme::kGold;
        popup.listGoldEffect.emplace_back(&coin);
    }
    popup.objGoldEffect = qe::Ref<qe::SceneObject>(&group);
    group.SetLive(false);
}

void Pieces(DialogVictory& popup, qe::SceneObject& content) {
    for (int i = 0; i < kPieceIcons; ++i) {
        // Centres the row on x = 0: index 0 gives -4.5 * 56 = -252 and index 9 gives 252.
        const float x = (static_cast<float>(i) - (kPieceIcons - 1) * 0.5f) * 56;
        qe::SceneObject& piece =
            UiFactory::Element(content, "Piece" + std::to_string(i + 1), {0.5f, 0.5f}, {x, 50}, {50, 50});
        piece.Add<HudGlyph>(HudGlyph::Shape::Hand).color = kRedHand;
        piece.SetLive(false);
        popup.listRedPieces.emplace_back(&piece);
    }
}

}  // namespace

// The reward slots must exist before their icons are fetched through SlotIcon, which does no
// checking of its own.
void DialogVictory::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "VICTORY!", kPanel, false);
    DialogVictory& popup = root.Add<DialogVictory>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    popup.isEscape = true;
    popup.levelLeave = qe::Ref<LevelLeave>(&root.Add<LevelLeave>());
    qe::SceneObject& content = *frame.content;
    for (size_t i = 0; i < 3; ++i) Star(popup, content, i);
    Pieces(popup, content);
    for (int i = 0; i < 3; ++i)
        popup.Rewards[static_cast<size_t>(i)] = qe::Ref<qe::SceneObject>(&RewardSlot(content, i));
    qe::SceneObject& goldIcon = SlotIcon(*popup.Rewards[0]);
    goldIcon.Add<qe::UiIcon>(qe::UiIcon::Shape::Coin).color = Theme::kGold;
    popup.iconGold = qe::Ref<qe::SceneObject>(&goldIcon);
    SlotIcon(*popup.Rewards[1]).Add<RewardGlyph>(RewardGlyph::Shape::Gem);
    popup.itemIcon = qe::Ref<RewardGlyph>(&SlotIcon(*popup.Rewards[2]).Add<RewardGlyph>(RewardGlyph::Shape::Potion));
    GoldEffect(popup, content);
    Buttons(popup, content);
}

// The replay test comes first, so a replay of level 0 also pays just gold. In that case the other
// fields keep their defaults and no potion or shield is added. The caller keeps the returned
// amounts, as the slots are filled from them later.
DialogVictory::Payment DialogVictory::PayRewards(PlayerData& data) {
    Payment pay;
    if (DataManager::IsReplay) {
        pay.gold = DataManager::GoldLevel;
    } else if (DataManager::LevelSelect == 0) {
        pay = {100, 5, true, false};
        data.potion += 1;
    } else {
        pay = {DataManager::GoldLevel, DataManager::GemLevel, true, DataManager::RewardLevel == 1};
        if (pay.shield)
            data.shield += 1;
        else
            data.potion += 1;
    }
    data.gold += pay.gold;
    data.gem += pay.gems;
    return pay;
}

// Goes on only when data.level is one past a multiple of 20, such as 21 or 41. The player's area
// k, from 1 to 5, then needs at least 10 * k pieces: area 2 passes with 20 and fails with 19. The
// flag is only ever set here, never cleared.
void DialogVictory::CheckUnlockChapter(PlayerData& data) {
    if ((data.level - 1) % 20 != 0) return;
    for (int k = 1; k <= 5; ++k)
        if (data.res == k && static_cast<int>(data.pieceHand.size()) > 10 * k - 1) {
            data.isUnlockChapter = true;
            return;
        }
}

void DialogVictory::ShowDialog(PopupManager& host) {
    PopupInit::ShowDialog(host);
    // Runs once per popup object, even if it is shown again. It marks the welcome tutorial as done
    // when the first-launch run is won.
    if (!_created) {
        _created = true;
        if (DataManager::LevelSelect == 0 && qe::Store::GetInt(UtilsLocal::TUT_WELCOME) == 0)
            qe::Store::SetInt(UtilsLocal::TUT_WELCOME, 1);
    }
    // The rewards are paid the moment the popup opens, so that no button and no quit can lose them; the
    // presentation then shows them.
    PayOnce();
    // A second showing must not leave an earlier Present running, or two routines would drive the
    // same stars and slot counter.
    StopAllRoutines();
    StartRoutine(Present());
}

// The _paid flag makes a repeated showing harmless: _payment keeps the first result and nothing is
// added again. Saving comes last so that one save holds both the rewards and the chapter unlock.
void DialogVictory::PayOnce() {
    if (_paid) return;
    _paid = true;
    DataManager& data = *DataManager::Instance();
    _payment = PayRewards(data.playerData);
    CheckUnlockChapter(data.playerData);
    data.SavePlayerData();
}

// Writes the amount even while hiding the slot, so Present's reset also clears old numbers to 0.
void DialogVictory::ShowSlot(int slot, bool visible, int amount) {
    qe::SceneObject* pill = Rewards[static_cast<size_t>(slot)].Get();
    if (!pill) return;
    pill->SetLive(visible);
    if (auto* text = pill->GetTransform().Children()[1]->Owner().Get<qe::UiText>()) text->text = std::to_string(amount);
}

qe::Routine DialogVictory::Present() {
    _presented = false;
    const PlayerData& data = DataManager::Instance()->playerData;
    // Piece ids count from 1 while the icon list counts from 0, so id 3 lights icon 2. Ids outside
    // the list are skipped.
    for (int id : data.pieceHand)
        if (id >= 1 && static_cast<size_t>(id) <= listRedPieces.size())
            if (qe::SceneObject* piece = listRedPieces[static_cast<size_t>(id - 1)].Get()) piece->SetLive(true);
    for (auto& button : listButtons)
        if (qe::SceneObject* b = button.Get()) b->GetTransform().scale = {0, 0, 1};
    // Puts each star in its starting pose, four times its size and transparent, so that it seems
    // to drop onto its socket. Tweens left from an earlier showing are stopped first, as they
    // would overwrite that pose.
    for (auto& ref : listStars)
        if (qe::SceneObject* star = ref.Get()) {
            qe::Tweens::StopAll(*star);
            star->GetTransform().scale = {4, 4, 1};
            star->Get<qe::UiGroup>()->alpha = 0;
            star->SetLive(false);
        }
    for (int slot = 0; slot < 3; ++slot) ShowSlot(slot, false, 0);
    co_await qe::WaitRealtime(1.0f);

    const GameManagerCustom* game = GameManagerCustom::Instance();
    // Without a game manager one star is shown. The clamp keeps the index within the three-entry
    // star arrays.
    const int stars = std::clamp(game ? game->Stars : 1, 0, 3);
    for (int i = 0; i < stars; ++i) {
        qe::SceneObject* star = listStars[static_cast<size_t>(i)].Get();
        if (!star) continue;
        star->SetLive(true);
        co_await qe::WaitRealtime(0.1f);
        const float rest = kStarRest[static_cast<size_t>(i)];
        qe::Tweens::Fade(*star->Get<qe::UiGroup>(), 1, 0.3f).IgnoreTimeScale();
        // The sound's position is copied when the tween is set up, so the callback does not need
        // the star object any more.
        qe::Tweens::Scale(*star, {rest, rest, 1}, 0.3f)
            .WithEase(qe::Ease::OutBounce)
            .IgnoreTimeScale()
            .WhenDone([at = star->GetTransform().Position()] { kit::KitAudio::Play("Star", at); });
        co_await qe::WaitRealtime(0.5f);
    }

    _slotGold = _payment.gold;
    ShowSlot(0, true, _payment.gold);
    // A replay pays only gold, so its gem and item slots stay hidden.
    const bool more = !DataManager::IsReplay;
    ShowSlot(1, more, _payment.gems);
    ShowSlot(2, more, 1);
    if (RewardGlyph* item = itemIcon.Get())
        item->shape = _payment.shield ? RewardGlyph::Shape::Shield : RewardGlyph::Shape::Potion;

    // Waits for the whole flight, so the counter starts rising only after the coins have reached
    // the slot.
    co_await FlyGold();

    // The run's collected coins, banked at the win, count up onto the level's gold.
    const int collected = game ? game->CoinsBanked() : 0;
    for (auto& button : listButtons)
        if (qe::SceneObject* b = button.Get())
            qe::Tweens::Scale(*b, {1, 1, 1}, 0.3f).WithEase(qe::Ease::OutBounce).IgnoreTimeScale();
    // Ten equal steps, with the remainder added afterwards so the total is exact: 37 collected
    // coins give ten steps of 3 and then 7. This changes only the number shown; PayRewards does
    // not include these coins.
    for (int step = 0; step < 10; ++step) {
        co_await qe::WaitRealtime(0.02f);
        _slotGold += collected / 10;
        ShowSlot(0, true, _slotGold);
    }
    _slotGold += collected % 10;
    ShowSlot(0, true, _slotGold);
    _presented = true;
}

// Shows the coins one by one, sends them to the gold icon one after another, then hides the group.
// If the group or the icon is gone it returns at once, and Present carries on with the count-up.
qe::Routine DialogVictory::FlyGold() {
    qe::SceneObject* group = objGoldEffect.Get();
    if (!group || !iconGold) co_return;
    group->SetLive(true);
    const qe::Vec3 to{kGoldTarget.x, kGoldTarget.y, 0};
    // Remembers where the coins started, since the flight moves them and a later showing needs the
    // ring again.
    std::vector<qe::Vec3> home;
    for (auto& ref : listGoldEffect)
        if (qe::SceneObject* coin = ref.Get()) {
            home.push_back(coin->GetTransform().pos);
            coin->SetLive(false);
        }
    co_await qe::WaitRealtime(0.2f);
    for (auto& ref : listGoldEffect)
        if (qe::SceneObject* coin = ref.Get()) {
            coin->SetLive(true);
            coin->GetTransform().scale = {1, 1, 1};
            qe::Tweens::Scale(*coin, {1.1f, 1.1f, 1}, 0.1f)
                .WithEase(qe::Ease::Shake)
                .IgnoreTimeScale()
                .WhenDone([c = qe::Ref<qe::SceneObject>(coin)] {
                    // The coin is looked up again through its reference, as it may be gone by the
                    // time the shake ends.
                    if (qe::SceneObject* o = c.Get()) o->GetTransform().scale = {1, 1, 1};
                });
            co_await qe::WaitRealtime(0.1f);
        }
    for (size_t i = 0; i < listGoldEffect.size(); ++i)
        if (qe::SceneObject* coin = listGoldEffect[i].Get()) {
            // Later coins start later and also fly longer. With 8 coins the last starts 0.7 s
            // after the first and takes 1.7 s, landing at 2.4 s. The loop's own waits cover 0.8 s
            // of that and the wait after it the other 1.6 s.
            qe::Tweens::MoveLocal(*coin, to, 1.0f + 0.1f * static_cast<float>(i))
                .WithEase(qe::Ease::OutCubic)
                .IgnoreTimeScale();
            co_await qe::WaitRealtime(0.1f);
        }
    // Until the last coin has landed.
    co_await qe::WaitRealtime(0.9f + 0.1f * static_cast<float>(listGoldEffect.size() - 1));
    group->SetLive(false);
    for (size_t i = 0; i < listGoldEffect.size() && i < home.size(); ++i)
        if (qe::SceneObject* coin = listGoldEffect[i].Get()) coin->GetTransform().pos = home[i];
}

void DialogVictory::OnEscape() {
    if (_presented) ButtonMenu();
}

void DialogVictory::ButtonMenu() {
    if (!ClickDupDialogFix::TryClick()) return;
    if (LevelLeave* leave = levelLeave.Get()) leave->GoToLevel();
}

// The hand-over must come before RestartLevel, so the level is already set up as a replay when it
// is loaded again.
void DialogVictory::ButtonReplay() {
    if (!ClickDupDialogFix::TryClick()) return;
    // The level is won now: playing it again is a replay, whatever the run that won it was handed.
    const int level = GameManagerCustom::LevelNumber();
    int noItem = 0;
    PopupLevel::HandOver(level, DataManager::Instance()->playerData.level, noItem);
    if (LevelLeave* leave = levelLeave.Get()) leave->RestartLevel();
}

void DialogVictory::ButtonNext() {
    if (!ClickDupDialogFix::TryClick()) return;
    const int next = GameManagerCustom::LevelNumber() + 1;
    const std::string scene = UtilsLocal::Key(UtilsLocal::SCENE_LEVEL, next);
    LevelLeave* leave = levelLeave.Get();
    if (!leave) return;
    // Decided before anything is handed over, so falling back to the map leaves no next level
    // prepared.
    if (next >= DataManager::LevelMax || !GetWorld().Scenes().Has(scene)) {
        leave->GoToLevel();
        return;
    }
    int item = qe::Random::Range(0, 2);
    PopupLevel::HandOver(next, DataManager::Instance()->playerData.level, item);
    leave->GoToScene(scene);
}
