#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/Math.h"

namespace qe {

// A fingerprint of how UI elements look (FNV-1a over their settings), so that a kept texture is
// reused exactly while nothing about its elements changed and redrawn as soon as anything did.
class UiLook final {
public:
    void Mix(uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            _hash ^= (v >> (8 * k)) & 0xFF;
            _hash *= 16777619u;
        }
    }
    void Mix(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Mix(bits);
    }
    void Mix(Vec2 v) {
        Mix(v.x);
        Mix(v.y);
    }
    void Mix(Color c) {
        Mix(c.r);
        Mix(c.g);
        Mix(c.b);
        Mix(c.a);
    }
    void Mix(std::string_view text) {
        Mix(static_cast<uint32_t>(text.size()));
        for (char ch : text) Mix(static_cast<uint32_t>(static_cast<unsigned char>(ch)));
    }
    void Mix(const void* pointer) { Mix(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer) * 2654435761u)); }
    uint32_t Value() const { return _hash == 0 ? 1 : _hash; }

private:
    uint32_t _hash = 2166136261u;
};

}  // namespace qe
