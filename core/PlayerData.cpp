/*
 * Writes the player record as one JSON text and rebuilds it from a text that may be partly
 * damaged. FromJson refuses a text that is not a JSON object within the limits, then starts from a
 * default record and lets a Reader overwrite the members that read. The Reader carries the
 * caller's `damaged` list through each step, so nested values are reported by their full path,
 * such as "listLevelStars[2].star[0]". ToJson and FromJson name the same members, so a new one has
 * to be added to both.
 */
#include "core/PlayerData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/BoundedJson.h"

namespace {

using nlohmann::ordered_json;

// A saved record is a few levels deep; the limits leave room for members a later version adds, and refuse
// only what is damage beyond doubt (nesting that would overflow the stack of whatever walks it).
constexpr qe::JsonLimits kLimits{16u << 20, 32, 2'000'000};

ordered_json StarsToJson(const LevelStars& s) { return ordered_json{{"level", s.level}, {"star", s.star}}; }

ordered_json CheckpointToJson(const CheckpointId& c) { return ordered_json{{"level", c.level}, {"id", c.id}}; }

// Reads one saved record member by member: a member that does not read keeps its new-record value and its
// name is noted, so that one damaged member never costs the others.
class Reader {
public:
    explicit Reader(std::vector<std::string>* damaged) : _damaged(damaged) {}

    // Ints must be numbers that fit an int (a fraction is cut off as older saves had it); bools must be bools.
    template <class T>
    bool Value(const ordered_json& value, T& field, const std::string& name) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) return Damaged(name);
            field = value.get<bool>();
        } else {
            if (!value.is_number()) return Damaged(name);
            if (value.is_number_integer()) {
                // Unsigned values are compared as unsigned, because 18446744073709551615 read as
                // int64_t would turn into -1 and pass for an int.
                if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()}
                                               : value.get<int64_t>() < std::numeric_limits<int>::min() ||
                                                     value.get<int64_t>() > std::numeric_limits<int>::max())
                    return Damaged(name);
                field = static_cast<T>(value.get<int64_t>());
            } else {
                const double number = std::trunc(value.get<double>());
                // The range check is negated so that a NaN is refused as well. By now -3.7 has
                // become -3, while 3e9 is damage.
                if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
                    return Damaged(name);
                field = static_cast<T>(number);
            }
        }
        return true;
    }

    // A missing member is not damage: the field keeps its default and no name is noted. The same
    // name serves for the lookup and the report, so this suits top-level members.
    template <class T>
    void Member(const ordered_json& object, const char* name, T& field) {
        if (const auto it = object.find(name); it != object.end()) Value(*it, field, name);
    }

    // Fixed-size arrays take the elements the text has and keep the defaults for the rest.
    template <class T, size_t N>
    void Fixed(const ordered_json& value, std::array<T, N>& field, const std::string& name) {
        if (!value.is_array()) {
            Damaged(name);
            return;
        }
        // Elements past N are ignored without a note. One that does not read keeps its slot with
        // the default value, unlike in IntList, where it is left out.
        for (size_t i = 0; i < N && i < value.size(); ++i) Value(value[i], field[i], Element(name, i));
    }

    // An element that does not read is left out; the others keep their order.
    void IntList(const ordered_json& object, const char* name, std::vector<int>& field) {
        const auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_array()) {
            Damaged(name);
            return;
        }
        // Cleared only once the value is known to be a list, so another kind of value leaves the
        // default contents alone.
        field.clear();
        // Names use the index in the text, not in the result: [5, "x", 7] gives 5 and 7 and
        // reports element [1].
        for (size_t i = 0; i < it->size(); ++i)
            if (int value = 0; Value((*it)[i], value, Element(name, i))) field.push_back(value);
    }

    // `readOne` receives this Reader, so damage inside an element lands in the same list. An
    // element that is not an object is left out; an object with bad members stays, with defaults
    // in their place.
    template <class T, class F>
    void ObjectList(const ordered_json& object, const char* name, std::vector<T>& field, F readOne) {
        const auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_array()) {
            Damaged(name);
            return;
        }
        field.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            if ((*it)[i].is_object())
                field.push_back(readOne(*this, (*it)[i], Element(name, i)));
            else
                Damaged(Element(name, i));
        }
    }

    // Returns false so that Value can note the damage and fail in one statement.
    bool Damaged(const std::string& name) {
        if (_damaged) _damaged->push_back(name);
        return false;
    }

private:
    static std::string Element(const std::string& name, size_t i) { return name + "[" + std::to_string(i) + "]"; }

    // Not owned, and null when the caller does not want the names; reading then goes the same way.
    std::vector<std::string>* _damaged;
};

// Looks members up by hand, because Member would report a bare "level" without saying which entry
// it belongs to.
LevelStars ReadStars(Reader& read, const ordered_json& value, const std::string& name) {
    LevelStars s;
    if (const auto it = value.find("level"); it != value.end()) read.Value(*it, s.level, name + ".level");
    if (const auto it = value.find("star"); it != value.end()) read.Fixed(*it, s.star, name + ".star");
    return s;
}

CheckpointId ReadCheckpoint(Reader& read, const ordered_json& value, const std::string& name) {
    CheckpointId c;
    if (const auto it = value.find("level"); it != value.end()) read.Value(*it, c.level, name + ".level");
    if (const auto it = value.find("id"); it != value.end()) read.Value(*it, c.id, name + ".id");
    return c;
}

}  // namespace

// ordered_json keeps members in the order they are first assigned, so the order of these lines is
// the order in the saved text.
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
    // Assigned before the loop so that an empty list is written as [] instead of being absent.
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

std::optional<PlayerData> PlayerData::FromJson(std::string_view text, std::vector<std::string>* damaged) {
    const std::optional<ordered_json> parsed = qe::ParseBoundedJson<ordered_json>(text, kLimits);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const ordered_json& j = *parsed;
    // The struct's initializers are the new-record values: the text "{}" gives level 1 and
    // amountSpinFree 10, with nothing reported as damaged.
    PlayerData d;
    Reader read(damaged);
    read.Member(j, "level", d.level);
    read.Member(j, "res", d.res);
    read.Member(j, "gold", d.gold);
    read.Member(j, "gem", d.gem);
    read.Member(j, "potion", d.potion);
    read.Member(j, "shield", d.shield);
    read.Member(j, "margnet", d.margnet);
    read.IntList(j, "pieceHand", d.pieceHand);
    read.IntList(j, "levelCPHand", d.levelCPHand);
    read.ObjectList(j, "listLevelStars", d.listLevelStars, ReadStars);
    // Fixed takes the value itself rather than its parent object, so absence has to be checked
    // here.
    if (const auto it = j.find("listTuts"); it != j.end()) read.Fixed(*it, d.listTuts, "listTuts");
    read.ObjectList(j, "listCheckPoint", d.listCheckPoint, ReadCheckpoint);
    read.Member(j, "isUnlockChapter", d.isUnlockChapter);
    read.Member(j, "amountSpinFree", d.amountSpinFree);
    read.Member(j, "dayDailyRwd", d.dayDailyRwd);
    return d;
}
