/*
 * Offers three packs of one booster and carries out the sale. Which booster it is comes through
 * the Store: the id must be there when the dialog is enabled, and disabling resets it to 0.
 * OnEnable rebuilds the three cards from the booster table, and each card keeps its own booster
 * id, amount and price for the click. A purchase takes the gold, adds the stock, tells Relay,
 * closes the dialog and refreshes the booster screen.
 */
#include "meta/DialogBuyBooster.h"

#include <string>

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/Toast.h"
#include "meta/DialogBooster.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

DialogBuyBooster& DialogBuyBooster::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogBuyBooster", "Buy", {1200, 720});
    DialogBuyBooster& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogBuyBooster>();
    dialog.Attach(parts);
    // The frame's title is kept because OnEnable replaces its text with the booster's name.
    dialog.txtTitle = qe::Ref<qe::UiText>(parts.title);
    qe::UiText& info = PopupFrame::BodyText(*parts.content, "txtInfo", "", {0.5f, 1}, {0, -20}, {1040, 90});
    info.wrap = true;
    dialog.txtInfo = qe::Ref<qe::UiText>(&info);
    qe::SceneObject& host = UiFactory::Element(*parts.content, "Offers", {0.5f, 0}, {0, 20}, {1080, 420});
    dialog.offerHost = qe::Ref<qe::SceneObject>(&host);
    return dialog;
}

void DialogBuyBooster::OnEnable() {
    const int b = qe::Store::GetInt(UtilsLocal::BOOSTER_CLICK);
    // An id of 0 means that no booster was chosen; the texts and cards are then left as they are.
    if (b == 0 || !ConnectData::HasInstance()) return;
    const auto& table = ConnectData::Instance()->TblBoosters;
    if (static_cast<size_t>(b) > table.size() || b < 0) return;
    // The id serves as a position counted from 1, so id 1 reads entry 0. This relies on the table
    // being in id order without gaps.
    const Booster& booster = table[static_cast<size_t>(b - 1)];
    if (qe::UiText* t = txtTitle.Get()) t->text = "Buy " + booster.Name;
    if (qe::UiText* t = txtInfo.Get()) t->text = booster.Info;
    // The cards of the last showing go first, or the new ones would be placed on top of them at
    // the same spots.
    for (auto& offer : offers)
        if (offer) {
            offer->Owner().SetLive(false);
            offer->Owner().Destroy();
        }
    offers.clear();
    const int values[] = {booster.Value1, booster.Value2, booster.Value3};
    const int prices[] = {booster.GoldBuy1, booster.GoldBuy2, booster.GoldBuy3};
    for (int i = 0; i < 3; ++i) {
        qe::SceneObject* object =
            qe::Resources::CreateFromTemplate(ItemBuyBooster::kTemplate, GetWorld(), offerHost.Get());
        auto* offer = object ? object->Get<ItemBuyBooster>() : nullptr;
        if (!offer) continue;
        // Centres the row on the middle card: i = 0, 1, 2 gives x = -350, 0, 350. Cards 320 wide
        // leave gaps of 30.
        object->Get<qe::UiRect>()->Anchor({0.5f, 0.5f}, {(static_cast<float>(i) - 1) * 350, 0}, {320, 400});
        object->SetName("Offer" + std::to_string(i + 1));
        offer->dialog = qe::Ref<DialogBuyBooster>(this);
        offer->SetContent(b, values[i], prices[i]);
        offers.emplace_back(offer);
    }
}

// Forgets the choice, so enabling the dialog again without a new one stops at the check for 0 in
// OnEnable.
void DialogBuyBooster::OnDisable() { qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, 0); }

// Assembles one pack card on the given root with empty texts; SetContent must follow before the
// button has a real booster and price to sell.
void ItemBuyBooster::Build(qe::SceneObject& root) {
    // A rect that is already on the root is kept, along with its size.
    if (!root.Get<qe::UiRect>()) root.Add<qe::UiRect>().sizeExtra = {320, 400};
    qe::UiImage& card = root.Add<qe::UiImage>();
    card.color = Color::FromBytes(110, 126, 210);
    card.gradientBottom = Color::FromBytes(66, 76, 156);
    card.cornerRadius = 28;
    card.outlineColor = Color::FromBytes(255, 255, 255, 90);
    card.outlineWidth = 4;
    // Leaves pointer input to the buy button on the card.
    card.takesPointer = false;
    ItemBuyBooster& item = root.Add<ItemBuyBooster>();
    item.icon =
        qe::Ref<MapGlyph>(MetaUi::Glyph(root, "Icon", MapGlyph::Shape::Plus, {0.5f, 1}, {0, -24}, 150).Get<MapGlyph>());
    qe::UiText& value = MetaUi::Value(root, "txtValue", "", Theme::kTitle - 8, {0.5f, 0.5f}, {0, -10}, {300, 80});
    item.txtValue = qe::Ref<qe::UiText>(&value);
    qe::UiButton& buy = UiFactory::Button(root, "ButtonBuy", "", {0.5f, 0}, {0, 20}, {270, 110}, Theme::kPrimary);
    UiFactory::Element(buy.Owner(), "Coin", {0, 0.5f}, {24, 6}, {60, 60}).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    qe::UiText& price = MetaUi::Value(buy.Owner(), "txtPrice", "", Theme::kHeading - 4, {0, 0.5f}, {96, 6}, {160, 80});
    price.align = qe::TextAlign::Left;
    item.txtPrice = qe::Ref<qe::UiText>(&price);
    buy.onClick.Add(&item, &ItemBuyBooster::OnClickBuy);
}

// Keeps the raw numbers beside the texts, because OnClickBuy charges and grants from these fields
// and not from what the labels say.
void ItemBuyBooster::SetContent(int booster, int amount, int gold) {
    idBooster = booster;
    value = amount;
    price = gold;
    if (MapGlyph* g = icon.Get()) g->shape = MapGlyph::BoosterShape(booster);
    if (qe::UiText* t = txtValue.Get()) t->text = UtilsLocal::Key("x", amount);
    if (qe::UiText* t = txtPrice.Get()) t->text = std::to_string(gold);
}

void ItemBuyBooster::OnClickBuy() {
    if (!ConnectData::HasInstance()) return;
    ConnectData& data = *ConnectData::Instance();
    // Having exactly the price is enough: 300 gold buys a pack for 300 and leaves 0. With less,
    // nothing is changed and the dialog stays open.
    if (data.MyItem.Gold < price) {
        Toast::Ensure(GetWorld()).ShowText("Not enough gold: " + std::to_string(price) + " needed");
        return;
    }
    data.MyItem.Gold -= price;
    data.SaveUser();
    data.UpdateBooster(idBooster, value, 0);
    // Grants leave booster 9 alone (it is sold for gold only); a pack paid for must still arrive.
    if (idBooster == 9) {
        // Added by hand and saved again, since the save above came before this change.
        data.MyItem.NumBooster9 += value;
        data.SaveUser();
    }
    // Both references are resolved before the dialog closes, so the refresh does not depend on the
    // dialog's state afterwards.
    DialogBuyBooster* host = dialog.Get();
    DialogBooster* screen = host ? host->screen.Get() : nullptr;
    Relay::OnClickBooster(idBooster);
    if (host) host->ExitDialog();
    // Comes last, so that the screen shows the stock and gold as they are after the sale.
    if (screen) screen->Refresh();
}
