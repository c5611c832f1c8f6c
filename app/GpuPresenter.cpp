#include "app/GpuPresenter.h"

#include <SDL.h>

#include "engine/render/SdlRenderBackend.h"

namespace {

// Whether an OpenGL renderer is really the CPU pretending to be a GPU (virtual displays, no driver).
bool IsEmulatedGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (SDL_strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const char* text = reinterpret_cast<const char*>(name);
    return SDL_strstr(text, "llvmpipe") || SDL_strstr(text, "softpipe") || SDL_strstr(text, "Software");
}

}  // namespace

std::unique_ptr<GpuPresenter> GpuPresenter::Create(SDL_Window* window, bool allowEmulated) {
    // Nothing here is depth-tested, and a depth buffer keeps emulated GL off its quick span path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    const bool emulated = IsEmulatedGl(renderer);
    if (emulated && !allowEmulated) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::unique_ptr<GpuPresenter>(new GpuPresenter(renderer, emulated));
}

GpuPresenter::GpuPresenter(SDL_Renderer* renderer, bool emulated)
    : _renderer(renderer),
      _emulated(emulated),
      _backend(std::make_unique<qe::SdlRenderBackend>(renderer, /*cullHidden=*/emulated)) {}

GpuPresenter::~GpuPresenter() {
    _backend.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(_renderer);
}

qe::Vec2 GpuPresenter::PixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void GpuPresenter::Present(const qe::DrawList& list, const qe::TextureBank& textures, qe::Color clear) {
    _backend->Draw(list, textures, clear);
}

void GpuPresenter::Show() { SDL_RenderPresent(_renderer); }

const qe::HeldLayers* GpuPresenter::Held() const { return &_backend->Held(); }
