/*
 * Turns a hero id into a skeleton path: 5 gives "Skeletons/Hero5", while 0 and 9 fall back to
 * "Skeletons/Hero".
 */
#include "meta/HeroSkeleton.h"

#include "core/UtilsLocal.h"
#include "engine/Store.h"

std::string HeroSkeleton::PathFor(int heroId) {
    if (heroId <= 1 || heroId > kHeroes) return "Skeletons/Hero";
    return "Skeletons/Hero" + std::to_string(heroId);
}

std::string HeroSkeleton::Selected() { return PathFor(qe::Store::GetInt(UtilsLocal::HERO_SELECT)); }
