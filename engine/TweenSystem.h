#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Tween.h"
#include "engine/TweenState.h"
#include "engine/WorldSystem.h"

namespace qe {

class SceneObject;

// Runs every tween of a world once per frame, after updates and routines, in the order they were started.
// States live in recycled slots so that a running game allocates nothing per frame; a slot is only
// reused after the frame its tween ended in.
class TweenSystem final : public WorldSystem {
public:
    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // A new tween of this kind on `object`, dying with `life` (an untied value tween passes neither).
    Tween Start(TweenKind kind, SceneObject* object, std::shared_ptr<LifeToken> life, float seconds,
                TweenState::Channels to);
    // The state of a tween that has not ended, or nullptr.
    TweenState* Find(TweenId id);

    void AfterUpdate(World& world) override;

    void Stop(TweenId id, bool finish);
    // Every tween that targets this object (or is tied to it).
    void StopAll(const SceneObject& object, bool finish);
    // Every tween on this object or below it, without completing them (pools use it on despawn).
    void StopTree(const SceneObject& root);
    bool IsRunning(TweenId id) const;
    size_t RunningCount() const;

private:
    TweenState& Allocate(uint32_t& slot);
    void Complete(TweenState& state);
    void Compact();

    std::vector<std::unique_ptr<TweenState>> _slots;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _running;  // slot indices in start order
    uint32_t _nextSerial = 1;
};

}  // namespace qe
