#pragma once
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "level/PopupInit.h"

struct PlayerData;
class LevelLeave;
class RewardGlyph;

namespace qe {
class SceneObject;
class UiText;
}  // namespace qe

// The victory popup: the stars drop in with a bounce, the level's rewards are paid and shown, the coins
// fly into the gold slot and the run's collected coins count up on it, then the buttons spring in.
class DialogVictory final : public PopupInit {
public:
    std::array<qe::Ref<qe::SceneObject>, 3> listStars;
    std::vector<qe::Ref<qe::SceneObject>> listButtons;  // map, replay, next
    std::array<qe::Ref<qe::SceneObject>, 3> Rewards;    // gold, gems, item: icon child 0, amount child 1
    qe::Ref<RewardGlyph> itemIcon;                      // potion or shield in slot 2
    std::vector<qe::Ref<qe::SceneObject>> listRedPieces;
    qe::Ref<qe::SceneObject> objGoldEffect;
    std::vector<qe::Ref<qe::SceneObject>> listGoldEffect;
    qe::Ref<qe::SceneObject> iconGold;
    qe::Ref<LevelLeave> levelLeave;

    // What a win pays; the slots show these amounts.
    struct Payment {
        int gold = 0;
        int gems = 0;
        bool item = false;
        bool shield = false;  // the item is a shield (else a potion)
    };
    // Pays the level's rewards into `data` (the caller saves): a replay pays GoldLevel only, the first-launch
    // run 100 gold, 5 gems and a potion, a first win GoldLevel, GemLevel and the level's item.
    static Payment PayRewards(PlayerData& data);
    // Sets isUnlockChapter when a closing boss level was won with enough hand pieces for the player's area.
    static void CheckUnlockChapter(PlayerData& data);

    // Builds the template's object (registered as "Popup/PopupVictory").
    static void Build(qe::SceneObject& root);

    void ShowDialog(PopupManager& host) override;
    void OnEscape() override;

    void ButtonMenu();
    void ButtonReplay();
    void ButtonNext();

    // The amount slot 0 shows now.
    int ShownGold() const { return _slotGold; }
    bool Paid() const { return _paid; }
    bool Presented() const { return _presented; }

private:
    qe::Routine Present();
    qe::Routine FlyGold();
    void PayOnce();
    void ShowSlot(int slot, bool visible, int amount);

    Payment _payment;
    int _slotGold = 0;
    bool _paid = false;
    bool _presented = false;
    bool _created = false;
};
