/*
 * Cross-checks the registered level object classes against the Tiled project and collects a line
 * of text per mismatch. Classes are matched by name in both directions, then their properties in
 * both directions, and a property found on both sides is compared by kind, type, enum values and
 * default. The same problems list is passed down through the helpers, so one run reports
 * everything it finds instead of stopping at the first mismatch.
 */
#include "level/LevelObjectAudit.h"

#include <cmath>
#include <set>

#include "engine/tiled/TiledProjectTypes.h"
#include "level/LevelObjectFactory.h"

namespace {

// Serves both the comparison in SameValue and the wording of the messages. Text is quoted, so an
// empty default still shows up in a message.
std::string ValueText(const qe::TiledProperty& p) {
    switch (p.kind) {
        case qe::TiledPropertyKind::Int:
        case qe::TiledPropertyKind::Object:
            return std::to_string(p.Integer());
        case qe::TiledPropertyKind::Float:
            return std::to_string(p.Number());
        case qe::TiledPropertyKind::Bool:
            return p.Boolean() ? "true" : "false";
        default:
            return "\"" + p.Text() + "\"";
    }
}

// Floats get a tolerance because a component's float widened to double differs from the decimal in
// the project: 0.1f becomes about 0.1000000015, which is within 1e-6 of 0.1. Above 1 the tolerance
// grows with the project's value, so 200 allows 0.0002.
bool SameValue(const qe::TiledProperty& a, const qe::TiledProperty& b) {
    if (a.kind == qe::TiledPropertyKind::Float)
        return std::fabs(a.Number() - b.Number()) <= 1e-6 * std::max(1.0, std::fabs(b.Number()));
    return ValueText(a) == ValueText(b);
}

void AuditProperty(const std::string& where, const LevelObjectProperty& declared, const qe::TiledProperty& member,
                   const qe::TiledProjectTypes& project, std::vector<std::string>& problems) {
    // With different kinds the types and defaults cannot be compared sensibly, so this one message
    // stands for the property.
    if (declared.kind != member.kind) {
        problems.push_back(where + " is " + qe::TiledKindName(member.kind) + " in the project, " +
                           qe::TiledKindName(declared.kind) + " in the builder");
        return;
    }
    // A plain property declares an empty enumType, so a type given only in the project is reported
    // too.
    if (declared.enumType != member.propertyType)
        problems.push_back(where + " has the type \"" + member.propertyType + "\" in the project, \"" +
                           declared.enumType + "\" in the builder");
    if (!declared.enumType.empty()) {
        const qe::TiledPropertyType* type = project.FindEnum(declared.enumType);
        if (!type)
            problems.push_back(where + ": the project has no enum " + declared.enumType);
        else if (type->values != declared.enumValues)
            problems.push_back(where + ": the values of " + declared.enumType + " differ from the component's");
    }
    // Properties made with ReadByBuilder carry no fieldDefault and skip this comparison.
    if (declared.fieldDefault && !SameValue(*declared.fieldDefault, member))
        problems.push_back(where + " defaults to " + ValueText(member) + " in the project but to " +
                           ValueText(*declared.fieldDefault) + " in the component");
}

void AuditClass(const qe::TiledPropertyType& type, const LevelObjectClass& c, const qe::TiledProjectTypes& project,
                std::vector<std::string>& problems) {
    std::set<std::string> declared;
    for (const LevelObjectProperty& p : c.properties) {
        declared.insert(p.name);
        const std::string where = c.name + "." + p.name;
        const qe::TiledProperty* member = type.members.Find(p.name);
        if (!member)
            problems.push_back(where + " is read by the builder but missing from the project");
        else
            AuditProperty(where, p, *member, project, problems);
    }
    // The loop above finds what the project lacks; this one finds members that the class does not
    // declare.
    for (const qe::TiledProperty& member : type.members.All())
        if (!declared.count(member.name))
            problems.push_back(c.name + "." + member.name + " is in the project but no builder reads it");
}

}  // namespace

std::vector<std::string> AuditLevelObjectClasses(const qe::TiledProjectTypes& project,
                                                 const std::vector<const LevelObjectClass*>& classes) {
    std::vector<std::string> problems;
    std::set<std::string> registered;
    for (const LevelObjectClass* c : classes) {
        registered.insert(c->name);
        const qe::TiledPropertyType* type = project.FindClass(c->name);
        // A class that is absent or not usable on objects gets this single line, and its
        // properties are not examined.
        if (!type || !type->UsableAsObject())
            problems.push_back(c->name + " has a builder but is no object class of the project");
        else
            AuditClass(*type, *c, project, problems);
    }
    for (const std::string& name : project.ObjectClassNames())
        if (!registered.count(name)) problems.push_back(name + " is in the project but has no builder");
    return problems;
}
