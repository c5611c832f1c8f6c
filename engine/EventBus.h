#pragma once
#include <algorithm>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace qe {

// Typed event bus: a record is delivered by value to every listener of its type, in subscription order.
// A listener is identified by its owner pointer; a listener added while a record is delivered hears the next one.
class EventBus final {
public:
    template <class E>
    static void Listen(const void* owner, std::function<void(E)> handler) {
        Channel<E>().push_back({owner, std::move(handler)});
    }
    template <class E, class T>
    static void Listen(T* owner, void (T::*method)(E)) {
        Listen<E>(owner, std::function<void(E)>([owner, method](E e) { (owner->*method)(e); }));
    }
    template <class E>
    static void StopListening(const void* owner) {
        auto& ch = Channel<E>();
        ch.erase(std::remove_if(ch.begin(), ch.end(), [&](const auto& l) { return l.owner == owner; }), ch.end());
    }
    template <class E>
    static void Trigger(E record) {
        const auto snapshot = Channel<E>();
        for (const auto& l : snapshot) l.handler(record);
    }
    template <class E>
    static size_t ListenerCount() {
        return Channel<E>().size();
    }

private:
    template <class E>
    struct Listener {
        const void* owner;
        std::function<void(E)> handler;
    };
    template <class E>
    static std::vector<Listener<E>>& Channel() {
        static std::vector<Listener<E>> listeners;
        return listeners;
    }
};

}  // namespace qe
