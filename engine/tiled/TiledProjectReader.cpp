/*
 * Turns the text of a project into a table of types in two passes. Declare first records every
 * entry, keeping the members of classes as raw JSON; Resolve then parses those members, finishing
 * the classes they name first. Because all names are known before the second pass, a class may use
 * one declared further down. The parser was given the address of _types, so it sees each class as
 * soon as Resolve has stored it. Read moves the finished table out, so a reader serves for one
 * call.
 */
#include "engine/tiled/TiledProjectReader.h"

#include <optional>

#include "engine/tiled/TiledLimits.h"

namespace qe {

TiledProjectTypes TiledProjectReader::Read(std::string_view json) {
    std::string why;
    std::optional<nlohmann::json> parsed = ParseBoundedJson(json, TiledLimits::Json(), &why);
    if (!parsed) _context.Fail("not JSON within the limits (the text " + why + ")");
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) _context.Fail("not JSON (or not a JSON object)");
    const nlohmann::json* list = _context.Array(root, "propertyTypes");
    // A project without property types is valid and gives an empty table.
    if (!list) return _types;
    if (list->size() > TiledLimits::kMaxProjectTypes)
        _context.Fail("declares more than " + std::to_string(TiledLimits::kMaxProjectTypes) + " property types");
    for (const nlohmann::json& entry : *list) Declare(entry);
    // Classes already finished as a member of an earlier one return at once. Resolve does not
    // alter _members, so the loop stays valid.
    for (const auto& [name, members] : _members) Resolve(name, 0);
    return std::move(_types);
}

// An enum is complete after this; a class enters the table without members until Resolve replaces
// it.
void TiledProjectReader::Declare(const nlohmann::json& entry) {
    if (!entry.is_object()) _context.Fail("a property type must be a JSON object");
    TiledPropertyType type;
    type.name = _context.RequireString(entry, "name");
    // Add would silently replace an earlier type of the same name, so a repeat has to be caught
    // here.
    if (type.name.empty() || _types.Find(type.name)) _context.Fail("type '" + type.name + "' is declared twice");
    const std::string kind = _context.String(entry, "type", "class");
    if (kind == "enum") {
        type.kind = TiledTypeKind::Enum;
        type.values = Strings(entry, "values");
        type.storesInt = _context.String(entry, "storageType", "string") == "int";
        type.valuesAsFlags = _context.Bool(entry, "valuesAsFlags", false);
    } else if (kind == "class") {
        type.useAs = Strings(entry, "useAs");
        const nlohmann::json* members = _context.Array(entry, "members");
        // A class without members still gets an entry: ReadMember takes presence in _members as
        // proof that the class exists, and Resolve reads it with at().
        _members[type.name] = members ? *members : nlohmann::json::array();
    } else {
        _context.Fail("type '" + type.name + "' is of unknown kind '" + kind + "'");
    }
    _types.Add(std::move(type));
}

std::vector<std::string> TiledProjectReader::Strings(const nlohmann::json& entry, const char* key) const {
    std::vector<std::string> strings;
    const nlohmann::json* list = _context.Array(entry, key);
    if (!list) return strings;
    for (const nlohmann::json& value : *list) {
        if (!value.is_string()) _context.Fail(std::string("'") + key + "' must hold strings");
        strings.push_back(value.get<std::string>());
    }
    return strings;
}

// Walks depth first. If A has a member of class B, Resolve(A, 0) marks A as Resolving, ReadMember
// calls Resolve(B, 1), and B is Done before A's member is parsed. If B in turn had a member of
// class A, the walk would meet A still Resolving and fail instead of recursing without end.
void TiledProjectReader::Resolve(const std::string& name, int depth) {
    // A name met for the first time gets the zero State, which is Unseen.
    State& state = _state[name];
    if (state == State::Done) return;
    if (state == State::Resolving) _context.Fail("class '" + name + "' contains itself");
    if (depth > TiledLimits::kMaxClassDepth)
        _context.Fail("class '" + name + "' lies more than " + std::to_string(TiledLimits::kMaxClassDepth) +
                      " classes deep");
    if (_members.at(name).size() > TiledLimits::kMaxProperties)
        _context.Fail("class '" + name + "' has more than " + std::to_string(TiledLimits::kMaxProperties) + " members");
    state = State::Resolving;
    // The members are built in a copy, so the table never shows a half-filled class.
    TiledPropertyType type = *_types.Find(name);
    for (const nlohmann::json& member : _members.at(name)) type.members.Set(ReadMember(name, member, depth));
    _types.Add(std::move(type));
    _state[name] = State::Done;
}

TiledProperty TiledProjectReader::ReadMember(const std::string& owner, const nlohmann::json& member, int depth) {
    if (!member.is_object()) _context.Fail("class '" + owner + "' has a member that is not a JSON object");
    const std::string name = _context.RequireString(member, "name");
    const std::string path = owner + "." + name;
    const std::string typeName = _context.String(member, "type", "string");
    const auto kind = TiledPropertyParser::KindNamed(typeName);
    if (!kind) _context.Fail("member '" + path + "' has unknown type '" + typeName + "'");
    const std::string propertyType = _context.String(member, "propertyType");
    if (*kind == TiledPropertyKind::Class) {
        if (!_members.contains(propertyType))
            _context.Fail("member '" + path + "' names unknown class '" + propertyType + "'");
        // Has to come before ParseValue, which checks against and copies the members of this class
        // as they stand in _types.
        Resolve(propertyType, depth + 1);
    }
    auto value = member.find("value");
    // A class member without a value becomes {}, so each of its own members takes the default of
    // its class.
    const nlohmann::json raw = value != member.end() ? *value : EmptyValue(*kind);
    return _parser.ParseValue(name, *kind, propertyType, raw, nullptr, path);
}

// The JSON type has to be one the parser accepts for the kind, or ParseValue would fail on a
// member that merely has no value.
nlohmann::json TiledProjectReader::EmptyValue(TiledPropertyKind kind) {
    switch (kind) {
        case TiledPropertyKind::Int:
        case TiledPropertyKind::Object:
            return 0;
        case TiledPropertyKind::Float:
            return 0.0;
        case TiledPropertyKind::Bool:
            return false;
        case TiledPropertyKind::Class:
            return nlohmann::json::object();
        default:
            return "";
    }
}

}  // namespace qe
