/*
 * Builds one booster button and runs its states. UpdateValue copies the owned count from the
 * profile, and UpdateUi turns unlock level, count and current state into icon, text and colour. A
 * click selects nothing by itself: OnClickBooster passes the id to Relay, and BoosterCallback,
 * subscribed to dlgOnClickEquip while the slot is enabled, sets or clears the selection. Slots
 * compare the id received with their own, so one marks itself while the others reset. The choice
 * is kept in the profile's BoosterSelect, where 0 means none.
 */
#include "meta/BoosterDefinition.h"

#include <cstring>

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/DialogBooster.h"
#include "meta/MapGlyph.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

// Null while there is no ConnectData, so callers check it. The pointer leads into ConnectData's
// own MyItem, so writing through it changes the shared profile.
MyProfile* Profile() { return ConnectData::HasInstance() ? &ConnectData::Instance()->MyItem : nullptr; }

}  // namespace

void BoosterDefinition::Build(qe::SceneObject& root) {
    // A root that already has a rect keeps its size.
    if (!root.Get<qe::UiRect>()) root.Add<qe::UiRect>().sizeExtra = {190, 190};
    qe::UiImage& back = root.Add<qe::UiImage>();
    back.color = Color::White();
    back.cornerRadius = 28;
    back.shadowColor = Theme::kShadow;
    back.shadowOffset = {0, -6};
    qe::SceneObject& face = UiFactory::Element(root, "Face", {0.5f, 0.5f}, {0, 0}, {174, 174});
    qe::UiImage& inner = face.Add<qe::UiImage>();
    inner.color = Color::FromBytes(92, 104, 190);
    inner.gradientBottom = Color::FromBytes(56, 64, 140);
    inner.cornerRadius = 22;
    // The face covers most of the back, which is the button's target graphic, so it must not take
    // the pointer itself.
    inner.takesPointer = false;
    qe::UiButton& button = root.Add<qe::UiButton>();
    button.targetGraphic = qe::Ref<qe::UiGraphic>(&back);
    BoosterDefinition& slot = root.Add<BoosterDefinition>();
    slot._bgBoosterImage = qe::Ref<qe::UiImage>(&back);
    slot.BoosterImage = qe::Ref<MapGlyph>(
        MetaUi::Glyph(face, "BoosterImage", MapGlyph::Shape::Plus, {0.5f, 0.5f}, {0, 10}, 120).Get<MapGlyph>());
    slot.BgStateImage = qe::Ref<MapGlyph>(
        MetaUi::Glyph(root, "BgStateImage", MapGlyph::Shape::Info, {1, 1}, {14, 14}, 64).Get<MapGlyph>());
    qe::UiText& count = MetaUi::Value(face, "NumValueText", "", Theme::kBody, {1, 0}, {-10, 4}, {120, 50});
    count.align = qe::TextAlign::Right;
    slot.NumValueText = qe::Ref<qe::UiText>(&count);
    qe::UiText& level = MetaUi::Value(face, "txtLevel", "", Theme::kCaption, {0.5f, 0}, {0, 6}, {170, 40});
    level.color = Theme::kGold;
    slot.txtLevel = qe::Ref<qe::UiText>(&level);
    button.onClick.Add(&slot, &BoosterDefinition::OnClickBooster);
}

void BoosterDefinition::OnCreate() {
    // Creating a slot clears the stored choice, so no booster counts as selected before a tap.
    if (MyProfile* profile = Profile()) profile->BoosterSelect = 0;
}

void BoosterDefinition::OnEnable() { Relay::dlgOnClickEquip.Add(this, &BoosterDefinition::BoosterCallback); }

void BoosterDefinition::OnDisable() { Relay::dlgOnClickEquip.Remove(this, &BoosterDefinition::BoosterCallback); }

// Both values are stored before UpdateValue, because the count is looked up by id and the lock is
// judged by level.
void BoosterDefinition::LoadContent(int idBooster, int levelUnlock) {
    _idBooster = idBooster;
    _levelUnlock = levelUnlock;
    Owner().SetName("Booster" + std::to_string(idBooster));
    if (MapGlyph* icon = BoosterImage.Get()) icon->shape = MapGlyph::BoosterShape(idBooster);
    UpdateValue();
}

void BoosterDefinition::SetStateIcon(const char* name) {
    stateIcon = name;
    MapGlyph* icon = BgStateImage.Get();
    if (!icon) return;
    // A name that matches none of these keeps the last shape and is drawn white.
    if (std::strcmp(name, "IconLock") == 0) icon->shape = MapGlyph::Shape::Lock;
    if (std::strcmp(name, "IconAdd") == 0) icon->shape = MapGlyph::Shape::Plus;
    if (std::strcmp(name, "IconInfo") == 0) icon->shape = MapGlyph::Shape::Info;
    if (std::strcmp(name, "IconCheck") == 0) icon->shape = MapGlyph::Shape::Check;
    // The plus is drawn white: it sits on a green disc of its own.
    icon->color = std::strcmp(name, "IconAdd") == 0 ? Color::FromBytes(60, 200, 90) : Color::White();
}

// When the profile or this booster's count is missing, _numValue keeps its last value and the look
// is still refreshed.
void BoosterDefinition::UpdateValue() {
    if (const MyProfile* profile = Profile())
        if (const int* count = profile->BoosterCount(_idBooster)) _numValue = *count;
    UpdateUi();
}

void BoosterDefinition::UpdateUi() {
    qe::UiText* count = NumValueText.Get();
    qe::UiText* level = txtLevel.Get();
    // With an unlock level of 5, a stored level of 4 is locked and 5 is open.
    const bool locked = qe::Store::GetInt(UtilsLocal::LEVELLAST) < _levelUnlock;
    if (level) level->text = locked ? UtilsLocal::Key("Level ", _levelUnlock) : std::string();
    if (MapGlyph* icon = BoosterImage.Get()) icon->color = locked ? Color::FromBytes(110, 110, 140) : Color::White();
    // The lock is tested before the count, so a stocked booster below its level still shows the
    // lock.
    if (locked) {
        _stateBooster = StateBooster::Lock;
        SetStateIcon("IconLock");
        if (count) count->text.clear();
    } else if (_numValue == 0) {
        _stateBooster = StateBooster::NotAvailable;
        SetStateIcon("IconAdd");
        if (count) count->text.clear();
    } else if (_stateBooster != StateBooster::Selecteed) {
        // A selected slot with stock skips this branch; otherwise a refresh would turn its check
        // mark back into the info icon.
        _stateBooster = StateBooster::Available;
        SetStateIcon("IconInfo");
        if (count) count->text = UtilsLocal::Key("x", _numValue);
    }
}

void BoosterDefinition::OnClickBooster() {
    MyProfile* profile = Profile();
    if (_stateBooster == StateBooster::NotAvailable) {
        qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, _idBooster);
        if (DialogBooster* host = screen.Get()) host->OpenBuy();
        if (profile) profile->BoosterSelect = 0;
        Relay::OnClickBooster(_idBooster);
    } else if (_stateBooster == StateBooster::Lock) {
        // A locked slot records its id and opens the dialog but sends nothing to Relay, and
        // BoosterSelect stays as it is.
        qe::Store::SetInt(UtilsLocal::BOOSTER_CLICK, _idBooster);
        if (DialogBooster* host = screen.Get()) host->OpenUnlock();
    } else {
        // A first and a second tap both come through here; BoosterCallback decides which of them
        // selects and which clears.
        Relay::OnClickBooster(_idBooster);
    }
}

void BoosterDefinition::BoosterCallback(int id) {
    // The count is read again first, because the test below depends on it and it may have changed
    // since the last refresh.
    UpdateValue();
    MyProfile* profile = Profile();
    if (id == _idBooster && _numValue > 0) {
        if (_stateBooster != StateBooster::Selecteed) {
            SetStateIcon("IconCheck");
            if (qe::UiImage* back = _bgBoosterImage.Get()) back->color = ColorSelect;
            _stateBooster = StateBooster::Selecteed;
            if (profile) profile->BoosterSelect = id;
            if (ConnectData::HasInstance()) ConnectData::Instance()->SaveUser();
            if (qe::UiText* count = NumValueText.Get()) count->text.clear();
            return;
        }
        // Only the slot that was already selected writes 0. If the others did so too, one called
        // after the newly chosen slot would wipe its choice.
        if (profile) profile->BoosterSelect = 0;
    }
    if (qe::UiImage* back = _bgBoosterImage.Get()) back->color = Color::White();
    // Reached by the slots not chosen and by a second tap on the selected one. The state must
    // leave Selecteed before the refresh, since UpdateUi would otherwise keep the check mark on a
    // stocked slot.
    _stateBooster = StateBooster::Nothing;
    UpdateValue();
}
