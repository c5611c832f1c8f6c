#pragma once

// The hero's weapons, its thrown knife and their hit effects, registered as templates.
class WeaponTemplates final {
public:
    static constexpr const char* kSword = "Weapons/Sword";
    static constexpr const char* kThrower = "Weapons/KnifeThrower";
    static constexpr const char* kKnife = "Bullets/Knife";
    static constexpr const char* kKnifeHitWall = "Effects/KnifeHitWall";

    static void Register();
};
