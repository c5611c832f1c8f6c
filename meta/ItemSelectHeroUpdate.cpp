/*
 * Builds a roster tile and keeps its level, lock and selection marks in step with ConnectData.
 * SetContent binds the tile to a hero, and a tap only raises an event with the tile's id. The
 * tiles answer that event themselves: the tapped one, if unlocked, stores the selection, and the
 * others drop their marks. Unlock and upgrade events arrive the same way through Relay, so the
 * tiles need no reference to each other.
 */
#include "meta/ItemSelectHeroUpdate.h"

#include <string>

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/MapGlyph.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

const CharacterDetail* Entry(int id) {
    // Hero ids count from 1, so hero 3 is heroes[2]. An id outside the table, or no ConnectData,
    // gives null, which callers treat as locked.
    if (!ConnectData::HasInstance()) return nullptr;
    const auto& heroes = ConnectData::Instance()->TblInfoHero;
    return id >= 1 && static_cast<size_t>(id) <= heroes.size() ? &heroes[static_cast<size_t>(id - 1)] : nullptr;
}

}  // namespace

void ItemSelectHeroUpdate::Build(qe::SceneObject& root) {
    if (!root.Get<qe::UiRect>()) root.Add<qe::UiRect>().sizeExtra = {150, 150};
    qe::UiImage& back = root.Add<qe::UiImage>();
    back.color = Color::FromBytes(120, 136, 214);
    back.gradientBottom = Color::FromBytes(70, 82, 160);
    back.cornerRadius = 24;
    back.outlineColor = Color::FromBytes(255, 255, 255, 90);
    back.outlineWidth = 4;
    qe::UiButton& button = root.Add<qe::UiButton>();
    // The button sits on the root and uses the background as its graphic, so the whole tile is the
    // tap target.
    button.targetGraphic = qe::Ref<qe::UiGraphic>(&back);
    ItemSelectHeroUpdate& item = root.Add<ItemSelectHeroUpdate>();
    qe::SceneObject& frame = UiFactory::Element(root, "Frame", {0.5f, 0.5f}, {0, 0}, {150, 150});
    frame.Add<MapGlyph>(MapGlyph::Shape::Frame).color = Theme::kGold;
    item.frame = qe::Ref<qe::SceneObject>(&frame);
    qe::SceneObject& face = UiFactory::Element(root, "Portrait", {0.5f, 0}, {0, 10}, {110, 124});
    item.portrait = qe::Ref<HeroPreview>(&face.Add<HeroPreview>());
    qe::UiText& level = MetaUi::Value(root, "txtLevel", "", Theme::kCaption, {0, 1}, {8, -4}, {60, 40});
    item.txtLevel = qe::Ref<qe::UiText>(&level);
    qe::SceneObject& tick = UiFactory::Element(root, "IconCheck", {1, 0}, {-6, 6}, {50, 50});
    qe::UiImage& disc = tick.Add<qe::UiImage>();
    disc.color = Color::FromBytes(60, 200, 90);
    disc.cornerRadius = 25;
    disc.takesPointer = false;
    UiFactory::Element(tick, "Check", {0.5f, 0.5f}, {0, 0}, {36, 36}).Add<qe::UiIcon>(qe::UiIcon::Shape::Check);
    item.iconCheck = qe::Ref<qe::SceneObject>(&tick);
    qe::SceneObject& lock = MetaUi::Glyph(root, "IconLock", MapGlyph::Shape::Lock, {1, 0}, {-4, 4}, 60);
    item.iconLock = qe::Ref<qe::SceneObject>(&lock);
    button.onClick.Add(&item, &ItemSelectHeroUpdate::OnClick);
}

void ItemSelectHeroUpdate::OnEnable() {
    Relay::dlgOnClickHeroSelect.Add(this, &ItemSelectHeroUpdate::UpdateSelected);
    Relay::dlgOnUnlockNewHero.Add(this, &ItemSelectHeroUpdate::UnlockHero);
    Relay::dlgUpdateHero.Add(this, &ItemSelectHeroUpdate::UpdateHero);
}

void ItemSelectHeroUpdate::OnDisable() {
    Relay::dlgOnClickHeroSelect.Remove(this, &ItemSelectHeroUpdate::UpdateSelected);
    Relay::dlgOnUnlockNewHero.Remove(this, &ItemSelectHeroUpdate::UnlockHero);
    Relay::dlgUpdateHero.Remove(this, &ItemSelectHeroUpdate::UpdateHero);
}

bool ItemSelectHeroUpdate::IsUnlocked() const {
    const CharacterDetail* hero = Entry(id);
    return hero && hero->IsUnlock == 1;
}

void ItemSelectHeroUpdate::SetContent(int idHero) {
    // Redraw looks everything up by id, so this comes first.
    id = idHero;
    Owner().SetName("Hero" + std::to_string(idHero));
    if (HeroPreview* face = portrait.Get()) {
        face->SetSkeleton(HeroSkeleton::PathFor(idHero));
        face->Play("Idle", true);
    }
    Redraw();
}

// Reads the table and the selection afresh and sets the marks from them. Tick and frame need the
// hero both unlocked and selected, so a locked hero stored as the selection shows just its lock
// and a darkened portrait.
void ItemSelectHeroUpdate::Redraw() {
    const bool unlocked = IsUnlocked();
    const bool selected = ConnectData::HasInstance() && ConnectData::Instance()->MyItem.HeroSelect == id;
    const CharacterDetail* hero = Entry(id);
    if (qe::UiText* level = txtLevel.Get()) level->text = unlocked && hero ? std::to_string(hero->LevelHero) : "";
    if (qe::SceneObject* tick = iconCheck.Get()) tick->SetLive(unlocked && selected);
    if (qe::SceneObject* frameObject = frame.Get()) frameObject->SetLive(unlocked && selected);
    if (qe::SceneObject* lock = iconLock.Get()) lock->SetLive(!unlocked);
    if (HeroPreview* face = portrait.Get()) face->color = unlocked ? Color::White() : Color::FromBytes(90, 90, 120);
}

void ItemSelectHeroUpdate::OnClick() { Relay::OnClickSelectHeroUpdate(id); }

// Needs a live ConnectData; UpdateSelected comes here only after IsUnlocked has found an entry,
// which implies one. HeroSelect is written before Redraw, since the tick depends on it.
void ItemSelectHeroUpdate::Select() {
    ConnectData& data = *ConnectData::Instance();
    data.MyItem.HeroSelect = id;
    data.SaveHeroSelect();
    Redraw();
}

// Runs on each enabled tile for one tap. With hero 2 selected, tapping unlocked 3 makes tile 3
// select itself and tile 2 drop its tick. Tapping locked 5 changes nothing: tile 5 returns at the
// first test and tile 2 keeps its tick.
void ItemSelectHeroUpdate::UpdateSelected(int idHero) {
    if (!IsUnlocked()) return;
    if (idHero == id) {
        Select();
        return;
    }
    // A locked hero is only shown, not selected: the selected one keeps its tick.
    const CharacterDetail* tapped = Entry(idHero);
    if (tapped && tapped->IsUnlock == 1) HideTick();
}

// The hero's IsUnlock must already be 1 when this event is raised, because the Redraw inside
// Select reads it to choose between tick and lock.
void ItemSelectHeroUpdate::UnlockHero(int idHero) {
    // A hero just bought becomes the selection; the others let go of it.
    if (idHero == id)
        Select();
    else
        HideTick();
}

// Hides the marks directly instead of calling Redraw: this tile may hear the event before the new
// one has run Select, and HeroSelect would then still name this tile.
void ItemSelectHeroUpdate::HideTick() {
    if (qe::SceneObject* tick = iconCheck.Get()) tick->SetLive(false);
    if (qe::SceneObject* frameObject = frame.Get()) frameObject->SetLive(false);
}

// Called after an upgrade; Redraw picks up the new LevelHero from the table.
void ItemSelectHeroUpdate::UpdateHero(int idHero) {
    if (idHero == id) Redraw();
}
