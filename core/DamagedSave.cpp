/*
 * Puts a damaged saved text aside under a backup key and logs what was wrong with it. The entry
 * under the original key is left alone; rewriting it is up to the caller.
 */
#include "core/DamagedSave.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace {

std::string FreeKey(std::string_view backupKey, std::string_view text) {
    const std::string first(backupKey);
    const std::string kept = qe::Store::GetString(first);
    // An identical text reuses its key, so loading the same damaged save repeatedly does not pile
    // up copies.
    if (kept.empty() || kept == text) return first;
    // Two damaged copies within a second get a number after the moment.
    const std::string stamped = first + "_" + qe::Clock::Now().ToText();
    std::string key = stamped;
    // The first copy of a moment has no number, the next ends in " 2", then " 3". The search stops
    // at an empty key or one already holding this text.
    for (int n = 2; !qe::Store::GetString(key).empty() && qe::Store::GetString(key) != text; ++n)
        key = stamped + " " + std::to_string(n);
    return key;
}

std::string Listed(const std::vector<std::string>& names) {
    // A badly damaged text can have thousands; the log line names the first few.
    constexpr size_t kShown = 8;
    std::string list;
    for (size_t i = 0; i < names.size() && i < kShown; ++i) list += (i ? ", " : "") + names[i];
    // Ten names give the first eight followed by "and 2 more".
    if (names.size() > kShown) list += " and " + std::to_string(names.size() - kShown) + " more";
    return list;
}

}  // namespace

std::string DamagedSave::Keep(std::string_view key, std::string_view backupKey, std::string_view text,
                              const std::vector<std::string>& damagedMembers) {
    const std::string backup = FreeKey(backupKey, text);
    // Stored before the log line is written, so the key named there already holds the text.
    qe::Store::SetString(backup, text);
    const std::string name(key);
    if (damagedMembers.empty())
        qe::Log::Warning("Saved '" + name + "' does not read; kept it under '" + backup + "' and started afresh");
    else
        qe::Log::Warning("Saved '" + name + "' is damaged in " + Listed(damagedMembers) + "; kept it under '" + backup +
                         "', those members start afresh and the rest is kept");
    return backup;
}
