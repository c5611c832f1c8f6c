/*
 * Order sorts the hero ids held by ConnectData, and LoadHero replaces the old items with one new
 * item per id, laid out in a grid under this object.
 */
#include "meta/LoadHeroUi.h"

#include "core/ConnectData.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "meta/ItemSelectHeroUpdate.h"

std::vector<int> LoadHeroUi::Order(bool withLocked) {
    std::vector<int> ids;
    if (!ConnectData::HasInstance()) return ids;
    const ConnectData& data = *ConnectData::Instance();
    const int selected = data.MyItem.HeroSelect;
    for (const CharacterDetail& hero : data.TblInfoHero)
        if (hero.IdHero == selected && hero.IsUnlock == 1) ids.push_back(hero.IdHero);
    for (const CharacterDetail& hero : data.TblInfoHero)
        if (hero.IsUnlock == 1 && hero.IdHero != selected) ids.push_back(hero.IdHero);
    // A selected hero that is still locked gets no first place; it can appear only here, if its
    // PriceGoldArena is 0.
    if (withLocked)
        for (const CharacterDetail& hero : data.TblInfoHero)
            if (hero.IsUnlock != 1 && hero.PriceGoldArena == 0) ids.push_back(hero.IdHero);
    return ids;
}

void LoadHeroUi::OnStart() {
    _started = true;
    LoadHero();
}

// Does nothing until OnStart has run, so the first showing fills the list once, not twice.
void LoadHeroUi::OnEnable() {
    if (_started) LoadHero();
}

void LoadHeroUi::LoadHero() {
    for (auto& item : items)
        if (item) {
            item->Owner().SetLive(false);
            item->Owner().Destroy();
        }
    items.clear();
    const std::vector<int> ids = Order(IsLoadHeroLock);
    for (size_t i = 0; i < ids.size(); ++i) {
        qe::SceneObject* object =
            qe::Resources::CreateFromTemplate(ItemSelectHeroUpdate::kTemplate, GetWorld(), &Owner());
        auto* item = object ? object->Get<ItemSelectHeroUpdate>() : nullptr;
        // A failed item is skipped, but its cell stays empty because the position comes from i.
        if (!item) continue;
        qe::UiRect& rect = *object->Get<qe::UiRect>();
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        // With i = 4 the cell is column 1, row 1, so x = 18 + 170 = 188 and y = -70 - 165 = -235.
        rect.Anchor({0, 1}, {18 + kCell * static_cast<float>(col), -70 - (kCell - 5) * static_cast<float>(row)},
                    {150, 150});
        item->SetContent(ids[i]);
        items.emplace_back(item);
    }
}
