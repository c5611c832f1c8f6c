#pragma once
#include <climits>
#include <string>

namespace qe {

// How many objects of a class a map must hold, e.g. exactly one "Spawn".
struct TiledRequirement {
    std::string className;
    int min = 1;
    int max = INT_MAX;

    static TiledRequirement Exactly(std::string className, int count) { return {std::move(className), count, count}; }
    static TiledRequirement AtLeast(std::string className, int count) { return {std::move(className), count, INT_MAX}; }
};

}  // namespace qe
