#pragma once
#include <string>

#include "engine/Component.h"

// An enemy projectile: it lives 2 s, and goes back to its pool with a small burst when it meets the hero
// or the ground (items, bounds, other bullets and enemies let it through).
class BulletShot : public qe::Component {
public:
    static constexpr const char* kTemplate = "Enemies/Bullet";
    static constexpr const char* kArc = "Enemies/Acorn";
    std::string explosion = "Enemies/Burst";
    float lifetime = 2;

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnSensorEnter(qe::Collider& other) override;

    static void RegisterTemplates();

private:
    void Consume();
    bool _consumed = false;
};
