/*
 * Forwards sound requests to one shared player function, and drops them while none is installed or
 * the clip name is empty.
 */
#include "kit/KitAudio.h"

namespace kit {
namespace {
KitAudio::Player& Installed() {
    static KitAudio::Player player;
    return player;
}
}  // namespace

void KitAudio::Play(std::string_view clip, qe::Vec3 at) {
    if (!clip.empty() && Installed()) Installed()(clip, at);
}

void KitAudio::SetPlayer(Player player) { Installed() = std::move(player); }

}  // namespace kit
