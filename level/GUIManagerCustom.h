#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "kit/GUIManager.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
}  // namespace qe

// The in-level HUD: it starts the level-run record, keeps the counters (swords, the coin purse, enemies,
// knives), plays the star and coin effects, shows the hand piece, and sends the pause button and the pause
// key to the pause popup.
//
// The coin counter is the purse of in-level purchases. It starts at the profile gold when the level starts
// and each picked coin adds its value (counted up over ten steps); a purchase spends from Purse() and
// writes the purse into the profile gold, which banks the coins of the run.
class GUIManagerCustom final : public kit::GUIManager, public qe::SceneSingleton<GUIManagerCustom> {
public:
    using qe::SceneSingleton<GUIManagerCustom>::Instance;
    static constexpr float kCoinRestScale = 0.6783676f;
    static constexpr float kStarRestHeight = 420;

    qe::Ref<qe::UiText> swordText;
    qe::Ref<qe::UiText> coinsText;
    qe::Ref<qe::UiText> monstersText;
    qe::Ref<qe::UiText> bulletsText;
    qe::Ref<qe::UiText> levelText;
    std::vector<qe::Ref<qe::SceneObject>> listStars;
    std::vector<qe::Ref<qe::SceneObject>> listStarsHighLight;
    std::vector<qe::Ref<qe::SceneObject>> listStarsSmall;
    std::vector<int> listLevelBoss{20, 40, 60, 80, 100};
    qe::Ref<qe::SceneObject> ButtonCheckPoint;
    qe::Ref<qe::UiButton> pauseButton;
    qe::Ref<qe::SceneObject> Tut;
    qe::Ref<qe::SceneObject> TutDialog;
    std::vector<qe::Ref<qe::SceneObject>> ListEffectControl;
    qe::Ref<qe::SceneObject> Hand;
    qe::Ref<qe::SceneObject> redHand;
    qe::Ref<qe::SceneObject> blueHand;
    qe::Ref<qe::SceneObject> coinCollect;

    void RefreshStarsItem();
    void RefreshSwordsItem();
    void RefreshCoins() {}
    void UpdateMonster(int count);
    void UpdateBullet(int count);
    // A coin's value: the purse takes it at once, the counter counts up to it over ten steps 0.02 s apart.
    void AddEffect(int amount);
    void ShowEffect();
    void ShowHand();
    bool IsLevelBoss() const;
    // A boss fight outside the numbered levels (the boss arenas that the side modes reuse): no level number,
    // so it is never in `listLevelBoss`, but it plays as a boss level does. Marked by the scene that builds it.
    void MarkBossArena(std::string bossName);
    bool IsBossArena() const { return _bossArena; }
    // A boss level or a boss arena: boss music, no place-checkpoint button.
    bool IsBossFight() const { return IsLevelBoss() || _bossArena; }
    // What the HUD's title says: the boss's name in a boss arena, else "Level " and the level number.
    std::string Title() const;
    // The level's music resource: "Music/MusicBoss" on a boss level, else "Music/MusicSeason", followed by the
    // season, the index of the first listed boss level at or above the level (0 when there is none).
    std::string MusicName() const;
    static std::string MusicFor(int level, const std::vector<int>& bossLevels);
    void LoadControlMode();
    void EffectButton();

    int Purse() const { return _purse; }
    // After a purchase: the counter shows the new purse at once.
    void SetPurse(int value);
    // Spends from the purse and banks it into the profile gold; false (and nothing spent) when it is short.
    bool SpendFromPurse(int price);

    // Kept for the level controller, which names them by what they show.
    void UpdateSword(int /*swords*/) { RefreshSwordsItem(); }
    void ShowStarEffect(int /*stars*/) { RefreshStarsItem(); }

    void OnClickPause();
    void OnClickResume();
    void SetPause(bool state) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    // The controller in use was unplugged: the run stops under the pause popup instead of running on.
    void OnControllerLost();
    void InitializeGameState();
    void OpenPausePopup();
    void EnsureScreens();
    void FitTitle(qe::UiText& title);
    void ShowCoins();
    qe::Routine CountUp(int amount);
    qe::Routine StarsEffect(int index);

    int _purse = 0;
    int _shownCoins = 0;
    bool _bossArena = false;
    std::string _bossName;
};
