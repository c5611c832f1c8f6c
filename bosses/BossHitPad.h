#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/WorldVisual.h"

namespace qe {
class SceneObject;
}

// For boss test levels only, while the hero has no weapon of its own: each time the hero lands on the pad,
// the boss takes `damage` through its health, as a hero's hit would.
class BossHitPad final : public qe::WorldVisual {
public:
    qe::Ref<qe::SceneObject> boss;
    qe::Ref<qe::SceneObject> boss2;  // a second stage, struck once it is in the scene
    float damage = 25;
    float width = 2;

    BossHitPad() { drawOrder = 5; }
    void OnSensorEnter(qe::Collider& other) override;
    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    float _pressed = 0;
};
