/*
 * Turns skeleton JSON into bones, slots and animations that refer to one another by index. The
 * Read helpers throw on bad data, and Parse turns the exception into a logged warning and an empty
 * result, so a caller gets a complete skeleton or none. Bones are read before slots and slots
 * before animations, because each step looks up names among what is already stored.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"

namespace qe {
namespace {

using nlohmann::json;

// The fallback covers only a missing key; a value with fewer than two numbers throws, which
// rejects the skeleton.
Vec2 ReadVec(const json& j, const char* key, Vec2 fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    return {v.at(0).get<float>(), v.at(1).get<float>()};
}

// "#FF8000" gives 255, 128, 0 and keeps the preset alpha of 255; an eight-digit colour overwrites
// the alpha too. The leading # is optional.
Color ReadColor(const json& j, const char* key, Color fallback) {
    if (!j.contains(key)) return fallback;
    const std::string hex = j.at(key).get<std::string>();
    const std::string_view digits = std::string_view(hex).substr(hex.starts_with('#') ? 1 : 0);
    if (digits.size() != 6 && digits.size() != 8) throw std::runtime_error("colour '" + hex + "' is not #RRGGBB[AA]");
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / 2; ++i)
        if (std::from_chars(digits.data() + 2 * i, digits.data() + 2 * i + 2, bytes[i], 16).ec != std::errc{})
            throw std::runtime_error("colour '" + hex + "' is not #RRGGBB[AA]");
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// A missing type means a rectangle. The other fields are read whatever the kind, so those a kind
// has no use for are accepted and stored.
SkeletonData::Shape ReadShape(const json& j) {
    SkeletonData::Shape s;
    const std::string kind = j.value("type", "rect");
    if (kind == "rect")
        s.kind = SkeletonData::Shape::Kind::RoundedRect;
    else if (kind == "circle")
        s.kind = SkeletonData::Shape::Kind::Circle;
    else if (kind == "polygon")
        s.kind = SkeletonData::Shape::Kind::Polygon;
    else if (kind == "sprite")
        s.kind = SkeletonData::Shape::Kind::Sprite;
    else
        throw std::runtime_error("unknown shape type '" + kind + "'");
    s.offset = ReadVec(j, "offset", {});
    s.rotation = j.value("rotation", 0.0f);
    s.size = ReadVec(j, "size", {1, 1});
    s.radius = j.value("radius", 0.0f);
    s.sprite = j.value("sprite", "");
    if (j.contains("points"))
        for (const json& p : j.at("points")) s.points.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
    // Checked once the points are in; the other kinds may have none.
    if (s.kind == SkeletonData::Shape::Kind::Polygon && s.points.size() < 3)
        throw std::runtime_error("a polygon needs three points or more");
    return s;
}

// The target decides how value is filled: an angle uses the first number, a translation or scale
// the first two, a colour all four as r, g, b, a. An angle is required, whereas a missing value or
// color takes its fallback.
SkeletonData::Key ReadKey(const json& j, SkeletonData::Timeline::Target target) {
    SkeletonData::Key k;
    k.time = j.at("time").get<float>();
    const std::string ease = j.value("ease", "linear");
    const auto e = EaseFromName(ease);
    if (!e) throw std::runtime_error("unknown ease '" + ease + "'");
    k.ease = *e;
    switch (target) {
        case SkeletonData::Timeline::Target::Rotate:
            k.value[0] = j.at("angle").get<float>();
            break;
        case SkeletonData::Timeline::Target::Translate:
        case SkeletonData::Timeline::Target::Scale: {
            const Vec2 v = ReadVec(j, "value", {});
            k.value[0] = v.x;
            k.value[1] = v.y;
            break;
        }
        case SkeletonData::Timeline::Target::Color: {
            const Color c = ReadColor(j, "color", Color::White());
            k.value[0] = c.r, k.value[1] = c.g, k.value[2] = c.b, k.value[3] = c.a;
            break;
        }
    }
    return k;
}

void ReadTimeline(const json& keys, SkeletonData::Timeline::Target target, int index, SkeletonData::Animation& a) {
    SkeletonData::Timeline t{target, index, {}};
    for (const json& k : keys) t.keys.push_back(ReadKey(k, target));
    // Keys may be listed in any order; those with equal times keep the order of the text. The sort
    // has to come before back() is read as the latest key.
    std::stable_sort(t.keys.begin(), t.keys.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    // The duration grows to the longest timeline: with last keys at 0.8 and 1.2 it ends as 1.2.
    if (!t.keys.empty()) a.duration = std::max(a.duration, t.keys.back().time);
    a.timelines.push_back(std::move(t));
}

// Expects data to hold its bones and slots already, since channels are tied to them by name here
// and keep only the index.
SkeletonData::Animation ReadAnimation(const SkeletonData& data, const std::string& name, const json& j) {
    SkeletonData::Animation a;
    a.name = name;
    using Target = SkeletonData::Timeline::Target;
    if (j.contains("bones"))
        for (const auto& [bone, channels] : j.at("bones").items()) {
            const int index = data.BoneIndex(bone);
            if (index < 0) throw std::runtime_error("animation '" + name + "' moves unknown bone '" + bone + "'");
            if (channels.contains("rotate")) ReadTimeline(channels.at("rotate"), Target::Rotate, index, a);
            if (channels.contains("translate")) ReadTimeline(channels.at("translate"), Target::Translate, index, a);
            if (channels.contains("scale")) ReadTimeline(channels.at("scale"), Target::Scale, index, a);
        }
    if (j.contains("slots"))
        for (const auto& [slot, channels] : j.at("slots").items()) {
            const int index = data.SlotIndex(slot);
            if (index < 0) throw std::runtime_error("animation '" + name + "' colours unknown slot '" + slot + "'");
            if (channels.contains("color")) ReadTimeline(channels.at("color"), Target::Color, index, a);
        }
    if (j.contains("events"))
        for (const json& e : j.at("events"))
            a.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>()});
    // An explicit duration can lengthen the animation but not cut it: with a last key at 1.2, 2.0
    // gives 2.0 and 1.0 still gives 1.2. Event times do not lengthen it.
    a.duration = std::max(a.duration, j.value("duration", 0.0f));
    return a;
}

}  // namespace

// Matching is exact, including case. An unknown name gives no value, which ReadKey turns into an
// error.
std::optional<Ease> EaseFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},           {"inQuad", Ease::InQuad},
        {"outQuad", Ease::OutQuad},         {"inOutQuad", Ease::InOutQuad},
        {"inCubic", Ease::InCubic},         {"outCubic", Ease::OutCubic},
        {"inOutCubic", Ease::InOutCubic},   {"inBack", Ease::InBack},
        {"outBack", Ease::OutBack},         {"inOutBack", Ease::InOutBack},
        {"inBounce", Ease::InBounce},       {"outBounce", Ease::OutBounce},
        {"inOutBounce", Ease::InOutBounce}, {"inElastic", Ease::InElastic},
        {"outElastic", Ease::OutElastic},   {"inOutElastic", Ease::InOutElastic},
        {"spring", Ease::Spring},           {"shake", Ease::Shake}};
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

// The first match wins if a name occurs twice. Parse also calls this on the half-built skeleton,
// where it sees only the bones added so far.
int SkeletonData::BoneIndex(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int SkeletonData::SlotIndex(std::string_view slot) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slot) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the animations vector and AnimationState keeps it in its tracks, so the
// vector must not change or go away while a track uses it.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const Animation& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

std::optional<SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view sourceName) {
    try {
        const json j = json::parse(text);
        SkeletonData data;
        data.name = j.value("name", std::string(sourceName));
        // Bones and slots are required, as at() throws when the key is missing; animations are
        // optional.
        for (const json& b : j.at("bones")) {
            Bone bone{b.at("name").get<std::string>(), -1, ReadVec(b, "position", {}), b.value("rotation", 0.0f),
                      ReadVec(b, "scale", {1, 1})};
            if (b.contains("parent")) {
                // The bone itself is not stored yet, so a parent's index is always lower than its
                // child's. Code that walks the bones in order therefore meets each parent first.
                bone.parent = data.BoneIndex(b.at("parent").get<std::string>());
                if (bone.parent < 0)
                    throw std::runtime_error("bone '" + bone.name + "' names a parent defined after it");
            }
            data.bones.push_back(std::move(bone));
        }
        for (const json& s : j.at("slots")) {
            Slot slot{s.at("name").get<std::string>(), data.BoneIndex(s.at("bone").get<std::string>()),
                      ReadColor(s, "color", Color::White()), ReadShape(s.at("shape"))};
            // BoneIndex gives -1 for an unknown name, so no slot is stored without a valid bone
            // index.
            if (slot.bone < 0) throw std::runtime_error("slot '" + slot.name + "' is on an unknown bone");
            data.slots.push_back(std::move(slot));
        }
        if (j.contains("animations"))
            for (const auto& [name, a] : j.at("animations").items())
                data.animations.push_back(ReadAnimation(data, name, a));
        return data;
    } catch (const std::exception& e) {
        Log::Warning(std::string(sourceName) + ": not a valid skeleton: " + e.what());
        return std::nullopt;
    }
}

}  // namespace qe
