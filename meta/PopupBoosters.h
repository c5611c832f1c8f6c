#pragma once
#include <string>

#include "engine/Ref.h"
#include "level/PopupInit.h"
#include "meta/TypeShopItem.h"

namespace qe {
class UiText;
}
class MapGlyph;
class UIGem;

// The consumables popup a level opens when its potion, shield or magnet button has none left: five for
// 50 gems, or one for a rewarded video.
class PopupBoosters final : public PopupInit {
public:
    static constexpr int kGemPrice = 50;
    static constexpr int kGemAmount = 5;

    TypeShopItem type = TypeShopItem::Potion;
    std::string place_vid;
    qe::Ref<qe::UiText> txtTitle;
    qe::Ref<qe::UiText> txtInfo;
    qe::Ref<MapGlyph> icon;
    // The level's counter of the item; the button that opens the popup hands it over.
    qe::Ref<qe::UiText> txtItemCounter;
    qe::Ref<UIGem> uiGem;

    // Builds the template's object (registered as "Popup/PopupBooster").
    static void Build(qe::SceneObject& root);

    // 2 potion, 3 shield, 5 magnet; any other value leaves a popup that only closes.
    void SetContent(int itemType);
    void Button5Boosters();
    void Button1Boosters();

private:
    int* Count() const;
    static int* CountOf(TypeShopItem item);
    void RefreshCounter() const;
    bool _known = true;
};
