/*
 * Stores properties in a vector and reads them back by type. The typed readers call Find and then
 * check the kind, so a missing name and an unsuitable kind look the same to the caller; Find tells
 * them apart. Items are added through Set, which keeps names unique.
 */
#include "engine/tiled/TiledProperties.h"

#include <algorithm>

#include "engine/tiled/TiledProperty.h"

namespace qe {

// These are defined here because the header only forward-declares TiledProperty, which itself
// contains a TiledProperties. The vector needs the complete type to copy or destroy its elements.
TiledProperties::TiledProperties() = default;
TiledProperties::TiledProperties(const TiledProperties&) = default;
TiledProperties::TiledProperties(TiledProperties&&) noexcept = default;
TiledProperties& TiledProperties::operator=(const TiledProperties&) = default;
TiledProperties& TiledProperties::operator=(TiledProperties&&) noexcept = default;
TiledProperties::~TiledProperties() = default;

// The pointer is valid until the next Set or assignment, which may move or overwrite the items.
const TiledProperty* TiledProperties::Find(std::string_view name) const {
    auto it = std::find_if(_items.begin(), _items.end(), [&](const TiledProperty& p) { return p.name == name; });
    return it == _items.end() ? nullptr : &*it;
}

size_t TiledProperties::Size() const { return _items.size(); }

std::string TiledProperties::String(std::string_view name, std::string_view fallback) const {
    const TiledProperty* p = Find(name);
    // Has to precede the kind test below, which turns every Int away. A plain int or an int-stored
    // flags enum has no enumName and gives the fallback.
    if (p && p->kind == TiledPropertyKind::Int && !p->enumName.empty()) return p->enumName;
    if (!p || (p->kind != TiledPropertyKind::String && p->kind != TiledPropertyKind::File))
        return std::string(fallback);
    return p->Text();
}

int64_t TiledProperties::Int(std::string_view name, int64_t fallback) const {
    const TiledProperty* p = Find(name);
    return p && p->kind == TiledPropertyKind::Int ? p->Integer() : fallback;
}

double TiledProperties::Float(std::string_view name, double fallback) const {
    const TiledProperty* p = Find(name);
    return p && (p->kind == TiledPropertyKind::Float || p->kind == TiledPropertyKind::Int) ? p->Number() : fallback;
}

bool TiledProperties::Bool(std::string_view name, bool fallback) const {
    const TiledProperty* p = Find(name);
    return p && p->kind == TiledPropertyKind::Bool ? p->Boolean() : fallback;
}

Color TiledProperties::ColorValue(std::string_view name, Color fallback) const {
    const TiledProperty* p = Find(name);
    return p && p->kind == TiledPropertyKind::Color ? p->ColorValue() : fallback;
}

int TiledProperties::ObjectId(std::string_view name) const {
    const TiledProperty* p = Find(name);
    // The parser keeps object ids within the int range, so the cast does not change a value it
    // read.
    return p && p->kind == TiledPropertyKind::Object ? static_cast<int>(p->Integer()) : 0;
}

const TiledProperties* TiledProperties::Members(std::string_view name) const {
    const TiledProperty* p = Find(name);
    return p && p->kind == TiledPropertyKind::Class ? &p->members : nullptr;
}

// The later value wins but takes the first one's place: setting a, b and a again leaves the new a
// before b.
void TiledProperties::Set(TiledProperty property) {
    auto it =
        std::find_if(_items.begin(), _items.end(), [&](const TiledProperty& p) { return p.name == property.name; });
    if (it == _items.end())
        _items.push_back(std::move(property));
    else
        *it = std::move(property);
}

}  // namespace qe
