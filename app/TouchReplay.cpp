#include "app/TouchReplay.h"

#include <SDL.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchControls.h"
#include "engine/render/RenderSystem.h"
#include "level/ReplayInput.h"

namespace {
constexpr std::array<std::string_view, 6> kControls{"Left", "Right", "Down", "Jump", "Attack", "Throw"};
constexpr int kFirstFinger = 40;       // finger ids of our own, apart from the mouse's and a real screen's
constexpr size_t kQuitAfter = 8 * 60;  // frames after the run: the hero's exit walk and the victory popup
}  // namespace

unsigned TouchReplay::Held(const ReplayFrame& frame) {
    unsigned held = 0;
    if (frame.horizontal < -0.5f) held |= 1u << 0;
    if (frame.horizontal > 0.5f) held |= 1u << 1;
    if (frame.vertical < -0.5f) held |= 1u << 2;
    for (size_t i = 3; i < kControls.size(); ++i)
        if (frame.buttons & ReplayInput::ButtonBit(kControls[i])) held |= 1u << i;
    return held;
}

void TouchReplay::EndFrame(qe::World& world) {
    const size_t frame = _next++;
    if (frame >= _run.frames.size() + kQuitAfter) {
        world.Quit();
        return;
    }
    // Frame 0 is the one the world just ran: the fingers set now are read by the next frame.
    const unsigned want = _next < _run.frames.size() ? Held(_run.frames[_next]) : 0;
    qe::TouchControls* controls = world.FindFirst<qe::TouchControls>();
    if (!controls || want == _down) return;
    const qe::Vec2 viewport = qe::RenderSystem::Of(world).Viewport();
    auto& input = qe::InputSystem::Of(world);
    for (size_t i = 0; i < kControls.size(); ++i) {
        const unsigned bit = 1u << i;
        if ((want & bit) == (_down & bit)) continue;
        const std::optional<qe::Vec2> at = controls->CenterOf(kControls[i], viewport);
        if (!at) {
            // The joystick layout has no arrows: the run is played in the arrows layout only.
            if (!_warned) qe::Log::Warning("touch replay: the touch controls have no " + std::string(kControls[i]));
            _warned = true;
            continue;
        }
        SDL_Event e{};
        e.type = (want & bit) ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = kFirstFinger + static_cast<SDL_FingerID>(i);
        e.tfinger.x = at->x / viewport.x;
        e.tfinger.y = at->y / viewport.y;
        input.HandleEvent(e);
    }
    _down = want;
}
