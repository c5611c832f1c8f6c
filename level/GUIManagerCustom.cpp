#include "level/GUIManagerCustom.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/PlayGameFirstTime.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "kit/InputManager.h"
#include "level/GameManagerCustom.h"
#include "level/LevelLeave.h"
#include "level/LoadingSceneRandom.h"
#include "level/PopupManager.h"
#include "level/PopupPause.h"
#include "level/Toast.h"
#include "modes/MenuPVPManager.h"

namespace {

constexpr std::array<float, 3> kStarDropHeights{160, 161, 160};
constexpr std::array<float, 3> kStarDropSeconds{1.0f, 1.2f, 1.4f};

bool IsOpen(const PopupInit* popup) { return popup && popup->Owner().IsLiveInTree() && !popup->IsClosing(); }

// Only the build indices of normal levels carry a level number; the scenes after their range (boss arenas,
// test galleries) are no level, and reading one off their index made them "Level 503".
int LevelOfScene(int buildIndex) {
    const int level = buildIndex - UtilsLocal::LevelIgnored;
    return level >= 1 && buildIndex <= UtilsLocal::LevelChallengeIgnored ? level : 0;
}

}  // namespace

void GUIManagerCustom::OnCreate() {
    kit::GUIManager::OnCreate();
    qe::SceneSingleton<GUIManagerCustom>::Claim(this);
    InitializeGameState();
    EnsureScreens();
    _purse = ConnectData::HasInstance() ? ConnectData::Instance()->MyItem.Gold : 0;
    _shownCoins = _purse;
}

// The game-state initialisation of the level run, which the HUD does when it is created.
void GUIManagerCustom::InitializeGameState() {
    GameManagerCustom* game = GameManagerCustom::Instance();
    if (!game) return;
    game->Coins = 0;
    game->Stars = 0;
    if (MenuPVPManager::PVPMode == PlayMode::PlayNormal)
        game->currentLevel = LevelOfScene(GetWorld().Scenes().ActiveIndex());
    if (!PlayGameFirstTime::IsPlayFirstTime()) game->Swords = 3;
    game->isPlayerDead = false;
}

// A level scene shows its popups, toasts and transitions over the HUD; make them if the scene has none.
void GUIManagerCustom::EnsureScreens() {
    qe::World& world = GetWorld();
    if (!world.FindFirst<PopupManager>()) PopupManager::Create(world);
    if (!world.FindFirst<Toast>(true)) Toast::Create(world);
    if (!world.FindFirst<LoadingSceneRandom>()) LoadingSceneRandom::Create(world);
}

void GUIManagerCustom::OnEnable() {
    if (auto* input = GetWorld().GetSystem<qe::InputSystem>())
        input->controllerLost.Add(this, &GUIManagerCustom::OnControllerLost);
}

void GUIManagerCustom::OnDisable() {
    if (auto* input = GetWorld().GetSystem<qe::InputSystem>())
        input->controllerLost.Remove(this, &GUIManagerCustom::OnControllerLost);
}

void GUIManagerCustom::OnControllerLost() {
    PopupManager* popups = PopupManager::Instance();
    if (!IsOpen(popups ? popups->FindPopup(PopupType::PopupPause) : nullptr)) OpenPausePopup();
}

void GUIManagerCustom::OnStart() {
    // The first run (straight from the title, LevelSelect 0) keeps its pause button: switched off, it left a
    // touch player no way to pause while the key still worked.
    LoadControlMode();
    ShowCoins();
    RefreshSwordsItem();
    if (GameManagerCustom* game = GameManagerCustom::Instance()) {
        UpdateMonster(game->monsters);
        UpdateBullet(game->bullet);
    }
    if (qe::UiText* t = levelText.Get()) {
        t->text = Title();
        FitTitle(*t);
    }
}

// A boss's name runs longer than "Level 12": it is set smaller rather than run into the counters beside it.
void GUIManagerCustom::FitTitle(qe::UiText& title) {
    const auto* rect = title.Owner().Get<qe::UiRect>();
    if (!rect) return;
    const float wide = title.PreferredSize(qe::RenderSystem::Of(GetWorld()), 1).x;
    if (wide > rect->sizeExtra.x) title.fontSize *= rect->sizeExtra.x / wide;
}

void GUIManagerCustom::MarkBossArena(std::string bossName) {
    _bossArena = true;
    _bossName = std::move(bossName);
}

std::string GUIManagerCustom::Title() const {
    if (_bossArena) return _bossName.empty() ? "Boss" : _bossName;
    return "Level " + std::to_string(GameManagerCustom::LevelNumber());
}

void GUIManagerCustom::LoadControlMode() {
    kit::InputManager* input = kit::InputManager::Instance();
    if (!input) return;
    const int mode = qe::Store::GetInt(UtilsLocal::ControlMode);
    input->movementControl = mode <= 1 ? kit::MovementControl::Arrows : kit::MovementControl::Joystick;
}

void GUIManagerCustom::RefreshSwordsItem() {
    GameManagerCustom* game = GameManagerCustom::Instance();
    if (qe::UiText* t = swordText.Get(); t && game) t->text = std::to_string(game->Swords);
}

void GUIManagerCustom::UpdateMonster(int count) {
    if (qe::UiText* t = monstersText.Get()) t->text = std::to_string(count);
}

void GUIManagerCustom::UpdateBullet(int count) {
    if (qe::UiText* t = bulletsText.Get()) t->text = std::to_string(count);
}

void GUIManagerCustom::ShowCoins() {
    if (qe::UiText* t = coinsText.Get()) t->text = std::to_string(_shownCoins);
}

void GUIManagerCustom::AddEffect(int amount) {
    if (amount <= 0) return;
    _purse += amount;
    ShowEffect();
    StartRoutine(CountUp(amount));
}

qe::Routine GUIManagerCustom::CountUp(int amount) {
    for (int step = 0; step < 10; ++step) {
        co_await qe::Wait(0.02f);
        const int part = amount / 10 + (step == 9 ? amount % 10 : 0);
        // A purchase may have lowered the purse meanwhile; the counter never shows more than it holds.
        _shownCoins = std::min(_shownCoins + part, _purse);
        ShowCoins();
    }
}

void GUIManagerCustom::SetPurse(int value) {
    _purse = std::max(0, value);
    _shownCoins = _purse;
    ShowCoins();
}

bool GUIManagerCustom::SpendFromPurse(int price) {
    if (price < 0 || _purse < price) return false;
    SetPurse(_purse - price);
    if (ConnectData::HasInstance()) {
        ConnectData& data = *ConnectData::Instance();
        data.MyItem.Gold = _purse;
        data.SaveUser();
    }
    // Everything the run picked up is in the profile gold now.
    if (GameManagerCustom* game = GameManagerCustom::Instance()) game->Coins = 0;
    return true;
}

void GUIManagerCustom::ShowEffect() {
    qe::UiText* t = coinsText.Get();
    if (!t) return;
    qe::SceneObject& counter = t->Owner();
    qe::Tweens::StopAll(counter);
    qe::Tweens::Scale(counter, {1, 1, 1}, 0.3f).WhenDone([this] {
        if (qe::UiText* text = coinsText.Get())
            qe::Tweens::Scale(text->Owner(), {kCoinRestScale, kCoinRestScale, 1}, 0.3f);
    });
}

void GUIManagerCustom::RefreshStarsItem() {
    GameManagerCustom* game = GameManagerCustom::Instance();
    if (!game || game->Stars < 1) return;
    for (size_t i = 0; i < listStarsHighLight.size() && i < kStarDropHeights.size(); ++i)
        if (qe::SceneObject* glow = listStarsHighLight[i].Get()) {
            qe::Tweens::StopAll(*glow);
            qe::Tweens::MoveLocalY(*glow, kStarDropHeights[i], kStarDropSeconds[i]).WithEase(qe::Ease::OutBounce);
        }
    StartRoutine(StarsEffect(game->Stars - 1));
}

qe::Routine GUIManagerCustom::StarsEffect(int index) {
    co_await qe::Wait(1.4f);
    const auto earn = [index](const std::vector<qe::Ref<qe::SceneObject>>& list) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
        if (qe::SceneObject* star = list[static_cast<size_t>(index)].Get())
            qe::Tweens::Scale(*star, {1, 1, 1}, 0.5f).WithEase(qe::Ease::OutBounce);
    };
    earn(listStars);
    earn(listStarsSmall);
    co_await qe::Wait(1.0f);
    for (size_t i = 0; i < listStarsHighLight.size() && i < kStarDropSeconds.size(); ++i)
        if (qe::SceneObject* glow = listStarsHighLight[i].Get())
            qe::Tweens::MoveLocalY(*glow, kStarRestHeight, kStarDropSeconds[kStarDropSeconds.size() - 1 - i])
                .WithDelay(0.7f)
                .WithEase(qe::Ease::OutBounce);
}

void GUIManagerCustom::ShowHand() {
    qe::SceneObject* hand = Hand.Get();
    if (!hand) return;
    const size_t pieces = DataManager::HasInstance() ? DataManager::Instance()->playerData.pieceHand.size() : 0;
    const bool blue = pieces > 4;
    hand->SetLive(true);
    if (qe::SceneObject* b = blueHand.Get()) b->SetLive(blue);
    if (qe::SceneObject* r = redHand.Get()) r->SetLive(!blue);
}

bool GUIManagerCustom::IsLevelBoss() const {
    const GameManagerCustom* game = GameManagerCustom::Instance();
    const int level = game && game->currentLevel > 0 ? game->currentLevel : DataManager::LevelSelect;
    return std::find(listLevelBoss.begin(), listLevelBoss.end(), level) != listLevelBoss.end();
}

std::string GUIManagerCustom::MusicName() const {
    // An arena has no level to take a season from: it plays the first season's boss piece.
    if (_bossArena) return "Music/MusicBoss0";
    const GameManagerCustom* game = GameManagerCustom::Instance();
    return MusicFor(game && game->currentLevel > 0 ? game->currentLevel : DataManager::LevelSelect, listLevelBoss);
}

std::string GUIManagerCustom::MusicFor(int level, const std::vector<int>& bossLevels) {
    const auto season = std::find_if(bossLevels.begin(), bossLevels.end(), [level](int boss) { return boss >= level; });
    const int index = season == bossLevels.end() ? 0 : static_cast<int>(season - bossLevels.begin());
    const bool boss = std::find(bossLevels.begin(), bossLevels.end(), level) != bossLevels.end();
    return std::string(boss ? "Music/MusicBoss" : "Music/MusicSeason") + std::to_string(index);
}

void GUIManagerCustom::EffectButton() {
    if (qe::SceneObject* arrows = arrowsGroup.Get())
        qe::Tweens::MoveLocalY(*arrows, 163, 1.0f).WithEase(qe::Ease::OutBounce);
    if (qe::SceneObject* buttons = buttonsGroup.Get())
        qe::Tweens::MoveLocalY(*buttons, 58, 1.2f).WithEase(qe::Ease::OutBounce);
}

void GUIManagerCustom::OnUpdate() {
    kit::InputManager* input = kit::InputManager::Instance();
    if (!input || !input->PauseButton.IsDown() || LevelLeave::AnyLeaving(GetWorld())) return;
    // When the pause key is also the back key, the press first closes whatever popup or dialog is on top
    // (the pause popup included); only with nothing open does it pause.
    if (PopupManager::BackPressed(GetWorld()) && !PopupManager::BackIsForScene(GetWorld())) return;
    PopupManager* popups = PopupManager::Instance();
    PopupInit* pause = popups ? popups->FindPopup(PopupType::PopupPause) : nullptr;
    // A pause key that is not the back key (a controller's Start) resumes from the pause popup on top.
    if (IsOpen(pause)) {
        if (pause == popups->TopPopup() && pause->ShownFrame() != qe::Time::FrameCount()) pause->OnEscape();
        return;
    }
    if (popups && popups->TopPopup()) return;
    if (!pause || !pause->Owner().IsLiveInTree()) OpenPausePopup();
}

void GUIManagerCustom::OnClickPause() {
    if (qe::UiButton* b = pauseButton.Get(); b && !b->acceptsInput) return;
    OpenPausePopup();
}

void GUIManagerCustom::OpenPausePopup() {
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupPause);
}

void GUIManagerCustom::OnClickResume() {
    PopupManager* popups = PopupManager::Instance();
    if (auto* pause = dynamic_cast<PopupPause*>(popups ? popups->FindPopup(PopupType::PopupPause) : nullptr);
        IsOpen(pause))
        pause->ButtonResume();
}

void GUIManagerCustom::SetPause(bool state) {
    kit::GUIManager::SetPause(state);
    if (state) OnClickPause();
}
