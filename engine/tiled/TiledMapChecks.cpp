/*
 * Validates a finished map in two stages: object ids and the references to them, then the object
 * counts the caller asked for. The first violation ends the run through the context's Fail. The
 * context's object id is set around per-object work so that errors name the culprit, and is
 * cleared before the map-wide counts.
 */
#include "engine/tiled/TiledMapChecks.h"

#include <string>
#include <unordered_set>

#include "engine/tiled/TiledMap.h"
#include "engine/tiled/TiledParseContext.h"
#include "engine/tiled/TiledProperty.h"

namespace qe {
namespace {

// Recurses into class properties and extends the path with a dot, so a bad `target` inside `door`
// is reported as 'door.target'.
void CheckReferences(const TiledProperties& properties, const std::unordered_set<int>& ids,
                     const TiledParseContext& context, const std::string& prefix) {
    for (const TiledProperty& property : properties.All()) {
        const std::string path = prefix + property.name;
        if (property.kind == TiledPropertyKind::Class) CheckReferences(property.members, ids, context, path + ".");
        // Object id 0 means no object is referenced, so it passes.
        if (property.kind != TiledPropertyKind::Object || property.Integer() == 0) continue;
        if (!ids.contains(static_cast<int>(property.Integer())))
            context.Fail("property '" + path + "' points at object " + std::to_string(property.Integer()) +
                         ", which the map does not have");
    }
}

}  // namespace

void TiledMapChecks::Run(const TiledMap& map, TiledParseContext& context,
                         const std::vector<TiledRequirement>& required) {
    CheckIds(map, context);
    for (const TiledRequirement& rule : required) CheckRequirement(map, context, rule);
}

void TiledMapChecks::CheckIds(const TiledMap& map, TiledParseContext& context) {
    // All ids are collected before references are looked at, because an object may point at one
    // that comes later in the map.
    std::unordered_set<int> ids;
    map.ForEachObject([&](const TiledLayer&, const TiledObject& object) {
        if (!ids.insert(object.id).second) {
            context.SetObjectId(object.id);
            context.Fail("the id is used by two objects");
        }
    });
    CheckReferences(map.properties, ids, context, "");
    map.ForEachObject([&](const TiledLayer&, const TiledObject& object) {
        context.SetObjectId(object.id);
        CheckReferences(object.properties, ids, context, "");
    });
    // Without this, a failed requirement would be blamed on the last object visited.
    context.SetObjectId(std::nullopt);
}

void TiledMapChecks::CheckRequirement(const TiledMap& map, TiledParseContext& context, const TiledRequirement& rule) {
    const auto found = map.ObjectsOfClass(rule.className);
    const int count = static_cast<int>(found.size());
    if (count >= rule.min && count <= rule.max) return;
    std::string wanted;
    // With min 1, max 1 and objects 3 and 7 found, the text reads "needs exactly 1 ... found 2
    // (ids 3, 7)". A range names only the bound that was broken.
    if (rule.min == rule.max)
        wanted = "exactly " + std::to_string(rule.min);
    else if (count < rule.min)
        wanted = "at least " + std::to_string(rule.min);
    else
        wanted = "at most " + std::to_string(rule.max);
    std::string ids;
    for (const TiledObject* object : found) ids += (ids.empty() ? " (ids " : ", ") + std::to_string(object->id);
    if (!ids.empty()) ids += ")";
    context.Fail("needs " + wanted + " '" + rule.className + "' object" + (rule.max == 1 ? "" : "s") + ", found " +
                 std::to_string(count) + ids);
}

}  // namespace qe
