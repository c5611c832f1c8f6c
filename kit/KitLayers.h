#pragma once
#include "engine/physics/LayerSet.h"

// The physics layers the kit gives meaning to. Level tiles: solid cells on Platforms, one-way cells on
// OneWayPlatforms, so that what a character stands on is told apart by its layer alone.
namespace kit::Layers {
constexpr int Default = 0;
constexpr int IgnoreRaycast = 2;
constexpr int Platforms = 8;
constexpr int Player = 9;
constexpr int OneWayPlatforms = 10;
constexpr int Items = 11;
constexpr int Enemies = 12;
constexpr int Projectiles = 13;
constexpr int MovingPlatforms = 14;
constexpr int MovingOneWayPlatforms = 15;
constexpr int Triggers = 16;
constexpr int PlayerAttack = 17;

// Everything a walking character can stand on.
constexpr qe::LayerSet Ground{Platforms, OneWayPlatforms, MovingPlatforms, MovingOneWayPlatforms};
}  // namespace kit::Layers
