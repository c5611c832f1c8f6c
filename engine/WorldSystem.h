#pragma once

namespace qe {

class World;

// A part of the engine that takes a turn in every frame (physics, tweens, input, pools...).
// Systems run in the order they were added.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void BeginFrame(World&) {}   // after the main-thread queue, before the fixed step
    virtual void FixedStep(World&) {}    // after the components' OnFixedStep (physics lives here)
    virtual void AfterUpdate(World&) {}  // after late updates and routines (tweens live here)
    virtual void EndFrame(World&) {}     // after end-of-frame routines, before destruction
    virtual void SceneUnloading(World&) {}
};

}  // namespace qe
