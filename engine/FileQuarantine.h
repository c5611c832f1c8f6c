#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qe {

// Moves a damaged file out of the way without destroying it, so a player's data can still be rescued.
class FileQuarantine final {
public:
    // Renames `file` to "<name>.<tag>-YYYYMMDD-HHMMSS" next to it ("-2", "-3", ... appended when taken) and every
    // existing "<file><suffix>" companion to "<new name><suffix>". Never replaces an existing file.
    // Returns the new path of `file`; on failure nothing, with `error` saying why.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view tag,
                                                          std::initializer_list<std::string_view> companionSuffixes,
                                                          std::string& error);
};

}  // namespace qe
