#pragma once
#include <cassert>
#include <utility>
#include <variant>

#include "engine/tiled/TiledError.h"

namespace qe {

// Either the loaded value or the error that stopped the load; never a part-built value.
template <class T>
class TiledResult final {
public:
    TiledResult(T value) : _state(std::move(value)) {}
    TiledResult(TiledError error) : _state(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(_state); }
    explicit operator bool() const { return Ok(); }

    const T& Value() const& {
        assert(Ok());
        return std::get<T>(_state);
    }
    T& Value() & {
        assert(Ok());
        return std::get<T>(_state);
    }
    T&& Value() && {
        assert(Ok());
        return std::get<T>(std::move(_state));
    }
    const TiledError& Error() const {
        assert(!Ok());
        return std::get<TiledError>(_state);
    }

private:
    std::variant<T, TiledError> _state;
};

}  // namespace qe
