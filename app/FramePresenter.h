#pragma once
#include <memory>

#include "engine/Math.h"

struct SDL_Window;
namespace qe {
class DrawList;
class TextureBank;
}  // namespace qe

// Puts a drawn frame on the window: through the GPU renderer when there is a real one, else with our
// own software rasterizer straight into the window's surface.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The GPU path when it is real hardware, else the software one; nullptr when neither works.
    static std::unique_ptr<FramePresenter> Create(SDL_Window* window);

    virtual qe::Vec2 PixelSize() const = 0;
    virtual void Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) = 0;
    // Whether presenting waits for the display's refresh.
    virtual bool Paced() const = 0;
    virtual const char* Name() const = 0;
};
