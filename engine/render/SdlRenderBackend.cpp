#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <cstddef>

#include "engine/Log.h"
#include "engine/render/DrawList.h"

namespace qe {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, t] : _textures) SDL_DestroyTexture(t.texture);
}

SDL_Texture* SdlRenderBackend::TextureFor(TextureId id, const TextureBank& textures) {
    const TextureBank::Entry* entry = textures.Get(id);
    if (!entry) return nullptr;
    Uploaded& slot = _textures[id];
    if (slot.texture && slot.version == entry->version) return slot.texture;
    const PixelImage& image = entry->image;
    int w = 0, h = 0;
    if (slot.texture) SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
    if (!slot.texture || w != image.width || h != image.height) {
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!slot.texture) {
            Log::Warning(std::string("cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot.texture, entry->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_UpdateTexture(slot.texture, nullptr, image.rgba.data(), image.width * 4);
    slot.version = entry->version;
    return slot.texture;
}

void SdlRenderBackend::Draw(const DrawList& list, const TextureBank& textures, Color clear) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
                           static_cast<Uint8>(clear.b * 255), 255);
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int vertexCount = static_cast<int>(list.Vertices().size());
    bool clipping = false;
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.indexCount == 0) continue;
        if (batch.clipped) {
            const SDL_Rect r{static_cast<int>(batch.clip.x), static_cast<int>(batch.clip.y),
                             static_cast<int>(batch.clip.w + 0.5f), static_cast<int>(batch.clip.h + 0.5f)};
            if (r.w <= 0 || r.h <= 0) continue;
            SDL_RenderSetClipRect(_renderer, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            clipping = false;
        }
        SDL_Texture* texture = batch.texture == kNoTexture ? nullptr : TextureFor(batch.texture, textures);
        SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, list.Indices().data() + batch.firstIndex,
                           static_cast<int>(batch.indexCount));
    }
    if (clipping) SDL_RenderSetClipRect(_renderer, nullptr);
}

}  // namespace qe
