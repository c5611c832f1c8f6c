/*
 * Falls back from the requested folder to SDL's per-user one, then to quorrel-data in the working
 * directory.
 */
#include "app/Platform.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

std::filesystem::path ResolveDataDirectory(const std::optional<std::filesystem::path>& requested) {
    if (requested) return *requested;
    if (char* pref = SDL_GetPrefPath("", "quorrel")) {
        std::filesystem::path path = pref;
        SDL_free(pref);
        return path;
    }
    return std::filesystem::current_path() / "quorrel-data";
}
