#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "engine/Math.h"
#include "engine/tiled/TiledProperties.h"

namespace qe {

// Tiled's property kinds; enums are strings or ints that name an enum type in `propertyType`.
enum class TiledPropertyKind { String, Int, Float, Bool, Color, File, Object, Class };

const char* TiledKindName(TiledPropertyKind kind);

// One custom property. A class property keeps its members (nested classes included) in `members`.
struct TiledProperty {
    std::string name;
    TiledPropertyKind kind = TiledPropertyKind::String;
    // The enum or class type named by the map or the project; empty for plain values.
    std::string propertyType;
    // Strings and files hold text, ints and objects int64_t, floats double, bools bool, colours Color.
    std::variant<std::string, int64_t, double, bool, Color> value;
    TiledProperties members;
    // True when the value came from the project's defaults rather than from the map.
    bool fromDefault = false;
    // For an int-stored enum, the name of its value (filled in when the project knows the enum).
    std::string enumName;

    const std::string& Text() const;
    int64_t Integer() const;
    double Number() const;
    bool Boolean() const;
    Color ColorValue() const;
};

}  // namespace qe
