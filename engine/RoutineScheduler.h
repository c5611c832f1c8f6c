#pragma once
#include <coroutine>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {

class Component;
class RoutineScheduler;
struct GameTime;

// One running routine: the chain of nested coroutine frames, innermost last.
struct RoutineTask {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    std::vector<Routine::Handle> stack;
    RoutineWait wait;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
};

// Resumes the routines of every component once per frame.
class RoutineScheduler final {
public:
    explicit RoutineScheduler(const GameTime& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // The routine phase of a frame: everything whose wait is over resumes.
    void ResumeReady();
    // The end-of-frame phase: routines waiting for EndOfFrame resume.
    void ResumeEndOfFrame();
    // Drops finished and stopped routines.
    void Compact();

    const GameTime& Time() const { return _time; }

private:
    bool IsReady(const RoutineTask& task) const;
    void Resume(RoutineTask& task);
    static void Destroy(RoutineTask& task);

    const GameTime& _time;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    uint64_t _nextId = 1;
};

}  // namespace qe
