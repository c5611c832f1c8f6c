#pragma once
#include <vector>

#include "engine/Ref.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class DialogBooster;
class MapGlyph;
class ItemBuyBooster;

// The three packs of the booster whose id is under "BoosterClick", for profile gold.
class DialogBuyBooster final : public MapDialog {
public:
    qe::Ref<qe::UiText> txtTitle;
    qe::Ref<qe::UiText> txtInfo;
    qe::Ref<qe::SceneObject> offerHost;
    std::vector<qe::Ref<ItemBuyBooster>> offers;
    qe::Ref<DialogBooster> screen;

    static DialogBuyBooster& Build(qe::SceneObject& canvas);

    void OnEnable() override;
    void OnDisable() override;
};

// One pack of the buy dialog: "x" + count for a price in profile gold.
class ItemBuyBooster final : public qe::Component {
public:
    static constexpr const char* kTemplate = "Gui/ItemBuyBooster";

    int idBooster = 0;
    int value = 0;
    int price = 0;
    qe::Ref<MapGlyph> icon;
    qe::Ref<qe::UiText> txtValue;
    qe::Ref<qe::UiText> txtPrice;
    qe::Ref<DialogBuyBooster> dialog;

    static void Build(qe::SceneObject& root);
    void SetContent(int booster, int amount, int gold);
    void OnClickBuy();
};
