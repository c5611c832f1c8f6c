#include "core/PlayerData.h"

#include <nlohmann/json.hpp>

#include <type_traits>

namespace {

using nlohmann::ordered_json;

ordered_json StarsToJson(const LevelStars& s) { return ordered_json{{"level", s.level}, {"star", s.star}}; }

ordered_json CheckpointToJson(const CheckpointId& c) { return ordered_json{{"level", c.level}, {"id", c.id}}; }

// Thrown inside FromJson when a member holds the wrong kind of value; the whole text is then refused.
struct WrongKind {};

template <class T>
void ReadValue(const ordered_json& value, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) throw WrongKind{};
    } else {
        if (!value.is_number()) throw WrongKind{};
    }
    field = value.get<T>();
}

template <class T>
void Read(const ordered_json& object, const char* name, T& field) {
    if (const auto it = object.find(name); it != object.end()) ReadValue(*it, field);
}

const ordered_json::array_t& AsArray(const ordered_json& value) {
    if (!value.is_array()) throw WrongKind{};
    return value.get_ref<const ordered_json::array_t&>();
}

// Fixed-size arrays take the elements the text has and keep the defaults for the rest.
template <class T, size_t N>
void ReadFixed(const ordered_json& value, std::array<T, N>& field) {
    const auto& elements = AsArray(value);
    for (size_t i = 0; i < N && i < elements.size(); ++i) ReadValue(elements[i], field[i]);
}

std::vector<int> ReadIntList(const ordered_json& value) {
    std::vector<int> out;
    for (const auto& element : AsArray(value)) ReadValue(element, out.emplace_back());
    return out;
}

LevelStars ReadStars(const ordered_json& value) {
    LevelStars s;
    Read(value, "level", s.level);
    if (const auto it = value.find("star"); it != value.end()) ReadFixed(*it, s.star);
    return s;
}

CheckpointId ReadCheckpoint(const ordered_json& value) {
    CheckpointId c;
    Read(value, "level", c.level);
    Read(value, "id", c.id);
    return c;
}

template <class T, class F>
void ReadList(const ordered_json& object, const char* name, std::vector<T>& field, F readOne) {
    const auto it = object.find(name);
    if (it == object.end()) return;
    field.clear();
    for (const auto& element : AsArray(*it)) {
        if (!element.is_object()) throw WrongKind{};
        field.push_back(readOne(element));
    }
}

}  // namespace

std::string PlayerData::ToJson() const {
    ordered_json j;
    j["level"] = level;
    j["res"] = res;
    j["gold"] = gold;
    j["gem"] = gem;
    j["potion"] = potion;
    j["shield"] = shield;
    j["margnet"] = margnet;
    j["pieceHand"] = pieceHand;
    j["levelCPHand"] = levelCPHand;
    j["listLevelStars"] = ordered_json::array();
    for (const auto& s : listLevelStars) j["listLevelStars"].push_back(StarsToJson(s));
    j["listTuts"] = listTuts;
    j["listCheckPoint"] = ordered_json::array();
    for (const auto& c : listCheckPoint) j["listCheckPoint"].push_back(CheckpointToJson(c));
    j["isUnlockChapter"] = isUnlockChapter;
    j["amountSpinFree"] = amountSpinFree;
    j["dayDailyRwd"] = dayDailyRwd;
    return j.dump();
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view text) {
    const ordered_json j = ordered_json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    PlayerData d;
    try {
        Read(j, "level", d.level);
        Read(j, "res", d.res);
        Read(j, "gold", d.gold);
        Read(j, "gem", d.gem);
        Read(j, "potion", d.potion);
        Read(j, "shield", d.shield);
        Read(j, "margnet", d.margnet);
        if (const auto it = j.find("pieceHand"); it != j.end()) d.pieceHand = ReadIntList(*it);
        if (const auto it = j.find("levelCPHand"); it != j.end()) d.levelCPHand = ReadIntList(*it);
        ReadList(j, "listLevelStars", d.listLevelStars, ReadStars);
        if (const auto it = j.find("listTuts"); it != j.end()) ReadFixed(*it, d.listTuts);
        ReadList(j, "listCheckPoint", d.listCheckPoint, ReadCheckpoint);
        Read(j, "isUnlockChapter", d.isUnlockChapter);
        Read(j, "amountSpinFree", d.amountSpinFree);
        Read(j, "dayDailyRwd", d.dayDailyRwd);
    } catch (const WrongKind&) {
        return std::nullopt;
    }
    return d;
}
