#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace qe {

// A skeleton as data, read from JSON: bones in a tree, slots in drawing order each showing one shape
// on a bone, and named animations of keyframes on bone transforms and slot colours.
struct SkeletonData {
    struct Bone {
        std::string name;
        int parent = -1;  // index; parents come before their children
        Vec2 position;
        float rotation = 0;  // degrees
        Vec2 scale{1, 1};
    };
    // What a slot draws, in its bone's space (units of the skeleton: 1 = one world unit).
    struct Shape {
        enum class Kind { RoundedRect, Circle, Polygon, Sprite };
        Kind kind = Kind::RoundedRect;
        Vec2 offset;
        float rotation = 0;
        Vec2 size{1, 1};           // rect and sprite
        float radius = 0;          // corner radius, or the circle's radius
        std::vector<Vec2> points;  // polygon, convex
        std::string sprite;        // atlas region name
    };
    struct Slot {
        std::string name;
        int bone = 0;
        Color color = Color::White();
        Shape shape;
    };
    struct Key {
        float time = 0;
        float value[4] = {0, 0, 0, 0};
        Ease ease = Ease::Linear;  // from this key to the next
    };
    struct Timeline {
        enum class Target { Rotate, Translate, Scale, Color };
        Target target = Target::Rotate;
        int index = 0;  // bone, or slot for colour
        std::vector<Key> keys;
    };
    struct EventKey {
        float time = 0;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<EventKey> events;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    int BoneIndex(std::string_view bone) const;
    int SlotIndex(std::string_view slot) const;
    const Animation* FindAnimation(std::string_view animation) const;

    // Nothing (and a warning naming the problem) when the text is not a valid skeleton.
    static std::optional<SkeletonData> Parse(std::string_view json, std::string_view sourceName = "skeleton");
};

// Ease names in skeleton files: "linear", "inQuad", "outQuad", "inOutQuad", "inCubic", ... "shake".
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace qe
