/*
 * Builds and runs the popup that puts one arena hero into play. GetContent takes a hero id, fills
 * the title and the preview from it and shows the dialog. The EQUIP button then works on the
 * stored idHero, so GetContent has to come first; before it the id is 0.
 */
#include "meta/DialogEquippedCharacter.h"

#include "core/ConnectData.h"
#include "core/DelegateManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/HeroPreview.h"
#include "meta/HeroSkeleton.h"

using qe::UiFactory;
namespace Theme = qe::UiTheme;

DialogEquippedCharacter& DialogEquippedCharacter::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogEquippedCharacter", "EQUIP", {820, 620});
    DialogEquippedCharacter& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogEquippedCharacter>();
    dialog.Attach(parts);
    dialog.txtName = qe::Ref<qe::UiText>(parts.title);
    qe::SceneObject& face = UiFactory::Element(*parts.content, "Preview", {0.5f, 1}, {0, -10}, {240, 280});
    dialog.preview = qe::Ref<HeroPreview>(&face.Add<HeroPreview>());
    UiFactory::Button(*parts.content, "ButtonEquipHero", "EQUIP", {0.5f, 0}, {0, 24}, {340, 120}, Theme::kSuccess)
        .onClick.Add(&dialog, &DialogEquippedCharacter::OnClickEquip);
    return dialog;
}

// The id counts from 1 and the table from 0, so id 3 reads heroes[2]. An id outside the table
// leaves the title as it was, but the preview is still set and the dialog still opens.
void DialogEquippedCharacter::GetContent(int id) {
    idHero = id;
    if (ConnectData::HasInstance()) {
        const auto& heroes = ConnectData::Instance()->TblInfoHero;
        if (id >= 1 && static_cast<size_t>(id) <= heroes.size())
            if (qe::UiText* t = txtName.Get()) t->text = heroes[static_cast<size_t>(id - 1)].NameExtends;
    }
    if (HeroPreview* p = preview.Get()) {
        p->SetSkeleton(HeroSkeleton::PathFor(id));
        p->Play("Idle", true);
    }
    ShowDialog();
}

void DialogEquippedCharacter::OnClickEquip() {
    // Listeners are called before HeroSelect changes, and also when there is no ConnectData to
    // save to.
    DelegateManager::Instance()->EquippedCharacterSuccessed(idHero);
    // Equipping takes the hero into play, as selecting it in the roster does.
    if (ConnectData::HasInstance()) {
        ConnectData& data = *ConnectData::Instance();
        data.MyItem.HeroSelect = idHero;
        data.SaveHeroSelect();
    }
    ExitDialog();
}
