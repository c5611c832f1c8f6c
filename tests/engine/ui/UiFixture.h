/*
 * Shared base for UI tests that need real input. A test places canvases and boxes in the world,
 * then sends mouse events in canvas coordinates; they go to the input system as SDL events, and
 * world.Tick() must run before their effect is checked.
 */
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace qe {

// A world with input, UI routing and a 1920x1080 viewport, and a mouse to tap with.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : input(InputSystem::Of(world)), events(UiEventSystem::Of(world)) {
        RenderSystem::Of(world).SetViewport({1920, 1080});
    }

    UiCanvas& Canvas(const char* name, int order) {
        UiCanvas& c = world.CreateObject(name).Add<UiCanvas>();
        c.drawOrder = order;
        return c;
    }
    // A box in canvas units (bottom-left origin) that takes taps.
    SceneObject& Box(SceneObject& parent, const char* name, RectF r) {
        SceneObject& o = world.CreateObject(name, &parent);
        o.Add<UiRect>().Anchor({0, 0}, {r.x, r.y}, {r.w, r.h});
        o.Add<UiImage>();
        return o;
    }
    void Mouse(Vec2 canvasPoint, int change) {
        SDL_Event e{};
        // SDL counts y down from the top of the window while the canvas counts it up from the
        // bottom, so canvas y 450 becomes 630. This takes one canvas unit as one pixel, which
        // holds at the fixture's 1920x1080 viewport.
        const float x = canvasPoint.x, y = 1080 - canvasPoint.y;
        if (change == 0) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = static_cast<int>(x);
            e.motion.y = static_cast<int>(y);
        } else {
            e.type = change > 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(x);
            e.button.y = static_cast<int>(y);
        }
        input.HandleEvent(e);
    }
    void Tap(Vec2 canvasPoint) {
        // Press and release each get a tick of their own, so the UI sees the button held for a
        // frame before it is let go.
        Mouse(canvasPoint, 1);
        world.Tick();
        Mouse(canvasPoint, -1);
        world.Tick();
    }

    // Must stay declared before the two references: members are initialised in this order, and
    // both are obtained from the world.
    World world;
    InputSystem& input;
    UiEventSystem& events;
};

}  // namespace qe
