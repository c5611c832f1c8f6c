#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/tiled/TiledObject.h"

struct LevelBuildContext;

// Object classes of a level map and the builders that turn them into scene objects. A builder returns an
// error text when the object cannot be built (it must not have created anything then).
class LevelObjectFactory final {
public:
    using Builder = std::function<std::optional<std::string>(LevelBuildContext&, const qe::TiledObject&)>;

    static void Register(std::string className, Builder builder);
    static bool Has(const std::string& className);
    static std::vector<std::string> ClassNames();
    // Checks come first for every object (so a bad map builds nothing); then Build makes them.
    static std::optional<std::string> Check(const LevelBuildContext& context, const qe::TiledObject& object);
    static std::optional<std::string> Build(LevelBuildContext& context, const qe::TiledObject& object);
    static void RegisterCheck(
        std::string className,
        std::function<std::optional<std::string>(const LevelBuildContext&, const qe::TiledObject&)> check);

private:
    struct Entry {
        Builder build;
        std::function<std::optional<std::string>(const LevelBuildContext&, const qe::TiledObject&)> check;
    };
    static std::map<std::string, Entry>& Entries();
};
