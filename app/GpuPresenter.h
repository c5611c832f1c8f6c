#pragma once
#include <memory>

#include "app/FramePresenter.h"

struct SDL_Renderer;
namespace qe {
class SdlRenderBackend;
}

// An accelerated SDL renderer with vsync.
class GpuPresenter final : public FramePresenter {
public:
    // nullptr when the renderer is missing, or only emulates a GPU on the CPU and that is not allowed.
    static std::unique_ptr<GpuPresenter> Create(SDL_Window* window, bool allowEmulated);
    ~GpuPresenter() override;

    qe::Vec2 PixelSize() const override;
    void Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) override;
    void Show() override;
    // A GPU emulated on the CPU under a virtual display has no refresh to wait for.
    bool Paced() const override { return !_emulated; }
    const char* Name() const override { return _emulated ? "gpu (software GL)" : "gpu"; }
    const qe::HeldLayers* Held() const override;

private:
    GpuPresenter(SDL_Renderer* renderer, bool emulated);
    SDL_Renderer* _renderer;
    bool _emulated;
    std::unique_ptr<qe::SdlRenderBackend> _backend;
};
