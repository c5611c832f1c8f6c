#pragma once
#include <optional>
#include <string>

namespace qe {

// Why a map or project file could not be loaded. `message` is the whole line: file, object id and reason.
struct TiledError {
    std::string file;
    std::optional<int> objectId;
    std::string message;
};

}  // namespace qe
