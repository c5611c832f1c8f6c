#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace qe {

// Reads files that come from outside the program (levels, tables, saved settings) within a size limit. Only
// regular files are read: a folder, a device or a pipe is refused, also behind a symbolic link, so that a
// file named "/dev/zero" cannot fill memory. Files a phone keeps inside its app package, which the file
// system does not see, are read through SDL's streams under the same limit.
class BoundedFile final {
public:
    // The reason given for a file that is not there.
    static constexpr const char* kMissing = "does not exist";

    // The whole file, or nothing with the reason in `error` ("is a folder", "is larger than ...").
    static std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes,
                                           std::string* error = nullptr);
    // True when `file`, with every symbolic link resolved, lies inside `folder` (also resolved).
    static bool Inside(const std::filesystem::path& file, const std::filesystem::path& folder);
};

}  // namespace qe
