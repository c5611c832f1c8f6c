/*
 * Names the skeleton animation for each of a character's actions; CharacterAnimCustom skips a
 * request whose name is empty, so the current animation goes on.
 */
#pragma once
#include <string>

// A character's animation names, set per character.
struct CharacterAnimSet {
    std::string Idle = "Idle";
    std::string Run = "Run";
    std::string Jump = "Jump";
    std::string Shoot = "Shoot";
    std::string Shoot1 = "Shoot1";
    std::string Attack = "Attack";
    std::string Attack1 = "Attack1";
    std::string Attack2 = "Attack2";
    std::string Push = "Push";
    std::string Death = "Death";
    std::string Upgrade = "Upgrade";
    std::string Win = "Win";
};
