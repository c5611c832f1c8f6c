#include "engine/tiled/TiledFileReader.h"

#include <SDL_rwops.h>

namespace qe {

std::optional<std::string> TiledFileReader::Read(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    std::string text;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) text.reserve(static_cast<size_t>(size));
    char buffer[16384];
    for (;;) {
        const size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (n == 0) break;
        text.append(buffer, n);
    }
    SDL_RWclose(rw);
    return text;
}

}  // namespace qe
