#include "core/UtilsLocal.h"

#include "engine/Clock.h"
#include "engine/Store.h"

std::string UtilsLocal::Key(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

std::string UtilsLocal::Key(std::string_view prefix, std::string_view suffix) {
    return std::string(prefix) + std::string(suffix);
}

bool UtilsLocal::IsNewDay(std::string_view key) {
    const qe::DateTime now = qe::Clock::Now();
    const std::string stored = qe::Store::GetString(key);
    if (!stored.empty()) {
        // Moments are whole seconds, so "later than 23:59:59.999 of that day" means "on a later day".
        const auto saved = qe::DateTime::Parse(stored);
        if (saved && now.Date() <= saved->Date()) return false;
    }
    qe::Store::SetString(key, now.ToText());
    return true;
}
