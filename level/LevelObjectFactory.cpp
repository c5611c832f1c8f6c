#include "level/LevelObjectFactory.h"

#include "level/LevelBuildContext.h"

std::map<std::string, LevelObjectFactory::Entry>& LevelObjectFactory::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

void LevelObjectFactory::Register(std::string className, Builder builder) {
    Entries()[std::move(className)].build = std::move(builder);
}

void LevelObjectFactory::RegisterCheck(
    std::string className,
    std::function<std::optional<std::string>(const LevelBuildContext&, const qe::TiledObject&)> check) {
    Entries()[std::move(className)].check = std::move(check);
}

bool LevelObjectFactory::Has(const std::string& className) {
    auto it = Entries().find(className);
    return it != Entries().end() && it->second.build;
}

std::vector<std::string> LevelObjectFactory::ClassNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries())
        if (entry.build) names.push_back(name);
    return names;
}

std::optional<std::string> LevelObjectFactory::Check(const LevelBuildContext& context, const qe::TiledObject& object) {
    auto it = Entries().find(object.className);
    if (it == Entries().end() || !it->second.build)
        return context.ErrorAt(object, "unknown class \"" + object.className + "\"");
    return it->second.check ? it->second.check(context, object) : std::nullopt;
}

std::optional<std::string> LevelObjectFactory::Build(LevelBuildContext& context, const qe::TiledObject& object) {
    auto it = Entries().find(object.className);
    if (it == Entries().end() || !it->second.build)
        return context.ErrorAt(object, "unknown class \"" + object.className + "\"");
    return it->second.build(context, object);
}
