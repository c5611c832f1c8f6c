#pragma once
#include <array>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "level/PopupInit.h"
#include "meta/MapGlyph.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
class UiToggle;
}  // namespace qe
class HudGlyph;
class PopupHero;

// The level popup of the map: the chosen level's stars, rewards and objectives with its PLAY button on
// one tab, the map hero's upgrade on the other. Starting a level fills the hand-over values of DataManager.
class PopupLevel final : public PopupInit, public qe::SceneSingleton<PopupLevel> {
public:
    static constexpr float kLoadDelay = 1.5f;
    static constexpr qe::Vec2 kPanel{1360, 780};

    qe::Ref<qe::UiText> txtLevel;
    int Id = 0;
    std::array<qe::Ref<qe::SceneObject>, 3> listStars;
    qe::Ref<qe::SceneObject> rwd1, rwd2, rwd3;
    qe::Ref<qe::UiText> txtGold, txtGem, txtItem;
    qe::Ref<MapGlyph> iconItem;
    qe::Ref<qe::UiText> mission1, mission2, mission3;
    qe::Ref<qe::SceneObject> tabLevel, tabUpgrade;
    qe::Ref<qe::UiToggle> toggleLevel, toggleUpgrade;
    qe::Ref<qe::UiButton> buttonPlay;
    qe::Ref<qe::SceneObject> notif;
    MapGlyph::Shape sprPotion = MapGlyph::Shape::Potion;
    MapGlyph::Shape sprShield = MapGlyph::Shape::Shield;
    int ranItem = 0;
    qe::Ref<qe::UiText> txtHand;
    qe::Ref<HudGlyph> iconHand;
    qe::Color redHand, blueHand;
    qe::Ref<PopupHero> popupHero;

    // Builds the template's object (registered as "Popup/PopupLevel").
    static void Build(qe::SceneObject& root);

    // Gold a level pays: on a replay 500 for level 20, else id x 50 + 50.
    static int GoldFor(int id, bool replay);
    // Gems of a first win: the next multiple of 5 above id.
    static int GemFor(int id);
    // The hand-over values for starting level id at progress level `level` with the item drawn.
    static void HandOver(int id, int level, int& ranItem);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowDialog(PopupManager& host) override;
    void ExitDialog() override;

    void ShowContent(int id);
    void SwitchTab(int type);
    void TabDefault();
    void OnClickButtonStart();
    void LoadScene();
    // The upgrade tab's badge: on when map gold covers the next map hero upgrade.
    void RefreshNotif();

private:
    void OnToggleLevel(bool on);
    void OnToggleUpgrade(bool on);
    bool _starting = false;
};
