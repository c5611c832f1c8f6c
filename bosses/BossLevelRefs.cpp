/*
 * Links map objects by id while a level is built. Builders store what they made with Remember, and
 * later ones get it back through Pointed or AllOf. Check looks only at the map data, so it can
 * judge a pointer without the target having been built.
 */
#include "bosses/BossLevelRefs.h"

#include <map>

#include "engine/SceneObject.h"
#include "engine/tiled/TiledMap.h"
#include "kit/DamageOnTouch.h"
#include "kit/Health.h"
#include "kit/KitLayers.h"
#include "level/LevelBuildContext.h"

// Holds the objects of one map at a time, with the map's address telling whose they are.
struct BossLevelRefs::Built {
    const qe::TiledMap* map = nullptr;
    std::map<int, qe::Ref<qe::SceneObject>> objects;
};

BossLevelRefs::Built& BossLevelRefs::Registry(const LevelBuildContext& c) {
    static Built built;
    // A context for another map discards the old entries, because object ids are unique only
    // within one map.
    if (built.map != &c.map) built = Built{&c.map, {}};
    return built;
}

void BossLevelRefs::Remember(const LevelBuildContext& c, const qe::TiledObject& o, qe::SceneObject& object) {
    Registry(c).objects[o.id] = qe::Ref<qe::SceneObject>(&object);
}

// An id that was not remembered gives an empty Ref rather than an error.
qe::Ref<qe::SceneObject> BossLevelRefs::Pointed(const LevelBuildContext& c, const qe::TiledObject& o,
                                                const char* property) {
    const auto& objects = Registry(c).objects;
    const auto it = objects.find(o.properties.ObjectId(property));
    return it == objects.end() ? qe::Ref<qe::SceneObject>() : it->second;
}

bool BossLevelRefs::IsMapObjectOf(const LevelBuildContext& c, int id, const char* cls) {
    const qe::TiledObject* target = c.map.FindObject(id);
    return target && target->className.starts_with(cls);
}

std::optional<std::string> BossLevelRefs::Check(const LevelBuildContext& c, const qe::TiledObject& o,
                                                const char* property, const char* cls, bool optional) {
    const int id = o.properties.ObjectId(property);
    // Zero is how an unset object property reads, and only an optional pointer may be unset.
    if (optional && id == 0) return std::nullopt;
    const qe::TiledObject* target = c.map.FindObject(id);
    if (!target || !target->className.starts_with(cls))
        return c.ErrorAt(o, o.className + " needs '" + property + "' to point at a " + cls + " object");
    // Ids stand for build order. Object 9 may point at 4, but not at 12 or at itself.
    if (target->id >= o.id)
        return c.ErrorAt(o, std::string("'") + property + "' must point at an object made before this one");
    return std::nullopt;
}

// The map is sorted by id, so the result is in ascending id order.
std::vector<qe::Ref<qe::SceneObject>> BossLevelRefs::AllOf(const LevelBuildContext& c, const char* cls) {
    std::vector<qe::Ref<qe::SceneObject>> found;
    for (const auto& [id, object] : Registry(c).objects)
        if (IsMapObjectOf(c, id, cls)) found.push_back(object);
    return found;
}

void BossLevelRefs::AddHealthAndTouch(qe::SceneObject& boss, const qe::TiledObject& o) {
    auto& health = boss.Add<kit::Health>();
    health.InitialHealth = health.MaximumHealth = health.CurrentHealth =
        static_cast<float>(o.properties.Float("health"));
    health.destroyOnDeath = false;
    health.CollisionsOffOnDeath = false;
    health.DeathForce = {0, 0};
    health.flickerColor = qe::Color{1, 0.55f, 0.45f, 1};
    auto& touch = boss.Add<kit::DamageOnTouch>();
    touch.DamageCaused = static_cast<float>(o.properties.Float("touchDamage"));
    touch.TargetLayerMask = qe::LayerSet{kit::Layers::Player};
    touch.DamageCausedKnockbackForce = {9, 7};
}
