#pragma once
#include <functional>
#include <string_view>

#include "engine/Math.h"

namespace kit {

// Where the kit's sounds go. Silent until the game installs a player, so that headless runs and tests
// need no audio at all.
class KitAudio final {
public:
    using Player = std::function<void(std::string_view clip, qe::Vec3 at)>;
    static void Play(std::string_view clip, qe::Vec3 at);
    static void SetPlayer(Player player);
};

}  // namespace kit
