/*
 * Two multicast events that share one way of identifying handlers. Add stores a callable beside a
 * HandlerKey, and Remove rebuilds the same key to find it, since std::function objects cannot be
 * compared with each other. Event keeps a plain vector and copies it for a raise. AtomicEvent
 * publishes immutable lists through an atomic shared pointer: a change copies the list, edits the
 * copy and swaps it in, while a raise keeps using the list it loaded.
 */
#pragma once
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace qe {

// Who subscribed: the object and the method (or the free function). Removal takes away exactly one
// subscription with the same identity, the most recent one; the same pair may be subscribed twice.
struct HandlerKey {
    const void* object = nullptr;
    // Zeroed before the method is copied in, so the bytes a shorter pointer leaves unused compare
    // equal.
    std::array<unsigned char, 16> method{};
    bool operator==(const HandlerKey&) const = default;

    template <class M>
    static HandlerKey Of(const void* object, M method) {
        // Without this limit the memcpy below could write past the array.
        static_assert(sizeof(M) <= 16, "method pointer too large for a handler key");
        HandlerKey key;
        key.object = object;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
};

template <class... Args>
struct EventHandler {
    HandlerKey key;
    // Called by a raise; it plays no part in matching, which uses the key alone.
    std::function<void(Args...)> call;
};

namespace detail {
template <class... Args>
using HandlerList = std::vector<EventHandler<Args...>>;

// Searches from the back, so removing A from A, B, A leaves A, B. A key that is not found changes
// nothing.
template <class... Args>
void RemoveLast(HandlerList<Args...>& list, const HandlerKey& key) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->key == key) {
            // A reverse iterator's base() lies one element further on, so it is advanced first to
            // make base() point at the match itself.
            list.erase(std::next(it).base());
            return;
        }
    }
}
}  // namespace detail

// Multicast event for the game thread. Handlers run in subscription order; subscribing or removing
// from inside a handler takes effect from the next raise.
template <class... Args>
class Event final {
public:
    // T and U are separate so that a method declared in a base class can be bound to a derived
    // object.
    template <class T, class U>
    void Add(T* object, void (U::*method)(Args...)) {
        _handlers.push_back({HandlerKey::Of(object, method), [object, method](Args... a) { (object->*method)(a...); }});
    }
    template <class T, class U>
    void Remove(T* object, void (U::*method)(Args...)) {
        detail::RemoveLast(_handlers, HandlerKey::Of(object, method));
    }
    void Add(void (*fn)(Args...)) { _handlers.push_back({HandlerKey::Of(nullptr, fn), fn}); }
    void Remove(void (*fn)(Args...)) { detail::RemoveLast(_handlers, HandlerKey::Of(nullptr, fn)); }
    // A callable identified by an owner and a tag the caller chooses.
    void Add(const void* owner, int tag, std::function<void(Args...)> call) {
        _handlers.push_back({HandlerKey::Of(owner, tag), std::move(call)});
    }
    void Remove(const void* owner, int tag) { detail::RemoveLast(_handlers, HandlerKey::Of(owner, tag)); }

    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        // Handlers may change _handlers while the loop runs, which would invalidate its iterators.
        // A handler removed during the raise is still called from the copy, so its object must
        // outlive the raise.
        const auto snapshot = _handlers;
        // The arguments are passed as lvalues, not moved, because later handlers need the same
        // values.
        for (const auto& h : snapshot) h.call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    size_t Count() const { return _handlers.size(); }
    bool Empty() const { return _handlers.empty(); }
    void Clear() { _handlers.clear(); }

private:
    detail::HandlerList<Args...> _handlers;
};

// The same event with compare-and-swap subscription, safe to subscribe from any thread.
template <class... Args>
class AtomicEvent final {
    using List = detail::HandlerList<Args...>;

public:
    // Starts with an empty list rather than a null pointer, so Raise and Count can dereference
    // without a check.
    AtomicEvent() : _handlers(std::make_shared<const List>()) {}

    template <class T, class U>
    void Add(T* object, void (U::*method)(Args...)) {
        Update([&](List& l) {
            l.push_back({HandlerKey::Of(object, method), [object, method](Args... a) { (object->*method)(a...); }});
        });
    }
    template <class T, class U>
    void Remove(T* object, void (U::*method)(Args...)) {
        const auto key = HandlerKey::Of(object, method);
        Update([&](List& l) { detail::RemoveLast(l, key); });
    }
    void Add(void (*fn)(Args...)) {
        Update([&](List& l) { l.push_back({HandlerKey::Of(nullptr, fn), fn}); });
    }
    void Remove(void (*fn)(Args...)) {
        const auto key = HandlerKey::Of(nullptr, fn);
        Update([&](List& l) { detail::RemoveLast(l, key); });
    }
    void Add(const void* owner, int tag, std::function<void(Args...)> call) {
        // The callable is copied, not moved, because Update may run this lambda again after a
        // failed swap.
        Update([&](List& l) { l.push_back({HandlerKey::Of(owner, tag), call}); });
    }
    void Remove(const void* owner, int tag) {
        const auto key = HandlerKey::Of(owner, tag);
        Update([&](List& l) { detail::RemoveLast(l, key); });
    }

    void Raise(Args... args) const {
        // The loaded pointer keeps this list alive even if another thread replaces it during the
        // loop. The handlers run on the raising thread.
        const auto snapshot = _handlers.load();
        for (const auto& h : *snapshot) h.call(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    size_t Count() const { return _handlers.load()->size(); }
    bool Empty() const { return Count() == 0; }
    void Clear() { _handlers.store(std::make_shared<const List>()); }

private:
    // The change may run several times, each time on a fresh copy, so it must have no effect
    // beyond the list it is given.
    template <class F>
    void Update(F&& change) {
        auto current = _handlers.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            // On failure this reloads current, so the next round starts from the newest list and
            // no other thread's change is lost.
            if (_handlers.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> _handlers;
};

}  // namespace qe
