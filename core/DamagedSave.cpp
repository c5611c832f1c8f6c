#include "core/DamagedSave.h"

#include <string>

#include "engine/Log.h"
#include "engine/Store.h"

void DamagedSave::Keep(std::string_view key, std::string_view backupKey, std::string_view text) {
    const std::string name(key);
    const std::string backup(backupKey);
    if (qe::Store::GetString(backupKey).empty()) {
        qe::Store::SetString(backupKey, text);
        qe::Log::Warning("Saved '" + name + "' does not read; kept it under '" + backup + "' and started afresh");
    } else {
        qe::Log::Warning("Saved '" + name + "' does not read; started afresh, the earlier damaged copy under '" +
                         backup + "' is kept");
    }
}
