/*
 * Builds the booster popup and carries out its two offers. Build lays out the frame, buttons and
 * gem purse and stores references to the parts that change; SetContent then picks the item, which
 * decides the title, glyph, analytics events and ad placement. Both buttons go through Count,
 * which yields a pointer straight into the saved player data, or null when the popup can only
 * close. A purchase changes that data, saves it, refreshes the level's counter and closes the
 * popup; the video path does the same from a callback that may outlive the popup.
 */
#include "meta/PopupBoosters.h"

#include <string>

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/PopupManager.h"
#include "meta/MapGlyph.h"
#include "meta/MetaUi.h"
#include "meta/UIGem.h"
#include "presentation/PopupFrame.h"
#include "services/AdPlacements.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEvents.h"
#include "services/RemoteConfigManager.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

struct ItemNames {
    const char* title;
    MapGlyph::Shape shape;
    std::string_view buyEvent, freeEvent, placement;
};

// Potion shares the default branch with unknown types, so an unexpected item still gets a complete
// set of names and a valid glyph. Buying is held back elsewhere, by _known.
ItemNames NamesOf(TypeShopItem type) {
    switch (type) {
        case TypeShopItem::Shield:
            return {"SHIELD", MapGlyph::Shape::Shield, AnalyticsEvents::BUTTON_BUY_SHIELD_GEM,
                    AnalyticsEvents::BUTTON_FREE_SHIELD_VIDEO, AdPlacements::REWARD_SHIELD};
        case TypeShopItem::Margnet:
            return {"MAGNET", MapGlyph::Shape::Magnet, AnalyticsEvents::BUTTON_BUY_MARGNET_GEM,
                    AnalyticsEvents::BUTTON_FREE_MARGNET_VIDEO, AdPlacements::REWARD_MARGNET};
        default:
            return {"POTION", MapGlyph::Shape::Potion, AnalyticsEvents::BUTTON_BUY_POTION_GEM,
                    AnalyticsEvents::BUTTON_FREE_POTION_VIDEO, AdPlacements::REWARD_POTION};
    }
}

void Log(std::string_view event) {
    if (RemoteConfigManager::HasInstance()) RemoteConfigManager::Instance()->LogEvent(event);
}

}  // namespace

void PopupBoosters::Build(qe::SceneObject& root) {
    PopupFrameParts frame = PopupFrame::Build(root, "POTION", {1300, 700});
    PopupBoosters& popup = root.Add<PopupBoosters>();
    popup.shadown = qe::Ref<qe::SceneObject>(frame.shadow);
    popup.root = qe::Ref<qe::SceneObject>(frame.root);
    popup.txtTitle = qe::Ref<qe::UiText>(frame.title);
    frame.close->onClick.Add(&popup, &PopupBoosters::ExitDialog);
    qe::SceneObject& content = *frame.content;
    popup.icon = qe::Ref<MapGlyph>(
        MetaUi::Glyph(content, "Icon", MapGlyph::Shape::Potion, {0.5f, 1}, {0, -20}, 170).Get<MapGlyph>());
    qe::UiText& info = PopupFrame::BodyText(content, "txtInfo", "", {0.5f, 0.5f}, {0, -10}, {960, 70});
    popup.txtInfo = qe::Ref<qe::UiText>(&info);

    qe::UiButton& buy =
        UiFactory::Button(content, "Button5Boosters", "", {0.5f, 0}, {-230, 30}, {400, 140}, Theme::kSecondary);
    // The amounts and the price on both buttons are plain text. They have to be changed together
    // with kGemAmount and kGemPrice, or the popup will promise something other than what
    // Button5Boosters does.
    MetaUi::Value(buy.Owner(), "Amount", "x5", Theme::kHeading, {0, 0.5f}, {30, 8}, {110, 90});
    MetaUi::Glyph(buy.Owner(), "Gem", MapGlyph::Shape::Gem, {0.5f, 0.5f}, {10, 8}, 70);
    MetaUi::Value(buy.Owner(), "Price", "50", Theme::kHeading, {1, 0.5f}, {-30, 8}, {110, 90});
    buy.onClick.Add(&popup, &PopupBoosters::Button5Boosters);
    qe::UiButton& free =
        UiFactory::Button(content, "Button1Boosters", "", {0.5f, 0}, {230, 30}, {400, 140}, Theme::kSuccess);
    MetaUi::Value(free.Owner(), "Amount", "x1", Theme::kHeading, {0, 0.5f}, {30, 8}, {110, 90});
    MetaUi::Glyph(free.Owner(), "Video", MapGlyph::Shape::Video, {0.5f, 0.5f}, {10, 8}, 70);
    MetaUi::Value(free.Owner(), "Price", "FREE", Theme::kBody, {1, 0.5f}, {-24, 8}, {120, 90});
    free.onClick.Add(&popup, &PopupBoosters::Button1Boosters);
    // The gems the player holds, on the panel's top edge.
    qe::SceneObject& purse = UiFactory::Element(*frame.root, "PurseGem", {0, 1}, {30, 50}, {200, 70});
    qe::UiImage& pill = purse.Add<qe::UiImage>();
    pill.color = qe::Color::FromBytes(26, 22, 58, 235);
    // Half the pill's height of 70, so its ends are fully round.
    pill.cornerRadius = 35;
    pill.outlineColor = Theme::kGold.WithAlpha(0.8f);
    pill.outlineWidth = 3;
    pill.takesPointer = false;
    MetaUi::Glyph(purse, "Icon", MapGlyph::Shape::Gem, {0, 0.5f}, {-4, 0}, 72);
    qe::UiText& gems = MetaUi::Value(purse, "txtGem", "", Theme::kBody, {0, 0.5f}, {78, 0}, {110, 60});
    gems.align = qe::TextAlign::Left;
    UIGem& gemCount = purse.Add<UIGem>();
    gemCount.txtGem = qe::Ref<qe::UiText>(&gems);
    popup.uiGem = qe::Ref<UIGem>(&gemCount);
    // Has to come after the references above are stored, since SetContent writes through them and
    // skips those that are empty.
    popup.SetContent(static_cast<int>(TypeShopItem::Potion));
}

void PopupBoosters::SetContent(int itemType) {
    type = static_cast<TypeShopItem>(itemType);
    // Remembered apart from the type because the cast accepts any number. With 4, for example, the
    // popup looks like the potion one, but Count returns null and both buttons just close it.
    _known = itemType == 2 || itemType == 3 || itemType == 5;
    const ItemNames names = NamesOf(type);
    place_vid = std::string(names.placement);
    if (qe::UiText* t = txtTitle.Get()) t->text = names.title;
    if (MapGlyph* g = icon.Get()) g->shape = names.shape;
    if (qe::UiText* t = txtInfo.Get()) t->text = "None left! Get more to use in this level.";
    if (UIGem* gems = uiGem.Get()) gems->Show();
}

int* PopupBoosters::Count() const { return _known ? CountOf(type) : nullptr; }

// Static, so the ad callback can use it without a popup. The pointer leads into the live player
// data: writing through it changes the stored count, and SavePlayerData must follow.
int* PopupBoosters::CountOf(TypeShopItem item) {
    if (!DataManager::HasInstance()) return nullptr;
    PlayerData& data = DataManager::Instance()->playerData;
    switch (item) {
        case TypeShopItem::Potion:
            return &data.potion;
        case TypeShopItem::Shield:
            return &data.shield;
        case TypeShopItem::Margnet:
            return &data.margnet;
    }
    return nullptr;
}

void PopupBoosters::RefreshCounter() const {
    if (const int* count = Count())
        if (qe::UiText* t = txtItemCounter.Get()) t->text = std::to_string(*count);
}

void PopupBoosters::Button5Boosters() {
    int* count = Count();
    if (!count) {
        ExitDialog();
        return;
    }
    // A non-null count has already proved that the DataManager exists.
    PlayerData& data = DataManager::Instance()->playerData;
    // Exactly 50 gems is enough and leaves 0; with 49 the shop is requested and this popup stays
    // open with nothing changed.
    if (data.gem < kGemPrice) {
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupShop);
        return;
    }
    *count += kGemAmount;
    // Items and gems both change before the one save, so this path never stores one without the
    // other.
    data.gem -= kGemPrice;
    DataManager::Instance()->SavePlayerData();
    RefreshCounter();
    Log(NamesOf(type).buyEvent);
    ExitDialog();
}

void PopupBoosters::Button1Boosters() {
    if (!Count()) {
        ExitDialog();
        return;
    }
    // Logged before the ad manager is looked for, so the event counts taps rather than videos
    // watched.
    Log(NamesOf(type).freeEvent);
    if (!AdsManager::HasInstance()) return;
    // The video's reward is paid even when the popup has gone by the time the video ends.
    AdsManager::Instance()->ShowRewardedAd(place_vid, [self = qe::Ref<PopupBoosters>(this), item = type] {
        // The counter is looked up anew from the captured item, because the popup's own type may
        // have changed or be gone when the video ends.
        if (int* count = CountOf(item)) {
            *count += 1;
            DataManager::Instance()->SavePlayerData();
        }
        // Only the screen work needs the popup; the reward is already saved by now.
        if (PopupBoosters* popup = self.Get()) {
            popup->RefreshCounter();
            popup->ExitDialog();
        }
    });
}
