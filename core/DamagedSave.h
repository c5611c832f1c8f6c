#pragma once
#include <string_view>

// A saved text that no longer reads is kept under its backup key instead of being lost, so that the
// progress in it can still be recovered by hand. The loader then goes on with a new record.
class DamagedSave final {
public:
    // Copies text to backupKey unless an earlier damaged text is already kept there, and logs one line.
    static void Keep(std::string_view key, std::string_view backupKey, std::string_view text);
};
