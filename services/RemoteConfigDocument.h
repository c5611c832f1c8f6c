#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The remote configuration document: one JSON object whose members are remote keys with numeric values,
// e.g. {"LevelPopup": 5, "TimeInterval": 20}. Anything else (not JSON, not an object, a member that is not a
// finite number) is malformed, and then none of it is used.
class RemoteConfigDocument final {
public:
    using Values = std::map<std::string, double, std::less<>>;
    // The values, or nothing with `error` saying what is wrong.
    static std::optional<Values> Parse(std::string_view text, std::string& error);
};
