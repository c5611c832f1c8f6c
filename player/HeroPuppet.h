#pragma once
#include <string>

#include "engine/render/WorldVisual.h"
#include "kit/Tintable.h"
#include "player/HeroPose.h"

// The hero drawn as a little skeleton of rounded shapes: legs with knees, arms, a big head with eyes and
// a scarf that streams behind when it runs. Animations are played by name (the CharacterAnimSet names).
class HeroPuppet final : public qe::WorldVisual, public kit::Tintable {
public:
    bool facingRight = true;
    float speed = 0;
    float rise = 0;

    HeroPuppet() { orderInLayer = 25; }
    void Play(const std::string& animation, bool loop = true);
    const std::string& Current() const { return _animation; }
    float AnimationTime() const { return _time; }

    void SetTint(qe::Color tint) override { _tint = tint; }
    qe::Color Tint() const override { return _tint; }

    void OnUpdate() override;
    void Draw(const qe::WorldDrawContext& context) override;

private:
    qe::Color C(qe::Color c) const;
    void DrawLeg(qe::DrawList& list, qe::Vec2 hip, float angle, float knee, bool back) const;
    void DrawArm(qe::DrawList& list, qe::Vec2 shoulder, float angle, bool back, bool blade) const;
    void DrawHead(qe::DrawList& list, qe::Vec2 center, const HeroPose& pose) const;
    void DrawScarf(qe::DrawList& list, qe::Vec2 neck, float stream) const;

    std::string _animation = "Idle";
    bool _loop = true;
    float _time = 0;
    qe::Color _tint = qe::Color::White();
};
