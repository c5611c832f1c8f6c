/*
 * Names the property kinds and reads the variant of a property as one C++ type or another. The
 * readers go by the type the variant holds, not by `kind`, and give an empty or zero value on a
 * mismatch instead of throwing.
 */
#include "engine/tiled/TiledProperty.h"

namespace qe {

// TiledPropertyParser::KindNamed matches the type names of files against these, so changing one
// changes what can be parsed, not just the messages.
const char* TiledKindName(TiledPropertyKind kind) {
    switch (kind) {
        case TiledPropertyKind::String:
            return "string";
        case TiledPropertyKind::Int:
            return "int";
        case TiledPropertyKind::Float:
            return "float";
        case TiledPropertyKind::Bool:
            return "bool";
        case TiledPropertyKind::Color:
            return "color";
        case TiledPropertyKind::File:
            return "file";
        case TiledPropertyKind::Object:
            return "object";
        case TiledPropertyKind::Class:
            return "class";
    }
    return "?";
}

const std::string& TiledProperty::Text() const {
    // Static, so that the returned reference outlives the call.
    static const std::string kNone;
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : kNone;
}

int64_t TiledProperty::Integer() const {
    const auto* integer = std::get_if<int64_t>(&value);
    return integer ? *integer : 0;
}

double TiledProperty::Number() const {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    // An int property reads as a double this way; text, a bool or a colour ends up as 0.
    return static_cast<double>(Integer());
}

bool TiledProperty::Boolean() const {
    const auto* boolean = std::get_if<bool>(&value);
    return boolean && *boolean;
}

Color TiledProperty::ColorValue() const {
    const auto* color = std::get_if<Color>(&value);
    return color ? *color : Color::Clear();
}

}  // namespace qe
