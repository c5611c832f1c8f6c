/*
 * Builds the map's area gates and keeps their lock, progress bar and tap in step with the player
 * record. On start a gate takes one of two paths: with isUnlockChapter set it runs the
 * UnlockChapter routine, otherwise StateRes and ShowHand set the display from res. The gates share
 * that record through DataManager, and the gate numbered res + 1 is the one that raises res,
 * clears the flag and saves.
 */
#include "meta/ResItemManager.h"

#include <string>

#include "core/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "level/PopupManager.h"
#include "meta/MapGlyph.h"
#include "meta/MapLayout.h"
#include "presentation/HudGlyph.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

PlayerData* Data() { return DataManager::HasInstance() ? &DataManager::Instance()->playerData : nullptr; }

// Hands the fill image and the count text to the area, since ShowProgress writes to them later.
// The track and the fill take no pointer, so they don't catch a tap meant for the gate.
qe::SceneObject& ProgressBar(qe::SceneObject& gate, ResItemManager& area) {
    qe::SceneObject& bar = UiFactory::Element(gate, "progressHand", {0.5f, 0}, {0, -70}, {250, 58});
    qe::UiImage& track = bar.Add<qe::UiImage>();
    track.color = Color::FromBytes(30, 24, 60, 220);
    // Half of the bar's 58 height, which makes the ends fully round.
    track.cornerRadius = 29;
    track.outlineColor = Color::White();
    track.outlineWidth = 4;
    track.takesPointer = false;
    qe::SceneObject& fill = UiFactory::Element(bar, "foregroundHand", {0.5f, 0.5f}, {14, 0}, {200, 34});
    qe::UiImage& front = fill.Add<qe::UiImage>();
    front.color = Color::FromBytes(255, 120, 120);
    front.gradientBottom = Color::FromBytes(214, 50, 70);
    front.mode = qe::UiImage::Mode::Filled;
    front.fillMode = qe::FillMode::Horizontal;
    front.takesPointer = false;
    area.foregroundHand = qe::Ref<qe::UiImage>(&front);
    UiFactory::Element(bar, "Hand", {0, 0.5f}, {-24, 2}, {74, 74}).Add<HudGlyph>(HudGlyph::Shape::Hand).color =
        Color::FromBytes(255, 92, 92);
    qe::UiText& count =
        UiFactory::Label(bar, "txtAmountHand", "0/10", Theme::kCaption + 4, {0.5f, 0.5f}, {14, 0}, {200, 50});
    count.weight = qe::FontWeight::Bold;
    count.outlineColor = Theme::kTextRim;
    area.txtAmountHand = qe::Ref<qe::UiText>(&count);
    return bar;
}

}  // namespace

// For res 1 to 5 this is the same as pieces >= 10 x res: with res 2, 19 pieces fail (19 > 19) and
// 20 pass. Outside that range nothing is due, whatever the count.
bool ResItemManager::UnlockDue(int res, int pieces) {
    return res >= 1 && res <= 5 && pieces > kPiecesPerArea * res - 1;
}

ResItemManager& ResItemManager::Build(qe::SceneObject& content, int id) {
    qe::SceneObject& gate =
        UiFactory::Element(content, "Area" + std::to_string(id), {0, 0.5f}, MapLayout::AreaPoint(id), {220, 220});
    gate.Get<qe::UiRect>()->pivot = {0.5f, 0.5f};
    ResItemManager& area = gate.Add<ResItemManager>();
    area.Id = id;
    qe::SceneObject& glow = UiFactory::Element(gate, "effectUnlock", {0.5f, 0.5f}, {0, 10}, {300, 300});
    qe::UiImage& halo = glow.Add<qe::UiImage>();
    halo.color = Color::FromBytes(255, 240, 160, 120);
    halo.cornerRadius = 150;
    halo.shadowColor = Color::FromBytes(255, 230, 120, 160);
    halo.shadowBlur = 40;
    halo.takesPointer = false;
    // Stays dark until UnlockChapter lights it on the gate being opened.
    glow.SetLive(false);
    area.effectUnlock = qe::Ref<qe::SceneObject>(&glow);
    qe::UiButton& tap = gate.Add<qe::UiButton>();
    qe::SceneObject& castle = UiFactory::Element(gate, "iconUnlock", {0.5f, 0.5f}, {0, 20}, {200, 200});
    castle.Add<MapGlyph>(MapGlyph::Shape::Castle);
    castle.Add<qe::UiImage>().color = Color::Clear();  // the tap area of the gate
    area.iconUnlock = qe::Ref<qe::SceneObject>(&castle);
    qe::UiText& name = UiFactory::Label(gate, "Name", "AREA " + std::to_string(id), Theme::kCaption + 2, {0.5f, 1},
                                        {0, 40}, {240, 44});
    name.weight = qe::FontWeight::Bold;
    name.outlineColor = Theme::kTextRim;
    qe::SceneObject& lock = UiFactory::Element(gate, "iconLock", {0.5f, 0.5f}, {0, 0}, {110, 110});
    lock.Add<MapGlyph>(MapGlyph::Shape::Lock);
    area.iconLock = qe::Ref<qe::SceneObject>(&lock);
    area.progressHand = qe::Ref<qe::SceneObject>(&ProgressBar(gate, area));
    tap.onClick.Add(&area, &ResItemManager::ShowPopupLevel);
    return area;
}

void ResItemManager::OnStart() {
    const PlayerData* data = Data();
    // A due unlock runs before any other lock display of the gates.
    if (data && data->isUnlockChapter) {
        StartRoutine(UnlockChapter());
        return;
    }
    StateRes();
    ShowHand();
}

// A gate is open when its number is at most res: with res 2, gates 1 and 2 lose the lock and gate
// 3 keeps it. Without a player record it counts as locked.
void ResItemManager::StateRes() {
    const PlayerData* data = Data();
    const bool open = data && data->res >= Id;
    if (qe::SceneObject* lock = iconLock.Get()) lock->SetLive(!open);
}

// The bar belongs to the newest open area alone, the one whose number equals res; a gate before or
// after it hides its bar.
void ResItemManager::ShowHand() {
    const PlayerData* data = Data();
    const bool current = data && data->res == Id;
    if (qe::SceneObject* bar = progressHand.Get()) bar->SetLive(current);
    if (current) ShowProgress();
}

void ResItemManager::ShowProgress() {
    const PlayerData* data = Data();
    const int count = data ? static_cast<int>(data->pieceHand.size()) : 0;
    if (qe::UiText* text = txtAmountHand.Get()) text->text = std::to_string(count) + "/10";
    if (qe::UiImage* fill = foregroundHand.Get()) fill->fillFraction = static_cast<float>(count) / 10.0f;
}

// Applies the same test as the lock in StateRes, so a tap on a locked gate does nothing.
void ResItemManager::ShowPopupLevel() {
    const PlayerData* data = Data();
    if (!data || data->res < Id) return;
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupLevel);
}

qe::Routine ResItemManager::UnlockChapter() {
    PlayerData* data = Data();
    if (!data || !data->isUnlockChapter) co_return;
    // With res 2, gate 3 plays the opening, gates from 4 up show their lock, and gates 1 and 2
    // drop the bar and refresh their lock.
    if (Id == data->res + 1) {
        if (qe::SceneObject* glow = effectUnlock.Get()) {
            glow->SetLive(true);
            glow->GetTransform().scale = {0.8f, 0.8f, 1};
            // Six passes of 0.5 s add up to 3 s, the length of kUnlockSeconds.
            qe::Tweens::Scale(*glow, {1.15f, 1.15f, 1}, 0.5f)
                .WithEase(qe::Ease::InOutQuad)
                .Loop(6, qe::LoopMode::PingPong);
        }
        co_await qe::Wait(kUnlockSeconds);
        // Fetched again because DataManager may have gone during the wait, which would leave the
        // earlier pointer dangling.
        data = Data();
        if (!data) co_return;
        if (qe::SceneObject* lock = iconLock.Get()) lock->SetLive(false);
        if (qe::SceneObject* bar = progressHand.Get()) bar->SetLive(true);
        ShowProgress();
        // The record stays unchanged until the wait is over, so an opening cut short is still due,
        // and gates that start meanwhile compare themselves with the old res.
        data->res += 1;
        // The flag goes before the save: a saved record still marked due would open one more area on the
        // next visit.
        data->isUnlockChapter = false;
        DataManager::Instance()->SavePlayerData();
        if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupLevel);
        // Uses up the win, which WorldMapManager::AfterUncover would otherwise answer with the
        // same popup.
        DataManager::isWin = false;
        if (qe::SceneObject* glow = effectUnlock.Get()) glow->SetLive(false);
    } else if (Id > data->res + 1) {
        if (qe::SceneObject* lock = iconLock.Get()) lock->SetLive(true);
        if (qe::SceneObject* bar = progressHand.Get()) bar->SetLive(false);
    } else {
        if (qe::SceneObject* bar = progressHand.Get()) bar->SetLive(false);
        StateRes();
    }
}
