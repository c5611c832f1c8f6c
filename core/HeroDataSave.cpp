#include "core/HeroDataSave.h"

#include <nlohmann/json.hpp>

std::string HeroDataSave::ToJson() const {
    nlohmann::ordered_json j;
    j["Level"] = Level;
    j["Attack"] = Attack;
    j["Health"] = Health;
    j["Defense"] = Defense;
    return j.dump();
}

std::optional<HeroDataSave> HeroDataSave::FromJson(std::string_view text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    HeroDataSave hero;
    for (auto [name, field] : {std::pair{"Level", &hero.Level}, std::pair{"Attack", &hero.Attack},
                               std::pair{"Health", &hero.Health}, std::pair{"Defense", &hero.Defense}}) {
        const auto it = j.find(name);
        if (it == j.end()) continue;
        if (!it->is_number()) return std::nullopt;
        *field = it->get<int>();
    }
    return hero;
}
