#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace qe {

struct TiledProperty;

// The custom properties of a map, layer, tileset, tile, object or class value, in the order Tiled wrote them.
// The typed readers give the fallback when the name is absent or holds another kind of value.
class TiledProperties final {
public:
    TiledProperties();
    TiledProperties(const TiledProperties&);
    TiledProperties(TiledProperties&&) noexcept;
    TiledProperties& operator=(const TiledProperties&);
    TiledProperties& operator=(TiledProperties&&) noexcept;
    ~TiledProperties();

    const TiledProperty* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    size_t Size() const;
    bool Empty() const { return Size() == 0; }
    const std::vector<TiledProperty>& All() const { return _items; }

    // Strings, files and string-stored enums; int-stored enums read as their value's name.
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    int64_t Int(std::string_view name, int64_t fallback = 0) const;
    // Floats, and ints where a float is asked for.
    double Float(std::string_view name, double fallback = 0) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    Color ColorValue(std::string_view name, Color fallback = Color::Clear()) const;
    // The id of the object an object property points at; 0 is none.
    int ObjectId(std::string_view name) const;
    // The members of a class property, or nullptr.
    const TiledProperties* Members(std::string_view name) const;

    // Replaces the property of the same name, or appends it.
    void Set(TiledProperty property);

private:
    std::vector<TiledProperty> _items;
};

}  // namespace qe
