#pragma once
#include <string>

#include "engine/Component.h"

// On a thrown knife: meeting the level's ground leaves a spark (effectHit, from the "Bullet" pool) and
// ends the flight. One-way ledges are let through: a knife thrown from under one would stop in the air.
class SwordHitSomething final : public qe::Component {
public:
    std::string effectHit = "Effects/KnifeHitWall";

    void OnSensorEnter(qe::Collider& other) override;
};
