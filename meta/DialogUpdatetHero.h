#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "meta/MapDialog.h"

namespace qe {
class SceneObject;
class UiButton;
class UiText;
}  // namespace qe
class ButtonMaterials;
class DialogUpdateMoreHero;
class HeroPreview;
class LoadHeroUi;
struct CharacterDetail;

// The hero dialog: the roster list, the shown hero with its level, skill and stats, and buying or upgrading
// it. Buying is paid with profile gold; an upgrade with materials, the missing ones with profile gold.
class DialogUpdatetHero final : public MapDialog {
public:
    static constexpr int kMaxLevel = 10;

    qe::Ref<HeroPreview> imgHero;
    qe::Ref<qe::UiText> txtName;
    qe::Ref<qe::UiText> txtLevel;
    qe::Ref<qe::UiText> txtSkill;
    qe::Ref<qe::SceneObject> iconLockSkill;
    qe::Ref<qe::UiText> txtPrice;
    qe::Ref<qe::UiText> txtMaterial;
    qe::Ref<qe::UiText> txtDamage, txtHp, txtSpeed;
    qe::Ref<qe::UiButton> buttonUpgrade;
    qe::Ref<qe::UiButton> buttonBuy;
    qe::Ref<qe::SceneObject> panelMaterial;
    qe::Ref<qe::SceneObject> iconMaxLevel;
    qe::Ref<qe::SceneObject> iconLoading;
    qe::Ref<qe::SceneObject> effectBuff;
    qe::Ref<qe::UiText> txtGold;
    qe::Ref<ButtonMaterials> materials;
    qe::Ref<LoadHeroUi> heroList;
    qe::Ref<DialogUpdateMoreHero> moreDialog;
    qe::Ref<MapDialog> arenaShop;

    static DialogUpdatetHero& Build(qe::SceneObject& canvas);
    // A stat and its gain to the next level, as the dialog writes it.
    static std::string StatText(int current, int next, bool showGain);
    // Profile gold that stands in for `missing` of `need` materials when the upgrade is worth `goldUpdate`.
    static int GoldForMissing(int goldUpdate, int need, int missing);

    void OnEnable() override;
    void OnDisable() override;
    void ShowDialog() override;

    int ShownHero() const { return _idHero; }
    void SetContent(int idHero);
    void SetTextInfo();
    void OnClickBuyHero();
    void OnClickArenaShop();
    void OnClickUpdate();
    // Applies an upgrade paid with these materials and this much profile gold.
    void HandleUpdateHero(int materialsPaid, int goldPaid);

private:
    qe::Routine UpgradeEffect();
    CharacterDetail* Entry() const;
    void RefreshGold();
    void ShowButtons();
    int _idHero = 1;
    bool _upgrading = false;
};
