/*
 * Keeps the level object classes in one map keyed by name and dispatches map objects to them.
 * Registration may come in pieces, since a builder and a check for the same name end up in one
 * entry. An entry counts as registered only once it has a builder, and Check, Build and the
 * listings all keep to that rule.
 */
#include "level/LevelObjectFactory.h"

#include "level/LevelBuildContext.h"

// The map is created on first use, so registering works even during static initialization.
std::map<std::string, LevelObjectClass>& LevelObjectFactory::Entries() {
    static std::map<std::string, LevelObjectClass> entries;
    return entries;
}

void LevelObjectFactory::Register(LevelObjectClass objectClass) {
    // The name is copied out first because objectClass is moved into the entry. Registering a name
    // again replaces the whole entry.
    std::string name = objectClass.name;
    Entries()[std::move(name)] = std::move(objectClass);
}

void LevelObjectFactory::Register(std::string className, Builder builder) {
    // className is moved only after it has served as the key.
    LevelObjectClass& entry = Entries()[className];
    entry.name = std::move(className);
    entry.build = std::move(builder);
}

void LevelObjectFactory::RegisterCheck(std::string className, LevelObjectClass::Check check) {
    LevelObjectClass& entry = Entries()[className];
    entry.name = std::move(className);
    entry.check = std::move(check);
}

// An entry holding only a check is treated as unknown. The pointer stays valid when more classes
// are added, as std::map does not move its elements.
const LevelObjectClass* LevelObjectFactory::Find(const std::string& className) {
    auto it = Entries().find(className);
    return it != Entries().end() && it->second.build ? &it->second : nullptr;
}

bool LevelObjectFactory::Has(const std::string& className) { return Find(className) != nullptr; }

std::vector<const LevelObjectClass*> LevelObjectFactory::Classes() {
    std::vector<const LevelObjectClass*> all;
    for (const auto& [name, entry] : Entries())
        if (entry.build) all.push_back(&entry);
    return all;
}

std::vector<std::string> LevelObjectFactory::ClassNames() {
    std::vector<std::string> names;
    for (const LevelObjectClass* c : Classes()) names.push_back(c->name);
    return names;
}

std::optional<std::string> LevelObjectFactory::Check(const LevelBuildContext& context, const qe::TiledObject& object) {
    const LevelObjectClass* c = Find(object.className);
    if (!c) return context.ErrorAt(object, "unknown class \"" + object.className + "\"");
    return c->check ? c->check(context, object) : std::nullopt;
}

std::optional<std::string> LevelObjectFactory::Build(LevelBuildContext& context, const qe::TiledObject& object) {
    const LevelObjectClass* c = Find(object.className);
    if (!c) return context.ErrorAt(object, "unknown class \"" + object.className + "\"");
    // Build does not run the check itself; the caller must have done so.
    return c->build(context, object);
}
