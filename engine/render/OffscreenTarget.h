#pragma once
#include <filesystem>
#include <memory>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace qe {

class SdlRenderBackend;

// A software-rendered image of the screen: no display, no X server. Screenshots and tests draw here.
class OffscreenTarget final {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Valid() const { return _renderer != nullptr; }
    SdlRenderBackend& Backend() { return *_backend; }
    Vec2 Size() const;
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> _backend;
};

}  // namespace qe
