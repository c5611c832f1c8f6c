/*
 * Remembers the raised names in one shared set and announces new ones.
 */
#include "enemies/traps/LevelSignals.h"

std::set<std::string>& LevelSignals::Names() {
    static std::set<std::string> names;
    return names;
}

void LevelSignals::Raise(const std::string& name) {
    // A name already in the set is dropped, so listeners hear it once until Clear.
    if (name.empty() || !Names().insert(name).second) return;
    onRaised.Raise(name);
}

bool LevelSignals::Raised(const std::string& name) { return Names().count(name) != 0; }

void LevelSignals::Clear() { Names().clear(); }
