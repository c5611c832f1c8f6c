#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/LayerSet.h"
#include "kit/DamageOnTouch.h"
#include "kit/KitLayers.h"
#include "kit/Weapon.h"

namespace qe {
class RectCollider;
}

namespace kit {

// The hit area of a blade: while it is open it hurts each health it touches once.
class BladeArea final : public DamageOnTouch {
public:
    Character* owner = nullptr;

    void Open();
    void Close();
    bool IsOpen() const { return _open; }

protected:
    void Touch(qe::Collider& other) override;

private:
    bool _open = false;
    std::vector<const Health*> _hit;
};

// A melee weapon: at its use it opens a hit area (its first child) of AreaSize at AreaOffset in front of
// the holder for ActiveDuration seconds.
class Blade : public Weapon {
public:
    qe::Vec2 AreaSize{1, 1};
    qe::Vec2 AreaOffset{1, 0};
    float ActiveDuration = 0.15f;
    float DamageCaused = 10;
    qe::LayerSet TargetLayerMask{Layers::Enemies};

    BladeArea* Area() const { return _area; }
    qe::RectCollider* AreaCollider() const { return _box; }
    // Applies AreaSize and AreaOffset to the hit area now.
    void ApplyArea();
    // Seconds since the last use, or a negative value before it.
    float SinceUse() const { return _usedAt < 0 ? -1.0f : _clock - _usedAt; }

    void OnCreate() override;
    void OnUpdate() override;

protected:
    void WeaponUse() override;

private:
    BladeArea* _area = nullptr;
    qe::RectCollider* _box = nullptr;
    float _clock = 0;
    float _usedAt = -1;
};

}  // namespace kit
