#pragma once
#include <set>
#include <string>

#include "engine/Event.h"

// Named signals of one level run: a switch or a key raises its name, and the doors that name it open.
// Cleared when a level is built, so nothing carries over from the last run.
class LevelSignals final {
public:
    static void Raise(const std::string& name);
    static bool Raised(const std::string& name);
    static void Clear();
    static inline qe::Event<const std::string&> onRaised;

private:
    static std::set<std::string>& Names();
};
