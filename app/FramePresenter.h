#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Math.h"

struct SDL_Window;
namespace qe {
class DrawList;
class TextureBank;
class HeldLayers;
}  // namespace qe

// Which drawing path a window uses. Auto takes the GPU where it is real hardware and our own rasterizer
// where GL is only the CPU emulating a GPU: measured under a software GL driver, the rasterizer holds
// 60 fps on less CPU than the emulated GPU path.
enum class RendererChoice { Auto, Gpu, Cpu };

// "auto", "gpu" or "cpu"; nullopt for anything else.
std::optional<RendererChoice> ParseRendererChoice(std::string_view text);

// Puts a drawn frame on the window: through the GPU renderer, or with our own software rasterizer
// straight into the window's surface.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The path asked for; Gpu falls back to the software path when no GL renderer can be made at all,
    // Cpu never touches GL. nullptr when neither works.
    static std::unique_ptr<FramePresenter> Create(SDL_Window* window, RendererChoice choice = RendererChoice::Auto);

    virtual qe::Vec2 PixelSize() const = 0;
    // Draws the frame; Show() then puts it on the window. Split so that the loop can wait between the two
    // and frames reach the screen at even intervals however long each took to draw.
    virtual void Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) = 0;
    virtual void Show() = 0;
    // Whether presenting waits for the display's refresh.
    virtual bool Paced() const = 0;
    virtual const char* Name() const = 0;
    // Kept layers the presenter holds, whose content the next frame's list may leave out; nullptr: none.
    virtual const qe::HeldLayers* Held() const { return nullptr; }
};
