#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/tiled/TiledProperty.h"

namespace qe {

class TiledParseContext;
class TiledProjectTypes;
struct TiledPropertyType;

// Reads Tiled property lists and values, checking them against the project's types when there are any.
class TiledPropertyParser final {
public:
    TiledPropertyParser(const TiledParseContext& context, const TiledProjectTypes* types)
        : _context(context), _types(types) {}

    // A "properties" array (nullptr reads as none). The members of `classType` say what kind each
    // property of the same name must be.
    TiledProperties ParseList(const nlohmann::json* list, const TiledPropertyType* classType) const;
    // A value of a known kind. A class value takes the members it lacks from `defaults` (a property of the
    // same class type) or else from its type. `path` names the value in errors ("Motion.Timing.Delay").
    TiledProperty ParseValue(std::string name, TiledPropertyKind kind, std::string propertyType,
                             const nlohmann::json& raw, const TiledProperty* defaults, const std::string& path) const;
    // Fails unless a stored property may stand for the class member of its name.
    void CheckAgainstMember(const TiledProperty& property, const TiledPropertyType& classType) const;

    // Adds every member of the class that the properties lack, marked as a default.
    static void FillDefaults(TiledProperties& properties, const TiledPropertyType& classType);
    static std::optional<TiledPropertyKind> KindNamed(std::string_view name);

private:
    TiledProperty ParseEntry(const nlohmann::json& entry, const TiledPropertyType* classType) const;
    void ReadScalar(TiledProperty& property, const nlohmann::json& raw, const std::string& path) const;
    void CheckEnum(TiledProperty& property, const std::string& path) const;
    void ReadClass(TiledProperty& property, const nlohmann::json& raw, const TiledProperty* defaults,
                   const std::string& path) const;
    void InferMembers(TiledProperty& property, const nlohmann::json& raw, const std::string& path) const;
    [[noreturn]] void WrongValue(const TiledProperty& property, const nlohmann::json& raw,
                                 const std::string& path) const;

    const TiledParseContext& _context;
    const TiledProjectTypes* _types;
};

}  // namespace qe
