/*
 * Builds a hero card and keeps its button and colours in step with the stored hero selection.
 * Build creates the parts and wires the click, SetContent then ties the card to a hero, and
 * UpdateState repaints it whenever the equip event arrives. A click writes the selection to
 * ConnectData, saves it and passes it on through Relay; it does not repaint the card directly.
 */
#include "meta/ItemSelectHero.h"

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/DialogChangeHero.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"
#include "meta/MetaUi.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

void ItemSelectHero::Build(qe::SceneObject& root) {
    // A rect that the root already has keeps its size; the default is only for a bare root.
    if (!root.Get<qe::UiRect>()) root.Add<qe::UiRect>().sizeExtra = {170, 380};
    qe::UiImage& back = root.Add<qe::UiImage>();
    back.cornerRadius = 26;
    back.outlineColor = Color::FromBytes(255, 255, 255, 90);
    back.outlineWidth = 4;
    back.takesPointer = false;
    ItemSelectHero& item = root.Add<ItemSelectHero>();
    item.background = qe::Ref<qe::UiImage>(&back);
    qe::SceneObject& face = UiFactory::Element(root, "Portrait", {0.5f, 1}, {0, -56}, {150, 190});
    item.portrait = qe::Ref<HeroPreview>(&face.Add<HeroPreview>());
    qe::UiText& name = MetaUi::Value(root, "txtName", "", Theme::kCaption, {0.5f, 1}, {0, -10}, {166, 44});
    item.txtName = qe::Ref<qe::UiText>(&name);
    qe::UiButton& change = UiFactory::Button(root, "ButtonChange", "", {0.5f, 0}, {0, 18}, {150, 88}, Theme::kPrimary);
    MetaUi::ClearShadows(change.Owner());
    // The button's own graphic is kept so UpdateState can recolour it; the cast gives null if that
    // graphic is not a UiImage, and the recolouring is then skipped.
    item.buttonImage = qe::Ref<qe::UiImage>(dynamic_cast<qe::UiImage*>(change.targetGraphic.Get()));
    qe::UiText& label =
        MetaUi::Value(change.Owner(), "Label", "", Theme::kCaption + 2, {0.5f, 0.5f}, {0, 6}, {144, 70});
    item.txtButton = qe::Ref<qe::UiText>(&label);
    change.onClick.Add(&item, &ItemSelectHero::OnClickChange);
}

void ItemSelectHero::OnEnable() { Relay::dlgOnClickEquipHero.Add(this, &ItemSelectHero::UpdateState); }

void ItemSelectHero::OnDisable() { Relay::dlgOnClickEquipHero.Remove(this, &ItemSelectHero::UpdateState); }

// The id has to be set before UpdateState runs, which compares it with the selection. An id
// outside the hero table leaves the name as it was, and PathFor supplies the portrait.
void ItemSelectHero::SetContent(int idHero) {
    id = idHero;
    Owner().SetName("ChangeHero" + std::to_string(idHero));
    if (ConnectData::HasInstance()) {
        const auto& heroes = ConnectData::Instance()->TblInfoHero;
        if (idHero >= 1 && static_cast<size_t>(idHero) <= heroes.size())
            if (qe::UiText* t = txtName.Get()) t->text = heroes[static_cast<size_t>(idHero - 1)].Name;
    }
    if (HeroPreview* p = portrait.Get()) {
        p->SetSkeleton(HeroSkeleton::PathFor(idHero));
        p->Play("Idle", true);
    }
    UpdateState(idHero);
}

// The argument is ignored: a card compares its own id with HeroSelect, so one event can switch the
// old card to "Change" and the new one to "Using".
void ItemSelectHero::UpdateState(int) {
    const bool using_ = ConnectData::HasInstance() && ConnectData::Instance()->MyItem.HeroSelect == id;
    if (qe::UiText* t = txtButton.Get()) {
        t->text = using_ ? "Using" : "Change";
        t->color = using_ ? Color::White() : Color::Black();
        t->outlineColor = using_ ? Theme::kTextRim : Color::Clear();
    }
    if (qe::UiImage* b = buttonImage.Get())
        b->color = using_ ? DialogChangeHero::MyColors[0] : DialogChangeHero::MyColors[1];
    if (qe::UiImage* b = background.Get()) b->color = using_ ? DialogChangeHero::MyColors[2] : Color::White();
}

void ItemSelectHero::OnClickChange() {
    if (!ConnectData::HasInstance()) return;
    ConnectData& data = *ConnectData::Instance();
    // Stored and saved before the relay call, so its listeners already read the new selection.
    data.MyItem.HeroSelect = id;
    data.SaveHeroSelect();
    Relay::OnClickSelectHeroArena(id);
}
