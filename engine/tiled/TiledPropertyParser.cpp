/*
 * Turns JSON properties into TiledProperty values and checks them against the project's types when
 * a table of these is present. ParseList runs ParseEntry on each entry, which settles the kind and
 * type name and calls ParseValue; that goes to ReadScalar for plain values and ReadClass for
 * objects. ReadClass calls ParseValue again for each stored member, so `path` grows with the
 * nesting and names the exact member in an error. Where no class is known, InferMembers takes the
 * kinds from the JSON itself. Problems end in _context.Fail, which throws, so the code after a
 * check relies on it.
 */
#include "engine/tiled/TiledPropertyParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/tiled/TiledLimits.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledProjectTypes.h"

namespace qe {
namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The JSON as it stands in the file, cut short so that a long value does not swamp the message.
std::string Shown(const nlohmann::json& raw) {
    std::string text = raw.dump();
    // 37 characters and the three dots make 40, the longest text shown uncut.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// Gives nullopt for malformed text, while empty text is valid and means Color::Clear().
// "#80FF0000" becomes alpha 128, red 255, green 0 and blue 0; "#FF0000" is the same red with alpha
// 255.
std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty()) return Color::Clear();
    if (text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + 1, end, bits, 16);
    // from_chars stops at the first character that is not a hex digit without reporting an error,
    // so the end must be reached too; "#12345G" would otherwise pass as 0x12345. Eight digits at
    // most fit the 32 bits.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    // Tiled writes #AARRGGBB; #RRGGBB is opaque.
    const int alpha = text.size() == 9 ? static_cast<int>(bits >> 24) : 255;
    return Color::FromBytes((bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF, alpha);
}

// A key whose value is not a string is passed over rather than refused; an empty result means that
// no type is named.
std::string ReadPropertyType(const nlohmann::json& node) {
    // Maps write "propertytype", project files "propertyType".
    for (const char* key : {"propertytype", "propertyType"}) {
        auto it = node.find(key);
        if (it != node.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

}  // namespace

// A new kind has to be added to kAll as well as to TiledKindName, or files that use it fail as
// unknown.
std::optional<TiledPropertyKind> TiledPropertyParser::KindNamed(std::string_view name) {
    static constexpr TiledPropertyKind kAll[] = {
        TiledPropertyKind::String, TiledPropertyKind::Int,  TiledPropertyKind::Float,  TiledPropertyKind::Bool,
        TiledPropertyKind::Color,  TiledPropertyKind::File, TiledPropertyKind::Object, TiledPropertyKind::Class};
    for (TiledPropertyKind kind : kAll)
        if (name == TiledKindName(kind)) return kind;
    return std::nullopt;
}

// `classType` is the class the listed properties are checked against and may be null. A property
// it does not declare is still accepted, unlike an unknown member inside a class value. Declared
// members that the list leaves out are not added here; FillDefaults can do that.
TiledProperties TiledPropertyParser::ParseList(const nlohmann::json* list, const TiledPropertyType* classType) const {
    TiledProperties properties;
    if (!list) return properties;
    if (!list->is_array()) _context.Fail("'properties' must be an array");
    if (list->size() > TiledLimits::kMaxProperties)
        _context.Fail("a property list holds more than " + std::to_string(TiledLimits::kMaxProperties) + " entries");
    // Of two entries with the same name the later one wins, since Set replaces by name.
    for (const nlohmann::json& entry : *list) properties.Set(ParseEntry(entry, classType));
    return properties;
}

TiledProperty TiledPropertyParser::ParseEntry(const nlohmann::json& entry, const TiledPropertyType* classType) const {
    if (!entry.is_object()) _context.Fail("a property must be a JSON object");
    std::string name = _context.RequireString(entry, "name");
    const std::string typeName = _context.String(entry, "type", "string");
    const auto kind = KindNamed(typeName);
    if (!kind) _context.Fail("property " + Quoted(name) + " has unknown type " + Quoted(typeName));
    std::string propertyType = ReadPropertyType(entry);
    auto value = entry.find("value");
    if (value == entry.end()) _context.Fail("property " + Quoted(name) + " has no value");

    const TiledProperty* member = classType ? classType->members.Find(name) : nullptr;
    // Holds what the entry itself says, before the member fills in a missing type name, so that
    // the check compares the file's own words.
    TiledProperty declared;
    declared.name = name;
    declared.kind = *kind;
    declared.propertyType = propertyType;
    if (member) {
        CheckAgainstMember(declared, *classType);
        // Without the project loaded the editor drops a value's type name; the member supplies it.
        if (propertyType.empty()) propertyType = member->propertyType;
    }
    // The path comes from declared.name because `name` is moved from in this same call.
    return ParseValue(std::move(name), *kind, std::move(propertyType), *value, member, declared.name);
}

// Kinds must match exactly, so an int property fails against a float member. Type names are
// compared when both sides have one.
void TiledPropertyParser::CheckAgainstMember(const TiledProperty& property, const TiledPropertyType& classType) const {
    const TiledProperty* member = classType.members.Find(property.name);
    if (!member) return;
    const std::string where = classType.name + "." + property.name;
    if (member->kind != property.kind)
        _context.Fail("property " + Quoted(property.name) + " is " + TiledKindName(property.kind) + ", but " + where +
                      " is " + TiledKindName(member->kind));
    if (!property.propertyType.empty() && !member->propertyType.empty() &&
        property.propertyType != member->propertyType)
        _context.Fail("property " + Quoted(property.name) + " is of type " + Quoted(property.propertyType) + ", but " +
                      where + " is of type " + Quoted(member->propertyType));
}

// `defaults` supplies the members a class value leaves out; scalars ignore it.
TiledProperty TiledPropertyParser::ParseValue(std::string name, TiledPropertyKind kind, std::string propertyType,
                                              const nlohmann::json& raw, const TiledProperty* defaults,
                                              const std::string& path) const {
    TiledProperty property;
    property.name = std::move(name);
    property.kind = kind;
    property.propertyType = std::move(propertyType);
    if (kind == TiledPropertyKind::Class)
        ReadClass(property, raw, defaults, path);
    else
        ReadScalar(property, raw, path);
    return property;
}

void TiledPropertyParser::ReadScalar(TiledProperty& property, const nlohmann::json& raw,
                                     const std::string& path) const {
    switch (property.kind) {
        case TiledPropertyKind::String:
        case TiledPropertyKind::File:
            if (!raw.is_string()) WrongValue(property, raw, path);
            property.value = raw.get<std::string>();
            break;
        case TiledPropertyKind::Int:
        case TiledPropertyKind::Object:
            // The game keeps ints and object ids as int; a larger value would change when it is stored.
            if (!raw.is_number_integer() ||
                (raw.is_number_unsigned() ? raw.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()}
                                          : raw.get<int64_t>() < std::numeric_limits<int>::min() ||
                                                raw.get<int64_t>() > std::numeric_limits<int>::max()))
                WrongValue(property, raw, path);
            // The number is known to lie in the int range by now, so an unsigned one cannot wrap
            // here: 2147483647 is stored, 2147483648 has been refused.
            property.value = raw.get<int64_t>();
            break;
        case TiledPropertyKind::Float:
            // An integer is accepted for a float, so 3 is stored as 3.0.
            if (!raw.is_number() || !(std::fabs(raw.get<double>()) <= TiledLimits::kMaxMagnitude))
                WrongValue(property, raw, path);
            property.value = raw.get<double>();
            break;
        case TiledPropertyKind::Bool:
            if (!raw.is_boolean()) WrongValue(property, raw, path);
            property.value = raw.get<bool>();
            break;
        case TiledPropertyKind::Color: {
            const auto color = raw.is_string() ? ParseColor(raw.get_ref<const std::string&>()) : std::nullopt;
            if (!color) WrongValue(property, raw, path);
            property.value = *color;
            break;
        }
        case TiledPropertyKind::Class:
            break;
    }
    // Runs after the value is stored, since the check reads it back through Integer() or Text().
    CheckEnum(property, path);
}

// Without a project table the value is kept unchecked and enumName stays empty. A type name on a
// kind other than String or Int is not looked up here.
void TiledPropertyParser::CheckEnum(TiledProperty& property, const std::string& path) const {
    const bool enumKind = property.kind == TiledPropertyKind::String || property.kind == TiledPropertyKind::Int;
    if (!_types || property.propertyType.empty() || !enumKind) return;
    const TiledPropertyType* type = _types->FindEnum(property.propertyType);
    if (!type) _context.Fail("property " + Quoted(path) + " names unknown enum " + Quoted(property.propertyType));
    const std::string prefix = "property " + Quoted(path) + " of enum " + Quoted(type->name);
    if (type->storesInt != (property.kind == TiledPropertyKind::Int))
        _context.Fail(prefix + " must be stored as " + (type->storesInt ? "an int" : "a string"));
    const int count = static_cast<int>(type->values.size());
    if (type->storesInt) {
        const int64_t value = property.Integer();
        // With flags, n names allow the values 0 to 2^n - 1: three names give an end of 8, so 7 is
        // the largest. The shift stops at 62 because 2^63 does not fit an int64_t. Without flags
        // the value is an index, so three names allow 0 to 2.
        const int64_t end = type->valuesAsFlags ? (int64_t{1} << std::min(count, 62)) : count;
        if (value < 0 || value >= end) _context.Fail(prefix + " has no value " + std::to_string(value));
        // The range check above keeps the index valid. A flags value may combine several names, so
        // it gets none.
        if (!type->valuesAsFlags) property.enumName = type->values[static_cast<size_t>(value)];
        return;
    }
    std::string_view rest = property.Text();
    // A flags enum lists its set values separated by commas; an empty list is no flag set.
    if (type->valuesAsFlags && rest.empty()) return;
    // For the flags text "A,B" the first turn checks "A" and leaves "B", the second finds no
    // comma, checks "B" and stops. Spaces are not trimmed, and a trailing comma leaves an empty
    // last part that is checked like the others. Without flags the whole text, commas included, is
    // one value.
    while (true) {
        const size_t comma = type->valuesAsFlags ? rest.find(',') : std::string_view::npos;
        const std::string_view part = rest.substr(0, comma);
        if (type->IndexOf(part) < 0) _context.Fail(prefix + " has no value " + Quoted(std::string(part)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
}

void TiledPropertyParser::ReadClass(TiledProperty& property, const nlohmann::json& raw, const TiledProperty* defaults,
                                    const std::string& path) const {
    if (!raw.is_object()) WrongValue(property, raw, path);
    const TiledPropertyType* type = nullptr;
    if (_types && !property.propertyType.empty()) {
        type = _types->FindClass(property.propertyType);
        if (!type) _context.Fail("property " + Quoted(path) + " names unknown class " + Quoted(property.propertyType));
    }
    // No table or no type name leaves nothing to check against, so the members are taken as they
    // come.
    if (!type) return InferMembers(property, raw, path);
    // The loop further down walks the class's members and would silently drop a key the class does
    // not have, so such keys are refused first.
    for (auto it = raw.begin(); it != raw.end(); ++it)
        if (!type->members.Has(it.key()))
            _context.Fail("property " + Quoted(path) + ": class " + Quoted(type->name) + " has no member " +
                          Quoted(it.key()));
    // An outer class can override the defaults of a class it contains. If Lock sets level to 1 but
    // the member lock of Door sets it to 3, a Door value with an empty lock gets level 3, because
    // `defaults` is then Door's lock member.
    const TiledProperties& source = defaults ? defaults->members : type->members;
    for (const TiledProperty& member : type->members.All()) {
        const TiledProperty* fallback = source.Find(member.name);
        if (!fallback) fallback = &member;
        auto stored = raw.find(member.name);
        if (stored == raw.end()) {
            TiledProperty copy = *fallback;
            // Marks the copy at this level; members nested in it keep the flags they had.
            copy.fromDefault = true;
            property.members.Set(std::move(copy));
            continue;
        }
        // Kind and type name come from the declaration, not from the JSON, so a stored 2 for a
        // float member becomes 2.0.
        property.members.Set(
            ParseValue(member.name, member.kind, member.propertyType, *stored, fallback, path + "." + member.name));
    }
}

// Only what JSON can express is recovered: colours, files and string enums come out as strings,
// object ids as ints. Null and arrays fail.
void TiledPropertyParser::InferMembers(TiledProperty& property, const nlohmann::json& raw,
                                       const std::string& path) const {
    if (raw.size() > TiledLimits::kMaxProperties)
        _context.Fail("property " + Quoted(path) + " holds more than " + std::to_string(TiledLimits::kMaxProperties) +
                      " members");
    for (auto it = raw.begin(); it != raw.end(); ++it) {
        const nlohmann::json& value = *it;
        TiledPropertyKind kind = TiledPropertyKind::String;
        // Integers are tested before numbers in general, since is_number() holds for both: 5
        // becomes an Int and 5.0 a Float.
        if (value.is_boolean())
            kind = TiledPropertyKind::Bool;
        else if (value.is_number_integer())
            kind = TiledPropertyKind::Int;
        else if (value.is_number())
            kind = TiledPropertyKind::Float;
        else if (value.is_object())
            kind = TiledPropertyKind::Class;
        else if (!value.is_string())
            _context.Fail("property " + Quoted(path + "." + it.key()) + " holds " + Shown(value));
        // The empty type name sends nested objects through ReadClass back to InferMembers.
        property.members.Set(ParseValue(it.key(), kind, {}, value, nullptr, path + "." + it.key()));
    }
}

// Does not return, since Fail throws; the callers read the value straight afterwards.
void TiledPropertyParser::WrongValue(const TiledProperty& property, const nlohmann::json& raw,
                                     const std::string& path) const {
    _context.Fail("property " + Quoted(path) + " is declared " + TiledKindName(property.kind) + " but holds " +
                  Shown(raw));
}

// Properties already present are left alone, whatever their kind. The rest are appended in class
// order: members a and b with a list that holds b give b, a. A second call adds nothing.
void TiledPropertyParser::FillDefaults(TiledProperties& properties, const TiledPropertyType& classType) {
    for (const TiledProperty& member : classType.members.All()) {
        if (properties.Has(member.name)) continue;
        TiledProperty copy = member;
        copy.fromDefault = true;
        properties.Set(std::move(copy));
    }
}

}  // namespace qe
