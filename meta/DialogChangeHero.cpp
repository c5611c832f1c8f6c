/*
 * Lists the unlocked heroes as a centred row of cards to choose from. The list is rebuilt from
 * ConnectData on each showing, so heroes unlocked since the last one appear. The dialog owns the
 * cards in its list and destroys them before making new ones.
 */
#include "meta/DialogChangeHero.h"

#include "core/ConnectData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRect.h"
#include "meta/ItemSelectHero.h"

DialogChangeHero& DialogChangeHero::Build(qe::SceneObject& canvas) {
    PopupFrameParts parts = MapDialog::Frame(canvas, "DialogChangeHero", "CHOOSE YOUR HERO", {1500, 700});
    DialogChangeHero& dialog = parts.root->GetTransform().Parent()->Owner().Add<DialogChangeHero>();
    dialog.Attach(parts);
    qe::SceneObject& host = qe::UiFactory::Element(*parts.content, "Heroes", {0.5f, 0.5f}, {0, 0}, {1400, 420});
    dialog.itemHost = qe::Ref<qe::SceneObject>(&host);
    return dialog;
}

void DialogChangeHero::ShowDialog() {
    MapDialog::ShowDialog();
    LoadList();
}

void DialogChangeHero::LoadList() {
    for (auto& item : items)
        if (item) {
            item->Owner().SetLive(false);
            item->Owner().Destroy();
        }
    items.clear();
    // Checked after the clearing, so without player data the dialog is empty rather than showing
    // old cards.
    if (!ConnectData::HasInstance()) return;
    std::vector<int> ids;
    for (const CharacterDetail& hero : ConnectData::Instance()->TblInfoHero)
        if (hero.IsUnlock == 1) ids.push_back(hero.IdHero);
    // Centres the row for any count: three heroes start at -178 * 2 * 0.5 = -178 and stand at
    // -178, 0 and 178. The size becomes a float before 1 is taken off, so an empty list does not
    // wrap around as an unsigned number would.
    const float step = 178, first = -step * (static_cast<float>(ids.size()) - 1) * 0.5f;
    for (size_t i = 0; i < ids.size(); ++i) {
        qe::SceneObject* object =
            qe::Resources::CreateFromTemplate(ItemSelectHero::kTemplate, GetWorld(), itemHost.Get());
        auto* item = object ? object->Get<ItemSelectHero>() : nullptr;
        if (!item) continue;
        object->Get<qe::UiRect>()->Anchor({0.5f, 0.5f}, {first + step * static_cast<float>(i), 0}, {170, 380});
        item->SetContent(ids[i]);
        items.emplace_back(item);
    }
}
