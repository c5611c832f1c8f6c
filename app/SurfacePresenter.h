#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/FramePresenter.h"
#include "engine/render/SoftwareBackend.h"

// Our software rasterizer drawing into the window's own surface (no GPU, no GL emulation).
class SurfacePresenter final : public FramePresenter {
public:
    static std::unique_ptr<SurfacePresenter> Create(SDL_Window* window);

    qe::Vec2 PixelSize() const override;
    void Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) override;
    void Show() override;
    bool Paced() const override { return false; }
    const char* Name() const override { return "software"; }

private:
    explicit SurfacePresenter(SDL_Window* window) : _window(window) {}
    SDL_Window* _window;
    qe::SoftwareBackend _backend;
    std::vector<uint32_t> _scratch;  // when the surface's pixels are not 32-bit XRGB
};
