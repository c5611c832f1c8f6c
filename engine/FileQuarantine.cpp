/*
 * Moves a file out of the way under a new name made of its own name, a tag and the local time, and
 * takes its companion files along. MoveAside tries numbered names until one is free for the whole
 * group, moves the main file first and then each companion that exists. Existing files at the new
 * names are meant to stay, so moves go through MoveNoReplace.
 */
#include "engine/FileQuarantine.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/Clock.h"

namespace qe {
namespace fs = std::filesystem;
namespace {

// Bounds the search when many files are moved within the same second.
constexpr int kMaxCandidates = 1000;

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    // Appends to the last name with +=; the / operator would add a folder level.
    result += std::string(suffix);
    return result;
}

std::string Stamp() {
    const DateTime now = Clock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return buffer;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    return fs::exists(fs::symlink_status(path, ec));
}

// 0 when moved, EEXIST when `to` is taken, another errno otherwise.
int MoveNoReplace(const fs::path& from, const fs::path& to) {
    // A hard link fails instead of replacing an existing target, which a plain rename would not.
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? 0 : errno;
    // Reported apart from other failures, so that the caller can try the next name.
    if (errno == EEXIST) return EEXIST;
    // Folders and file systems without hard links: check, then rename.
    if (Exists(to)) return EEXIST;
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec.value();
}

// Checks the companion names too, so that a group keeps one common base name.
bool AnyTaken(const fs::path& candidate, std::initializer_list<std::string_view> suffixes) {
    if (Exists(candidate)) return true;
    for (std::string_view suffix : suffixes)
        if (Exists(WithSuffix(candidate, suffix))) return true;
    return false;
}

bool MoveCompanions(const fs::path& file, const fs::path& target, std::initializer_list<std::string_view> suffixes,
                    std::string& error) {
    for (std::string_view suffix : suffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        // Companions are optional; an absent one is skipped without an error.
        if (!Exists(companion)) continue;
        const fs::path destination = WithSuffix(target, suffix);
        if (int code = MoveNoReplace(companion, destination)) {
            error = "cannot move " + companion.string() + " to " + destination.string() + ": " +
                    std::generic_category().message(code);
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<fs::path> FileQuarantine::MoveAside(const fs::path& file, std::string_view tag,
                                                  std::initializer_list<std::string_view> companionSuffixes,
                                                  std::string& error) {
    // For "save.dat" with tag "bad" at 2026-12-23 13:05:09 this gives
    // "save.dat.bad-20261223-130509"; the second candidate adds "-2".
    const std::string base = file.filename().string() + "." + std::string(tag) + "-" + Stamp();
    for (int n = 1; n <= kMaxCandidates; ++n) {
        const fs::path candidate = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
        if (AnyTaken(candidate, companionSuffixes)) continue;
        const int code = MoveNoReplace(file, candidate);
        // The name was taken between the check above and the move, so the search goes on.
        if (code == EEXIST) continue;
        if (code != 0) {
            error = "cannot move " + file.string() + " to " + candidate.string() + ": " +
                    std::generic_category().message(code);
            return std::nullopt;
        }
        if (!MoveCompanions(file, candidate, companionSuffixes, error)) return std::nullopt;
        return candidate;
    }
    error = "no free name for " + file.string();
    return std::nullopt;
}

}  // namespace qe
