#pragma once
#include <string>

// Which skeleton draws which roster hero: hero 1 is the original "Skeletons/Hero", heroes 2 to 8 have
// "Skeletons/Hero" + id. The level's hero and every preview ask here, so the hero picked is the one played.
class HeroSkeleton final {
public:
    static constexpr int kHeroes = 8;

    static std::string PathFor(int heroId);
    // The skeleton of the hero stored under "HeroSelect" (hero 1 when none is).
    static std::string Selected();
};
