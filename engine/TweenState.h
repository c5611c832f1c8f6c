#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace qe {

class Colored;
class SceneObject;

// What a tween drives. Vectors use the first three channels, colours all four, the rest only the first.
enum class TweenKind : uint8_t {
    Position,
    LocalPosition,
    PositionX,
    PositionY,
    LocalX,
    LocalY,
    Scale,
    Rotation,
    Alpha,
    Tint,
    Value,
};

// The data of one tween and the arithmetic of its progress; callbacks are left to the TweenSystem.
// Slots are recycled, so everything is reset by Clear().
struct TweenState final {
    enum class Step { Waiting, Applied, Finished, Lost };
    using Channels = std::array<float, 4>;

    // Moves the tween on by dt seconds and applies its value; Lost when its target is gone.
    Step Advance(float dt);
    // Applies the value the last play ends on (reading the start first if the delay is not over).
    bool ApplyEnd();
    bool TargetAlive() const;
    bool Targets(const SceneObject& object) const;
    void Clear();

    uint32_t serial = 0;
    TweenKind kind = TweenKind::Value;
    SceneObject* object = nullptr;    // the target, or the owner a value tween is tied to
    std::shared_ptr<LifeToken> life;  // the tween dies with this; empty for an untied value tween
    Colored* colored = nullptr;       // found when the tween starts unless given
    std::shared_ptr<LifeToken> coloredLife;
    std::function<void(float)> setter;
    std::function<void()> onDone;
    std::function<void()> onFrame;
    Channels from{};
    Channels to{};
    double elapsed = 0;  // within the current play
    double delay = 0;
    float duration = 0;
    int loops = 1;
    int played = 0;
    Ease ease = Ease::Linear;
    LoopMode loopMode = LoopMode::Restart;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool started = false;
    bool ended = false;

private:
    bool Begin();
    bool FindColored();
    Channels ReadTransform() const;
    void Apply(float progress, bool backwards);
    void Write(const Channels& value);
    void WriteTransform(const Channels& value);
    bool Backwards(int play) const { return loopMode == LoopMode::PingPong && play % 2 == 1; }
};

}  // namespace qe
