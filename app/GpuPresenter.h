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
    // nullptr when the renderer is missing or only emulates a GPU on the CPU.
    static std::unique_ptr<GpuPresenter> Create(SDL_Window* window);
    ~GpuPresenter() override;

    qe::Vec2 PixelSize() const override;
    void Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) override;
    bool Paced() const override { return true; }
    const char* Name() const override { return "gpu"; }

private:
    explicit GpuPresenter(SDL_Renderer* renderer);
    SDL_Renderer* _renderer;
    std::unique_ptr<qe::SdlRenderBackend> _backend;
};
