/*
 * Offers a revive against a countdown and carries out the choice. OnUpdate drains the time while
 * the game's isRevive flag is set, and each way out clears that flag, which stops the clock.
 * Paying gems or finishing a video closes the dialog and calls RevivePlayer; refusing, or the
 * first expiry, goes through CloseToDefeat, which shows an interstitial before the defeat popup.
 */
#include "level/DialogRevivePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "kit/Character.h"
#include "level/ClickDupDialogFix.h"
#include "level/GameManagerCustom.h"
#include "level/LevelAds.h"
#include "level/LevelManagerCustom.h"
#include "level/LoadingSceneRandom.h"
#include "level/ManagerIngame.h"
#include "level/PopupManager.h"
#include "level/Toast.h"
#include "player/CharacterAnimCustom.h"
#include "presentation/CountdownRing.h"
#include "presentation/PopupFrame.h"
#include "presentation/RewardGlyph.h"
#include "services/AdPlacements.h"
#include "services/AnalyticsEvents.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

constexpr qe::Vec2 kPanel{1120, 780};
constexpr qe::Vec2 kButton{360, 130};
constexpr qe::Color kRingBack = qe::Color::FromBytes(26, 24, 62);

GameManagerCustom* Game() { return GameManagerCustom::Instance(); }

// A price tag inside a button: a glyph and its amount, centred.
void PriceLabel(qe::UiButton& button, const std::string& text) {
    qe::SceneObject& body = button.Owner();
    // The button's own label is emptied because the glyph and amount below take its place; the
    // text given to the button would otherwise show behind them.
    if (auto* label = body.FindBelow<qe::UiText>(true)) label->text = "";
    UiFactory::Element(body, "Gem", {0.5f, 0.5f}, {-60, 4}, {70, 70}).Add<RewardGlyph>(RewardGlyph::Shape::Gem);
    qe::UiText& amount = UiFactory::Label(body, "Price", text, Theme::kHeading, {0.5f, 0.5f}, {40, 4}, {140, 90});
    amount.weight = qe::FontWeight::Bold;
    amount.outlineColor = Theme::kTextRim;
    amount.outlineWidth = 4;
}

}  // namespace

void DialogRevivePlayer::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "REVIVE?", kPanel);
    DialogRevivePlayer& popup = root.Add<DialogRevivePlayer>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    qe::SceneObject& content = *frame.content;

    // A gold rim that drains round the countdown as the seconds go.
    qe::SceneObject& rim = UiFactory::Element(content, "Rim", {0.5f, 0.5f}, {0, 160}, {282, 282});
    CountdownRing& drain = rim.Add<CountdownRing>();
    drain.color = Theme::kGold;
    popup.rimFill = qe::Ref<CountdownRing>(&drain);
    qe::UiImage& disc = UiFactory::Panel(content, "Ring", {0.5f, 0.5f}, {0, 160}, {250, 250});
    disc.color = kRingBack;
    disc.gradientBottom = kRingBack;
    // Half of the 250 side, so the panel is a circle; the 282 rim around it leaves 16 units
    // showing on each side.
    disc.cornerRadius = 125;
    disc.outlineColor = Theme::kTextRim;
    disc.outlineWidth = 4;
    disc.takesPointer = false;
    popup.ring = qe::Ref<qe::SceneObject>(&disc.Owner());
    qe::UiText& time =
        UiFactory::Label(disc.Owner(), "txtTime", "5", Theme::kDisplay, {0.5f, 0.5f}, {0, 4}, {220, 200});
    time.weight = qe::FontWeight::Bold;
    time.color = Theme::kGold;
    time.outlineColor = Theme::kTextRim;
    time.outlineWidth = 6;
    popup.txtTime = qe::Ref<qe::UiText>(&time);

    PopupFrame::BodyText(content, "txtHint", "Continue from the last checkpoint", {0.5f, 0.5f}, {0, -20}, {960, 60});
    qe::UiText& revives = PopupFrame::BodyText(content, "txtCount", "", {0.5f, 0.5f}, {0, -80}, {960, 50});
    revives.color = qe::Color::FromBytes(200, 206, 255);
    revives.fontSize = Theme::kCaption;
    popup.txtCount = qe::Ref<qe::UiText>(&revives);

    qe::UiButton& gem =
        UiFactory::Button(content, "ButtonReviveByGem", "50", {0.5f, 0}, {-210, 40}, kButton, Theme::kPrimary);
    PriceLabel(gem, std::to_string(kGemPrice));
    gem.onClick.Add(&popup, &DialogRevivePlayer::ButtonReviveByGem);
    UiFactory::Button(content, "ButtonRevieByVideo", "FREE", {0.5f, 0}, {210, 40}, kButton, Theme::kSuccess)
        .onClick.Add(&popup, &DialogRevivePlayer::ButtonRevieByVideo);
    frame.close->onClick.Add(&popup, &DialogRevivePlayer::ButtonX);
}

void DialogRevivePlayer::ShowDialog(PopupManager& host) {
    PopupInit::ShowDialog(host);
    // Only the first showing resets these. A later one starts from whatever time holds, which
    // expiry and both revive paths set back to kSeconds.
    if (!_created) {
        _created = true;
        isRetrive = false;
        time = kSeconds;
    }
    if (qe::SceneObject* hero = GetWorld().FindTagged("Player")) player = qe::Ref<qe::SceneObject>(hero);
    // Rounded to the nearest second, as in OnUpdate, so the label does not jump on the first
    // frame.
    if (qe::UiText* text = txtTime.Get()) text->text = std::to_string(static_cast<int>(std::lround(time)));
    if (CountdownRing* drain = rimFill.Get()) drain->fraction = time / kSeconds;
    if (qe::UiText* text = txtCount.Get())
        text->text = "Revive " + std::to_string(GameManagerCustom::numRevive) + " of 3";
}

void DialogRevivePlayer::OnUpdate() {
    GameManagerCustom* game = Game();
    // The flag belongs to the game manager, so the countdown stands still until the game sets it,
    // and also while the dialog is closing.
    if (!game || !game->isRevive || IsClosing()) return;
    // Game time: the countdown stops while the pause popup is up.
    time -= qe::Time::Step();
    // The share of time left, for example 2 of 5 seconds gives 0.4. The last step can take time
    // below zero, hence the clamp.
    if (CountdownRing* drain = rimFill.Get()) drain->fraction = std::max(0.0f, time / kSeconds);
    if (time > 0) {
        // Rounding turns the label from 5 to 4 just under 4.5 seconds, and it reads 0 during the
        // last half second while the offer still stands.
        const std::string shown = std::to_string(static_cast<int>(std::lround(time)));
        // Comparing the text makes the disc pulse once per new number instead of restarting the
        // tween every frame.
        if (qe::UiText* text = txtTime.Get(); text && text->text != shown) {
            text->text = shown;
            if (qe::SceneObject* disc = ring.Get()) {
                disc->GetTransform().scale = {1.12f, 1.12f, 1};
                qe::Tweens::Scale(*disc, {1, 1, 1}, 0.3f).WithEase(qe::Ease::OutBack).IgnoreTimeScale();
            }
        }
        return;
    }
    if (qe::UiText* text = txtTime.Get()) text->text = std::to_string(0);
    time = kSeconds;
    // Cleared at once so the next frame does not start counting down again from the time just
    // reset.
    game->isRevive = false;
    const bool first = count == 0;
    count += 1;
    // count lives on this component, so only its first expiry starts the routine that leads to
    // defeat.
    if (first) StartRoutine(ExpiredFirstTime());
}

qe::Routine DialogRevivePlayer::ExpiredFirstTime() {
    ManagerIngame* ingame = ManagerIngame::Instance();
    if (qe::SceneObject* overlay = ingame ? ingame->adsLoading.Get() : nullptr) overlay->SetLive(true);
    co_await qe::WaitRealtime(2.0f);
    // Fetched again because the manager may have changed or gone during the two second wait.
    ingame = ManagerIngame::Instance();
    if (qe::SceneObject* overlay = ingame ? ingame->adsLoading.Get() : nullptr) overlay->SetLive(false);
    CloseToDefeat(AnalyticsEvents::POPUP_LOSE_REVIVE_TIME.data());
}

void DialogRevivePlayer::CloseToDefeat(const char* event) {
    // The callback may run after this dialog is gone, so it goes through a Ref, and the defeat
    // popup is spawned either way. The event pointer is captured as it is, so its text must
    // outlive the ad; the callers pass constants.
    LevelAds::Interstitial(AdPlacements::POPUP_LOSE, [self = qe::Ref<DialogRevivePlayer>(this), event] {
        if (DialogRevivePlayer* dialog = self.Get()) dialog->ExitDialog();
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupDefeat);
        LevelAds::Log(event);
    });
}

void DialogRevivePlayer::ButtonReviveByGem() {
    if (IsClosing() || !ClickDupDialogFix::TryClick()) return;
    DataManager& data = *DataManager::Instance();
    // Exactly 50 gems is enough and leaves 0. With 49 the shop opens, or a toast appears if it
    // cannot. The dialog stays up in that case, so the click gate is released for another try.
    if (data.playerData.gem < kGemPrice) {
        PopupManager* popups = PopupManager::Instance();
        if (!popups || !popups->SpawnPopup(PopupType::PopupShop)) Toast::Ensure(GetWorld()).ShowText("Not enough gems");
        ClickDupDialogFix::Release();
        return;
    }
    data.playerData.gem -= kGemPrice;
    time = kSeconds;
    // The members used after this call mean that closing must not destroy the component at once.
    ExitDialog();
    RevivePlayer();
    if (GameManagerCustom* game = Game()) game->isRevive = false;
    // Saved after the price is taken off, so the stored balance matches what was spent.
    data.SavePlayerData();
    LevelAds::Log(AnalyticsEvents::BUTTON_BUY_REVIVE_GEM);
}

void DialogRevivePlayer::ButtonRevieByVideo() {
    if (IsClosing() || !ClickDupDialogFix::TryClick()) return;
    // The revive happens only inside the reward callback, and only if the dialog still exists by
    // then.
    LevelAds::Rewarded(AdPlacements::REWARD_REVIVE, [self = qe::Ref<DialogRevivePlayer>(this)] {
        DialogRevivePlayer* dialog = self.Get();
        if (!dialog) return;
        dialog->time = kSeconds;
        dialog->ExitDialog();
        dialog->RevivePlayer();
        if (GameManagerCustom* game = Game()) game->isRevive = false;
        LevelAds::Log(AnalyticsEvents::BUTTON_FREE_REVIVE_VIDEO);
    });
    // Released as soon as the request returns, so the buttons work again even if no reward ever
    // comes.
    ClickDupDialogFix::Release();
}

void DialogRevivePlayer::ButtonX() {
    if (IsClosing() || !ClickDupDialogFix::TryClick()) return;
    if (GameManagerCustom* game = Game()) game->isRevive = false;
    CloseToDefeat(AnalyticsEvents::POPUP_LOSE_REVIVE.data());
}

void DialogRevivePlayer::RevivePlayer() {
    // Captures nothing, so the transition can run it after this dialog has closed.
    const auto place = [] {
        LevelManagerCustom* level = LevelManagerCustom::Instance();
        if (!level) return;
        level->RespawnAtCheckpoint();
        // The death flag is cleared even when the player list is empty; only the animation reset
        // below needs a player.
        if (GameManagerCustom* game = Game()) game->isPlayerDead = false;
        if (level->Players.empty()) return;
        if (auto* look = level->Players.front()->Owner().Get<CharacterAnimCustom>()) {
            look->exitAnimation.clear();
            look->won = false;
            look->StateIdle();  // out of the death pose
        }
    };
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (!transition) {
        place();
        return;
    }
    // The hero is moved once the cover is in place, and the second call then uncovers the scene.
    // With no transition object the move happens directly above.
    transition->ShowAnim(LoadingType::Int, [place] {
        place();
        if (LoadingSceneRandom* t = LoadingSceneRandom::Instance()) t->ShowAnim(LoadingType::Out, {});
    });
}
