#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/tiled/TiledObject.h"
#include "level/LevelObjectFields.h"

struct LevelBuildContext;

// A class of level map object: the properties it reads and the builder that turns it into scene objects.
// A builder returns an error text when the object cannot be built (it must not have created anything then);
// the optional check runs for every object of the map before anything is built, so a bad map builds nothing.
struct LevelObjectClass {
    using Builder = std::function<std::optional<std::string>(LevelBuildContext&, const qe::TiledObject&)>;
    using Check = std::function<std::optional<std::string>(const LevelBuildContext&, const qe::TiledObject&)>;

    std::string name;
    std::vector<LevelObjectProperty> properties;
    Builder build;
    Check check;
};

// The registry of level object classes. Each game folder registers its own classes (see GameContent);
// the level loader only runs what is registered.
class LevelObjectFactory final {
public:
    using Builder = LevelObjectClass::Builder;

    static void Register(LevelObjectClass objectClass);
    // The short forms of earlier builders: a class that declares no properties, and its check. The defaults
    // test flags such a class as soon as the project file gives it members.
    static void Register(std::string className, Builder builder);
    static void RegisterCheck(std::string className, LevelObjectClass::Check check);
    static bool Has(const std::string& className);
    static const LevelObjectClass* Find(const std::string& className);
    // Every registered class, by name.
    static std::vector<const LevelObjectClass*> Classes();
    static std::vector<std::string> ClassNames();
    static std::optional<std::string> Check(const LevelBuildContext& context, const qe::TiledObject& object);
    static std::optional<std::string> Build(LevelBuildContext& context, const qe::TiledObject& object);

private:
    static std::map<std::string, LevelObjectClass>& Entries();
};
