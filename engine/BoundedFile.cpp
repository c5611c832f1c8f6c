/*
 * Reads whole files under a size limit and tests whether a path lies in a folder. Read checks the
 * type and size first, then counts again while reading. Every refusal goes through one helper,
 * which fills in the caller's reason if one is wanted.
 */
#include "engine/BoundedFile.h"

#include <SDL_rwops.h>

#include <system_error>

namespace qe {
namespace {

std::optional<std::string> Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

std::filesystem::path Resolved(const std::filesystem::path& path) {
    std::error_code ec;
    // Unlike a plain canonical path, this accepts a path whose last parts do not exist. If
    // resolving fails, the path is only tidied as text, with links left as they are.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) resolved = std::filesystem::absolute(path, ec).lexically_normal();
    // "levels/" and "levels" name the same folder.
    if (!resolved.empty() && resolved.filename().empty()) resolved = resolved.parent_path();
    return resolved;
}

}  // namespace

std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, size_t maxBytes, std::string* error) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status)) {
        if (std::filesystem::is_directory(status)) return Refuse(error, "is a folder, not a file");
        if (!std::filesystem::is_regular_file(status)) return Refuse(error, "is not a regular file");
        const auto size = std::filesystem::file_size(file, ec);
        // A failed size query is not a refusal, because the loop below enforces the limit anyway.
        if (!ec && size > maxBytes)
            return Refuse(
                error, "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed");
    }
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return Refuse(error, std::filesystem::exists(status) ? "cannot be read" : kMissing);
    std::string text;
    char buffer[16384];
    bool over = false;
    for (;;) {
        const size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (n == 0) break;
        // The size seen above can change under us; the limit holds for what is actually read.
        if (text.size() + n > maxBytes) {
            over = true;
            break;
        }
        text.append(buffer, n);
    }
    SDL_RWclose(rw);
    if (over) return Refuse(error, "is larger than the " + std::to_string(maxBytes) + " bytes allowed");
    return text;
}

bool BoundedFile::Inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path resolvedFile = Resolved(file);
    const std::filesystem::path resolvedFolder = Resolved(folder);
    const std::filesystem::path relative = resolvedFile.lexically_relative(resolvedFolder);
    // For the folder /a/levels, the file /a/levels/x/1.json gives x/1.json and is inside, while
    // /a/b.json gives ../b.json and is not. The folder itself gives "." and does not count; paths
    // with no common root give an empty result.
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace qe
