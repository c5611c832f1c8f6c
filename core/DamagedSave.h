#pragma once
#include <string>
#include <string_view>
#include <vector>

// A saved text that does not read, wholly or in part, is kept under a backup key instead of being lost, so
// that the progress in it can still be recovered by hand. The loader goes on with what did read.
class DamagedSave final {
public:
    // Copies text to backupKey, or, when an earlier damaged copy is kept there, to backupKey + "_" + the moment
    // ("TblHeroUserSave_DAMAGED_2026-12-24 11:05:09"), so that every damaged copy is kept. Logs one line
    // naming the members that did not read (none: the whole text did not read). Gives the key it used.
    static std::string Keep(std::string_view key, std::string_view backupKey, std::string_view text,
                            const std::vector<std::string>& damagedMembers = {});
};
