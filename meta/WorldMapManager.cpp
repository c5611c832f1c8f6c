/*
 * Assembles the world map scene and runs it: the scrolling map, the HUD, the dialogs and the popup
 * host. Build registers the templates and creates the objects; OnStart then syncs the stored
 * level, centres the map and plays the uncover transition, after which AfterUncover may offer the
 * next level. While the map runs, dialogs report to DialogShown and DialogClosed, and the list
 * these keep tells Back which dialog gets the key.
 */
#include "meta/WorldMapManager.h"

#include <algorithm>
#include <string>

#include "core/ConnectData.h"
#include "core/DataManager.h"
#include "core/StartUp.h"
#include "core/UtilsLocal.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/input/BackKey.h"
#include "engine/input/InputQuery.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OrthoCamera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "kit/LoadingSceneManager.h"
#include "level/LoadingSceneRandom.h"
#include "level/ManagerClickDialog.h"
#include "level/PopupInit.h"
#include "level/PopupManager.h"
#include "level/Toast.h"
#include "meta/BoosterDefinition.h"
#include "meta/ButtonHeroNotif.h"
#include "meta/DialogBuyBooster.h"
#include "meta/DialogFeature.h"
#include "meta/ItemSelectHero.h"
#include "meta/ItemSelectHeroUpdate.h"
#include "meta/LevelUI.h"
#include "meta/MapArt.h"
#include "meta/MapDialog.h"
#include "meta/MapHud.h"
#include "meta/MapLayout.h"
#include "meta/MapScroller.h"
#include "meta/PopupBoosters.h"
#include "meta/PopupComingSoon.h"
#include "meta/PopupLevel.h"
#include "meta/ResItemManager.h"
#include "services/AdsManager.h"

namespace {

PlayerData* Data() { return DataManager::HasInstance() ? &DataManager::Instance()->playerData : nullptr; }

// The masked view fills its canvas and clips a wider content strip that scrolls sideways only.
// Areas and levels are children of the strip, so they move with it.
MapScroller& BuildMapView(qe::SceneObject& ui) {
    qe::SceneObject& view = qe::UiFactory::Element(ui, "MapView", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    view.Get<qe::UiRect>()->FillParent();
    view.Add<qe::UiMask>();
    view.Add<qe::UiImage>().color = qe::Color::FromBytes(36, 112, 200);
    qe::SceneObject& content = view.GetWorld().CreateObject("Content", &view);
    qe::UiRect& rect = content.Add<qe::UiRect>();
    rect.anchorLow = {0, 0};
    // Anchored to the left edge and stretched from bottom to top: the strip takes its height from
    // the view, and only its width, kContentWidth, is fixed.
    rect.anchorHigh = {0, 1};
    rect.pivot = {0, 0.5f};
    rect.sizeExtra = {MapLayout::kContentWidth, 0};
    content.Add<MapArt>();
    qe::UiScrollView& scroll = view.Add<qe::UiScrollView>();
    scroll.content = qe::Ref<qe::UiRect>(&rect);
    scroll.horizontal = true;
    scroll.vertical = false;
    // Ids start at 1 for areas and levels, as in the player record: a new gate compares its id
    // with res.
    for (int id = 1; id <= MapLayout::kAreas; ++id) ResItemManager::Build(content, id);
    for (int id = 1; id <= MapLayout::kLevels; ++id) LevelUI::Build(content, id);
    MapScroller& scroller = view.Add<MapScroller>();
    scroller.view = qe::Ref<qe::UiScrollView>(&scroll);
    scroller.content = qe::Ref<qe::UiRect>(&rect);
    return scroller;
}

}  // namespace

void WorldMapManager::Build(qe::World& world) {
    // Started straight on the map (a test, a screenshot), the profile and tables are loaded here.
    if (!ConnectData::HasInstance() || !DataManager::HasInstance()) StartUp::CreateProcessObjects(world);
    // Comes before the scene's objects so that a template asked for by path is already there.
    RegisterTemplates();
    qe::SceneObject& camera = world.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    // Half of 10.8 units, which is a hundredth of the 1080 height the map view is laid out at.
    camera.Add<qe::OrthoCamera>().halfHeight = 5.4f;
    qe::SceneObject& ui = qe::UiFactory::Canvas(world, "MapCanvas", 0).Owner();
    WorldMapManager& map = ui.Add<WorldMapManager>();
    map.scroller = qe::Ref<MapScroller>(&BuildMapView(ui));
    qe::SceneObject& dialogs = qe::UiFactory::Canvas(world, "DialogCanvas", kDialogSortingOrder).Owner();
    MapHud::Build(ui, map, DialogFeature::Build(dialogs));
    MapHud::BuildDialogs(dialogs, map);
    PopupManager::Create(world);
    Toast::Create(world);
    LoadingSceneRandom::Create(world);
}

void WorldMapManager::RegisterTemplates() {
    // Build runs again on each visit to the map, so a path that already has a template is skipped.
    auto add = [](const char* path, void (*build)(qe::SceneObject&)) {
        if (!qe::Resources::HasTemplate(path)) qe::Resources::RegisterTemplate(path, build);
    };
    add("Popup/PopupLevel", PopupLevel::Build);
    add("Popup/PopupBooster", PopupBoosters::Build);
    add("Popup/PopupShop", PopupComingSoon::Build);
    add(ItemSelectHeroUpdate::kTemplate, ItemSelectHeroUpdate::Build);
    add(BoosterDefinition::kTemplate, BoosterDefinition::Build);
    add(ItemBuyBooster::kTemplate, ItemBuyBooster::Build);
    add(ItemSelectHero::kTemplate, ItemSelectHero::Build);
}

void WorldMapManager::OnCreate() {
    Claim(this);
    if (auto* input = GetWorld().GetSystem<qe::InputSystem>()) qe::BackKey::Bind(input->Bindings());
}

void WorldMapManager::OnStart() {
    PlayerData* data = Data();
    // The booster locks read "LevelLast"; it follows the progress the player sees on this map.
    if (data && qe::Store::GetInt(UtilsLocal::LEVELLAST) < data->level) {
        // The stored level only moves up here: 7 becomes 9 when the profile is at 9, while a
        // stored 9 stays when the profile is at 7.
        qe::Store::SetInt(UtilsLocal::LEVELLAST, data->level);
        if (ConnectData::HasInstance()) ConnectData::Instance()->MyItem.Level = data->level;
    }
    // Without a player record the map opens on level 1.
    if (MapScroller* s = scroller.Get()) s->CenterOn(MapLayout::LevelPoint(data ? data->level : 1).x);
    LoadingSceneRandom* transition = LoadingSceneRandom::Instance();
    if (transition)
        transition->ShowAnim(LoadingType::Out, [self = qe::Ref<WorldMapManager>(this)] {
            if (WorldMapManager* map = self.Get()) map->AfterUncover();
        });
    else
        AfterUncover();
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowBannerCondition();
}

// Offers the level popup once after a win, past level kPopupAfterWinLevel. It stands back while an
// area unlock is due, because ResItemManager::UnlockChapter spawns that popup itself when its
// animation ends. Clearing isWin keeps the next visit from offering it again.
void WorldMapManager::AfterUncover() {
    const PlayerData* data = Data();
    if (!data || data->level <= kPopupAfterWinLevel || !DataManager::isWin || data->isUnlockChapter) return;
    if (PopupManager* popups = PopupManager::Instance()) popups->SpawnPopup(PopupType::PopupLevel);
    DataManager::isWin = false;
}

void WorldMapManager::OpenHeroes() {
    if (MapDialog* dialog = heroDialog.Get()) dialog->ShowDialog();
}

void WorldMapManager::OpenBoosters() {
    if (MapDialog* dialog = boosterDialog.Get()) dialog->ShowDialog();
}

// Keeps the list in the order of showing, without duplicates: with A and B open, showing A again
// gives B, A. Entries whose dialog has been destroyed are dropped on the way.
void WorldMapManager::DialogShown(MapDialog& dialog) {
    std::erase_if(_open, [&](const auto& d) { return !d || d.Get() == &dialog; });
    _open.emplace_back(&dialog);
}

void WorldMapManager::DialogClosed(MapDialog& dialog) {
    std::erase_if(_open, [&](const auto& d) { return !d || d.Get() == &dialog; });
    // Purchases in a dialog may change what the hero button's badge says.
    for (ButtonHeroNotif* badge : GetWorld().FindAll<ButtonHeroNotif>()) badge->HandleNotif();
}

// Covers both kinds of window: the map's own dialogs and the popups of PopupManager, of which only
// those live in the scene tree count.
bool WorldMapManager::AnyDialogOpen() const {
    if (TopDialog()) return true;
    const PopupManager* popups = PopupManager::Instance();
    if (!popups) return false;
    return std::any_of(popups->ListPopup.begin(), popups->ListPopup.end(),
                       [](const auto& p) { return p && p->Owner().IsLiveInTree(); });
}

// Searches from the latest entry back and passes over dialogs that are listed but no longer shown.
MapDialog* WorldMapManager::TopDialog() const {
    for (auto it = _open.rbegin(); it != _open.rend(); ++it)
        if (MapDialog* d = it->Get(); d && d->IsShown()) return d;
    return nullptr;
}

void WorldMapManager::OnUpdate() {
    if (PopupManager::BackPressed(GetWorld())) Back();
}

void WorldMapManager::Back() {
    // The popup host closes the top popup (and any scene dialog) first; only a press it left free is the
    // map's: its own top dialog, then the way back to the title.
    if (!PopupManager::BackIsForScene(GetWorld())) return;
    if (MapDialog* dialog = TopDialog()) {
        // One press goes to one dialog, which decides how to react; the return keeps the same
        // press from also leaving the map.
        dialog->OnEscape();
        return;
    }
    // The press is dropped while countClick is anything but 0.
    if (ManagerClickDialog::countClick == 0) kit::LoadingSceneManager::LoadScene(UtilsLocal::SCENE_MENU);
}
