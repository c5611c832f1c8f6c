/*
 * Reads the heroes on sale from a JSON table into plain text records and turns two of their fields
 * into numbers on demand.
 */
#include "meta/CharacterItem.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "core/TableFile.h"

namespace {

// Reads leading digits and stops at the first other character: "120x" gives 120. Empty text, text
// without a leading number or an overflowing one leaves the initial 0.
int Number(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A missing key or a value that is not a string, such as a bare 120, gives empty text.
std::string Text(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

int CharacterItem::IdNumber() const { return Number(ID); }
int CharacterItem::PriceNumber() const { return Number(Price); }

std::vector<CharacterItem> CharacterItem::Load() {
    std::vector<CharacterItem> items;
    const auto file = TableFile::LoadObject("Json/DataShop");
    if (!file || !file->contains("character") || !(*file)["character"].is_array()) return items;
    for (const nlohmann::json& row : (*file)["character"]) {
        if (!row.is_object()) continue;
        items.push_back({Text(row, "id"), Text(row, "name"), Text(row, "nameextend"), Text(row, "icon"),
                         Text(row, "iconskill"), Text(row, "desskill"), Text(row, "typemoney"), Text(row, "price")});
    }
    return items;
}
