/*
 * Lays out the booster screen, fills its slots and hands out one-time packs. Build makes the
 * frame, slot host, info card and purse, then the buy and unlock dialogs on the same canvas, each
 * pointing back at this screen. ShowDialog creates the slots when there are none, refreshes at
 * once, and starts a routine that grants due packs a second later and refreshes again. Stock and
 * gold come from ConnectData, while the marks for packs already given are kept in the Store.
 */
#include "meta/DialogBooster.h"

#include <string>

#include "core/ConnectData.h"
#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/World.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/BoosterDefinition.h"
#include "meta/DialogBuyBooster.h"
#include "meta/DialogUnlockBooster.h"
#include "meta/InfoBooster.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

// Distance from one slot to the next. Slots are 190 wide, which leaves a gap of 15, and three
// columns end at 10 + 2 * 205 + 190 = 610, inside the 620 of the slot host.
constexpr float kCell = 205;

// Builds the info card with empty texts and hands back the component, whose references are already
// set; the name and description are left for later code to fill.
InfoBooster& BuildInfo(qe::SceneObject& content) {
    qe::UiImage& card = MetaUi::Card(content, "InfoBooster", {1, 1}, {-20, -10}, {620, 630});
    card.color = Color::FromBytes(96, 112, 196);
    card.gradientBottom = Color::FromBytes(70, 82, 160);
    InfoBooster& info = card.Owner().Add<InfoBooster>();
    info.icon = qe::Ref<MapGlyph>(
        MetaUi::Glyph(card.Owner(), "Icon", MapGlyph::Shape::Plus, {0.5f, 1}, {0, -30}, 200).Get<MapGlyph>());
    qe::UiText& name = MetaUi::Heading(card.Owner(), "txtName", "", {0.5f, 1}, {0, -250}, {580, 70});
    name.fontSize = Theme::kHeading;
    info.txtName = qe::Ref<qe::UiText>(&name);
    qe::UiText& text = PopupFrame::BodyText(card.Owner(), "txtInfo", "", {0.5f, 1}, {0, -340}, {560, 200});
    text.wrap = true;
    info.txtInfo = qe::Ref<qe::UiText>(&text);
    qe::UiText& hint =
        PopupFrame::BodyText(card.Owner(), "Hint", "Selected for your next level", {0.5f, 0}, {0, 24}, {580, 60});
    hint.color = Color::FromBytes(180, 255, 180);
    hint.fontSize = Theme::kCaption + 2;
    return info;
}

}  // namespace

DialogBooster& DialogBooster::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogBooster", "BOOSTERS", {1400, 780});
    // The component goes on the parent of the frame's root, not on the root itself, and Attach
    // then gives it the frame's parts.
    DialogBooster& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogBooster>();
    dialog.Attach(parts);
    qe::SceneObject& content = *parts.content;
    qe::SceneObject& host = UiFactory::Element(content, "Slots", {0, 1}, {20, -10}, {620, 630});
    dialog.slotHost = qe::Ref<qe::SceneObject>(&host);
    qe::UiText& empty = PopupFrame::BodyText(content, "Empty", "Tap a booster to pick it for your next level", {1, 1},
                                             {-20, -280}, {620, 120});
    empty.wrap = true;
    dialog.info = qe::Ref<InfoBooster>(&BuildInfo(content));
    qe::SceneObject& purse = UiFactory::Element(*parts.root, "Purse", {0, 1}, {40, 50}, {300, 70});
    qe::UiImage& pill = purse.Add<qe::UiImage>();
    pill.color = Color::FromBytes(26, 22, 58, 235);
    pill.cornerRadius = 35;
    pill.outlineColor = Theme::kGold.WithAlpha(0.8f);
    pill.outlineWidth = 3;
    // The pill is decoration and must not catch pointer input.
    pill.takesPointer = false;
    UiFactory::Element(purse, "Coin", {0, 0.5f}, {-6, 0}, {78, 78}).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    qe::UiText& gold = MetaUi::Value(purse, "txtGold", "", Theme::kBody, {0, 0.5f}, {82, 0}, {210, 60});
    gold.align = qe::TextAlign::Left;
    dialog.txtGold = qe::Ref<qe::UiText>(&gold);
    dialog.buyDialog = qe::Ref<DialogBuyBooster>(&DialogBuyBooster::Build(canvas));
    // The back reference lets the buy dialog refresh the slots and the purse after a sale.
    dialog.buyDialog->screen = qe::Ref<DialogBooster>(&dialog);
    dialog.unlockDialog = qe::Ref<DialogUnlockBooster>(&DialogUnlockBooster::Build(canvas));
    dialog.unlockDialog->screen = qe::Ref<DialogBooster>(&dialog);
    return dialog;
}

void DialogBooster::ShowDialog() {
    MapDialog::ShowDialog();
    // Slots are made once and kept for later showings. If the player data was not there, the list
    // is still empty and the next showing tries again.
    if (slots.empty()) LoadSlots();
    Refresh();
    StartRoutine(SetBoosterOnceTime());
}

void DialogBooster::LoadSlots() {
    if (!ConnectData::HasInstance()) return;
    const auto& table = ConnectData::Instance()->TblBoosters;
    for (size_t i = 0; i < table.size(); ++i) {
        qe::SceneObject* object =
            qe::Resources::CreateFromTemplate(BoosterDefinition::kTemplate, GetWorld(), slotHost.Get());
        auto* slot = object ? object->Get<BoosterDefinition>() : nullptr;
        // A booster whose template cannot be made is skipped, but its cell stays blank, because
        // positions follow the table index and not the number of slots made.
        if (!slot) continue;
        // Fills row by row: index 4 gives column 1 and row 1, placed at x = 10 + 205 = 215 and y =
        // -10 - 205 = -215.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        object->Get<qe::UiRect>()->Anchor(
            {0, 1}, {10 + kCell * static_cast<float>(col), -10 - kCell * static_cast<float>(row)}, {190, 190});
        // Set before LoadContent, so the slot already knows its screen when its content is loaded.
        slot->screen = qe::Ref<DialogBooster>(this);
        slot->LoadContent(table[i].Id, table[i].LevelUnlock);
        slots.emplace_back(slot);
    }
}

void DialogBooster::Refresh() {
    for (auto& slot : slots)
        if (slot) slot->UpdateValue();
    if (ConnectData::HasInstance())
        if (qe::UiText* t = txtGold.Get()) t->text = std::to_string(ConnectData::Instance()->MyItem.Gold);
}

// The buy dialog takes its booster from the stored "BoosterClick" when it is enabled, so that id
// must be written before this call.
void DialogBooster::OpenBuy() {
    if (DialogBuyBooster* dialog = buyDialog.Get()) dialog->ShowDialog();
}

void DialogBooster::OpenUnlock() {
    if (DialogUnlockBooster* dialog = unlockDialog.Get()) dialog->ShowDialog();
}

qe::Routine DialogBooster::SetBoosterOnceTime() {
    co_await qe::WaitRealtime(1);
    GrantOnce();
    // The first refresh in ShowDialog ran before the grant, so the slots need another to show the
    // new stock.
    Refresh();
}

// Gives each due booster its pack once, with a Store flag per booster id as the memory. Calling it
// again is harmless for boosters already marked.
void DialogBooster::GrantOnce() {
    if (!ConnectData::HasInstance()) return;
    ConnectData& data = *ConnectData::Instance();
    const int last = qe::Store::GetInt(UtilsLocal::LEVELLAST);
    for (const Booster& booster : data.TblBoosters) {
        // Ids 1 to 3 get no one-time pack.
        if (booster.Id <= 3) continue;
        const std::string key = UtilsLocal::Key(UtilsLocal::UNLOCK_BOOSTER10, booster.Id);
        // The pack comes due two levels past the unlock level: for LevelUnlock 5 the stored last
        // level must be at least 7, since 5 < 7 - 1 holds and 5 < 6 - 1 does not.
        if (booster.LevelUnlock < last - 1 && qe::Store::GetInt(key) == 0) {
            data.UpdateBooster(booster.Id, kOnceGrant, 0);
            // Without this mark the pack would be granted again on each showing.
            qe::Store::SetInt(key, 1);
        }
    }
}
