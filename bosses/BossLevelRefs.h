#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace qe {
class SceneObject;
struct TiledObject;
}  // namespace qe
struct LevelBuildContext;

// Boss objects of the map being built, by map id, so that later objects (a trigger, a pad, the introduction)
// can point at earlier ones through object properties.
class BossLevelRefs final {
public:
    static void Remember(const LevelBuildContext& c, const qe::TiledObject& o, qe::SceneObject& object);
    static qe::Ref<qe::SceneObject> Pointed(const LevelBuildContext& c, const qe::TiledObject& o, const char* property);
    // A reference must name an object of class `cls` (any class starting with it) made before this one.
    static std::optional<std::string> Check(const LevelBuildContext& c, const qe::TiledObject& o, const char* property,
                                            const char* cls, bool optional = false);
    static bool IsMapObjectOf(const LevelBuildContext& c, int id, const char* cls);
    // Every remembered object of map class `cls`.
    static std::vector<qe::Ref<qe::SceneObject>> AllOf(const LevelBuildContext& c, const char* cls);
    // What every boss body carries: its health from the map ("health"), kept after death for the fall, and
    // the touch damage it deals the hero ("touchDamage").
    static void AddHealthAndTouch(qe::SceneObject& boss, const qe::TiledObject& o);

private:
    struct Built;
    static Built& Registry(const LevelBuildContext& c);
};
