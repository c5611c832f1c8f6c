/*
 * Writes the player's gem count as text; without a DataManager the label stays unchanged.
 */
#include "meta/UIGem.h"

#include <string>

#include "core/DataManager.h"
#include "engine/ui/UiText.h"

void UIGem::Show() {
    if (qe::UiText* text = txtGem.Get(); text && DataManager::HasInstance())
        text->text = std::to_string(DataManager::Instance()->playerData.gem);
}
