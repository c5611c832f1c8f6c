#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"

namespace qe {

class Component;
struct GameTime;

// Calls scheduled by components after a delay of scaled time.
class CallScheduler final {
public:
    explicit CallScheduler(const GameTime& time) : _time(time) {}

    void Schedule(Component& owner, HandlerKey key, std::function<void()> call, float delay, float interval);
    // Cancels the owner's calls with this key, or all of them.
    void Cancel(const Component& owner, const HandlerKey& key, bool all);
    bool Has(const Component& owner, const HandlerKey& key) const;
    // Runs every call that is due.
    void RunDue();
    size_t Count() const { return _calls.size(); }

private:
    struct Call {
        Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        HandlerKey key;
        std::function<void()> call;
        double due;
        double interval;  // < 0: once
        bool cancelled = false;
    };
    const GameTime& _time;
    std::vector<Call> _calls;
};

}  // namespace qe
