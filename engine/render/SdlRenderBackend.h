#pragma once
#include <unordered_map>

#include "engine/Math.h"
#include "engine/render/TextureBank.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qe {

class DrawList;

// Draws a DrawList through an SDL renderer: the window's accelerated one or the software renderer
// of an offscreen surface. Uploads textures from the bank when they are new or changed.
class SdlRenderBackend final {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const DrawList& list, const TextureBank& textures, Color clear);
    size_t UploadedTextures() const { return _textures.size(); }

private:
    SDL_Texture* TextureFor(TextureId id, const TextureBank& textures);

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    SDL_Renderer* _renderer;
    std::unordered_map<TextureId, Uploaded> _textures;
};

}  // namespace qe
