/*
 * Writes the four hero stats as one JSON object and reads them back member by member, so that one
 * bad member does not cost the other three. A missing member is passed over silently, while an
 * unreadable one is reported through `damaged`.
 */
#include "core/HeroDataSave.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <tuple>

#include "engine/BoundedJson.h"

std::string HeroDataSave::ToJson() const {
    nlohmann::ordered_json j;
    j["Level"] = Level;
    j["Attack"] = Attack;
    j["Health"] = Health;
    j["Defense"] = Defense;
    return j.dump();
}

std::optional<HeroDataSave> HeroDataSave::FromJson(std::string_view text, std::vector<std::string>* damaged,
                                                   const HeroDataSave* freshHero) {
    const HeroDataSave fresh = freshHero ? *freshHero : HeroDataSave{};
    const std::optional<nlohmann::json> j = qe::ParseBoundedJson(text, qe::JsonLimits{16u << 20, 32, 2'000'000});
    if (!j || !j->is_object()) return std::nullopt;
    HeroDataSave hero;
    for (auto [name, field, freshValue] :
         {std::tuple{"Level", &hero.Level, fresh.Level}, std::tuple{"Attack", &hero.Attack, fresh.Attack},
          std::tuple{"Health", &hero.Health, fresh.Health}, std::tuple{"Defense", &hero.Defense, fresh.Defense}}) {
        const auto it = j->find(name);
        if (it == j->end()) {
            // Without a fresh hero the field keeps the 0 it was built with.
            if (freshHero) *field = freshValue;
            continue;
        }
        // A fraction is cut off as older saves had it; a number no int holds is damage, like a text.
        const double number = it->is_number() ? std::trunc(it->get<double>()) : std::nan("");
        // NaN, which marks a value that is not a number, fails both comparisons and so lands in
        // the damage branch; 12.9 arrives here as 12.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            *field = static_cast<int>(number);
        } else {
            *field = freshValue;
            if (damaged) damaged->push_back(name);
        }
    }
    return hero;
}
