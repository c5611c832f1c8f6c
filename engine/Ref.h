#pragma once
#include <memory>
#include <type_traits>

namespace qe {

// Shared flag that says whether a scene object or component still exists.
struct LifeToken {
    bool alive = true;
};

// Base of everything a handle can point at.
class Lifetime {
public:
    Lifetime() : _life(std::make_shared<LifeToken>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    const std::shared_ptr<LifeToken>& Life() const { return _life; }
    bool Alive() const { return _life->alive; }

protected:
    ~Lifetime() { _life->alive = false; }

private:
    std::shared_ptr<LifeToken> _life;
};

// A handle to a scene object or component; reads as empty once its target is destroyed.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            _ptr = target;
            _life = static_cast<const Lifetime*>(target)->Life();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life && _life->alive ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

private:
    T* _ptr = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace qe
