#pragma once
#include <SDL_rect.h>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/render/TextureBank.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace qe {

class DrawList;
struct DrawCache;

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
    // How many kept textures had to be drawn again (their content changed), since the start.
    uint64_t CacheRedraws() const { return _cacheRedraws; }

private:
    SDL_Texture* TextureFor(TextureId id, const TextureBank& textures);
    // Where a batch's vertices are: the whole list on screen, or a cache's moved copy.
    struct Target {
        const SDL_Vertex* vertices;
        int vertexCount;
        int base;     // index of the first of these vertices in the list
        Vec2 offset;  // pixels subtracted from positions and clips
    };
    void DrawBatch(const DrawList& list, const TextureBank& textures, uint32_t batch, const Target& target);
    void DrawCached(const DrawList& list, const TextureBank& textures, const DrawCache& cache);
    void Evict();
    // The renderer's clip, set only when it changes: on a GPU emulated by the CPU every change splits
    // the frame into another draw and costs tens of microseconds.
    void SetClip(const SDL_Rect* rect);
    void ForgetClip() { _clipKnown = false; }

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    struct Kept {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
    };
    SDL_Renderer* _renderer;
    std::unordered_map<TextureId, Uploaded> _textures;
    std::unordered_map<uint64_t, Kept> _kept;
    std::vector<int> _indexScratch;
    uint64_t _frame = 0;
    uint64_t _cacheRedraws = 0;
    bool _clipKnown = false, _clipOn = false;
    SDL_Rect _clip{};
};

}  // namespace qe
