#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The remote configuration document: one JSON object whose members are remote keys with numeric values,
// e.g. {"LevelPopup": 5, "TimeInterval": 20}. It is malformed when it is not JSON or not an object, or when a
// key the game reads is not a finite number, and then none of it is used. Other members may hold anything.
class RemoteConfigDocument final {
public:
    using Values = std::map<std::string, double, std::less<>>;
    static constexpr size_t kMaxBytes = 1u << 20;
    // The values of `keys` (of every member when empty), or nothing with `error` saying what is wrong.
    static std::optional<Values> Parse(std::string_view text, std::string& error,
                                       std::span<const std::string_view> keys = {});
};
