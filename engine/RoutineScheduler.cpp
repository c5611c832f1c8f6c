/*
 * Owns the started routines as tasks and resumes each one when its wait is over. Start runs a
 * routine to its first wait, ResumeReady and ResumeEndOfFrame carry it on, and Compact removes
 * tasks marked done. Tasks stay in the list until then, so a routine may start or stop others
 * while the list is being walked. Compact must therefore be called outside both resume passes, as
 * it would shift their indexes.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Time.h"

namespace qe {
namespace {
// Fixed frames add up in binary fractions; a deadline this close counts as reached.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& task : _tasks) Destroy(*task);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    // An empty routine yields the id 0, which tests as false; real ids start at 1.
    if (!root) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = _nextId++;
    task->scheduler = this;
    task->owner = &owner;
    // The life token tells later whether the raw owner pointer may still be followed.
    task->ownerLife = owner.Life();
    task->stack.push_back(root);
    root.promise().task = task.get();
    RoutineTask& t = *task;
    // Listed before its first run so that the routine can already be found and stopped. The
    // reference stays valid as the list grows, because the task itself lives on the heap.
    _tasks.push_back(std::move(task));
    // Lowered only in Compact, so it also counts routines that have finished but are still listed.
    ++owner._routineCount;
    // A routine runs at once up to its first wait, as callers expect.
    Resume(t);
    return {t.id};
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (task.done || task.stack.empty()) return;
    // While this is set, Destroy just notes the request, since a coroutine must be suspended
    // before its frame may be destroyed.
    task.running = true;
    task.stack.back().resume();
    task.running = false;
    // The frame is suspended or finished by now, so a stop requested during the run can be carried
    // out.
    if (task.stopRequested) Destroy(task);
}

void RoutineScheduler::Destroy(RoutineTask& task) {
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    // Innermost first: outer frames still hold the awaiting expressions of inner ones.
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
    task.done = true;
    task.stopRequested = false;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& task : _tasks)
        if (task->id == id.value && !task->done) Destroy(*task);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Zero means that no listed task belongs to this owner, which saves the scan.
    if (owner._routineCount == 0) return;
    for (auto& task : _tasks)
        if (task->owner == &owner && !task->done) Destroy(*task);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(_tasks.begin(), _tasks.end(),
                       [&](const auto& t) { return t->id == id.value && !t->done && !t->stopRequested; });
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_tasks.begin(), _tasks.end(), [](const auto& t) { return !t->done; }));
}

bool RoutineScheduler::IsReady(const RoutineTask& task) const {
    const RoutineWait& w = task.wait;
    // Every wait lasts into a later frame: a Wait(0) begun in frame 10 resumes in frame 11 at the
    // earliest.
    if (_time.frameCount <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Scaled: return _time.time + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::Realtime: return _time.realTime + kTimeEpsilon >= w.deadline;
        case RoutineWait::Kind::Until: return w.predicate();
        case RoutineWait::Kind::While: return !w.predicate();
        // These waits are served by ResumeEndOfFrame, which does not apply the frame check.
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::ResumeReady() {
    // The count is taken beforehand because resumed routines may append tasks, and those have
    // already run to their first wait. Indexing also survives a reallocation of the list.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        // A routine whose owner is gone is not resumed, since its body may use the owner.
        if (task.done || !task.ownerLife->alive) continue;
        if (task.wait.kind == RoutineWait::Kind::EndOfFrame) continue;
        if (IsReady(task)) Resume(task);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (task.done || !task.ownerLife->alive || task.wait.kind != RoutineWait::Kind::EndOfFrame) continue;
        task.wait.kind = RoutineWait::Kind::NextFrame;  // a routine that waits again waits for the next frame
        Resume(task);
    }
}

void RoutineScheduler::Compact() {
    // The stable partition keeps the remaining routines in the order they were started.
    auto finished = std::stable_partition(_tasks.begin(), _tasks.end(), [](const auto& t) { return !t->done; });
    for (auto it = finished; it != _tasks.end(); ++it) {
        Component* owner = (*it)->owner;
        // The owner is touched only while its token says it is alive; otherwise the pointer
        // dangles.
        if ((*it)->ownerLife->alive && owner->_routineCount > 0) --owner->_routineCount;
    }
    _tasks.erase(finished, _tasks.end());
}

}  // namespace qe
