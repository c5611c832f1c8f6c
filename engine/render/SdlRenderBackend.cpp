#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

#include "engine/Log.h"
#include "engine/render/DrawList.h"

namespace qe {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, t] : _textures) SDL_DestroyTexture(t.texture);
    for (auto& [key, k] : _kept) SDL_DestroyTexture(k.texture);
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

void SdlRenderBackend::DrawBatch(const DrawList& list, const TextureBank& textures, uint32_t index,
                                 const Target& target) {
    const qe::DrawBatch& batch = list.Batches()[index];
    if (batch.indexCount == 0) return;
    if (batch.clipped) {
        const SDL_Rect r{static_cast<int>(batch.clip.x - target.offset.x),
                         static_cast<int>(batch.clip.y - target.offset.y), static_cast<int>(batch.clip.w + 0.5f),
                         static_cast<int>(batch.clip.h + 0.5f)};
        if (r.w <= 0 || r.h <= 0) return;
        SetClip(&r);
    } else {
        SetClip(nullptr);
    }
    SDL_Texture* texture = batch.texture == kNoTexture ? nullptr : TextureFor(batch.texture, textures);
    const int* indices = list.Indices().data() + batch.firstIndex;
    if (target.base != 0) {
        _indexScratch.assign(indices, indices + batch.indexCount);
        for (int& i : _indexScratch) i -= target.base;
        indices = _indexScratch.data();
    }
    SDL_RenderGeometry(_renderer, texture, target.vertices, target.vertexCount, indices,
                       static_cast<int>(batch.indexCount));
}

void SdlRenderBackend::SetClip(const SDL_Rect* rect) {
    const bool on = rect != nullptr;
    if (_clipKnown && on == _clipOn &&
        (!on || (rect->x == _clip.x && rect->y == _clip.y && rect->w == _clip.w && rect->h == _clip.h)))
        return;
    SDL_RenderSetClipRect(_renderer, rect);
    _clipKnown = true;
    _clipOn = on;
    if (on) _clip = *rect;
}

void SdlRenderBackend::DrawCached(const DrawList& list, const TextureBank& textures, const DrawCache& cache) {
    const int w = static_cast<int>(std::ceil(cache.bounds.w)), h = static_cast<int>(std::ceil(cache.bounds.h));
    if (w <= 0 || h <= 0) return;
    Kept& kept = _kept[cache.key];
    kept.lastFrame = _frame;
    // A little slack in the size: bounds that wobble by a fraction of a pixel must not remake the texture.
    const bool fits =
        kept.texture && kept.width >= w && kept.height >= h && kept.width <= w + 32 && kept.height <= h + 32;
    if (!fits) {
        if (kept.texture) SDL_DestroyTexture(kept.texture);
        kept.width = w + 8;
        kept.height = h + 8;
        kept.texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kept.width, kept.height);
        kept.version = cache.version + 1;
    }
    if (!kept.texture) return;
    if (kept.version != cache.version) {
        ++_cacheRedraws;
        SDL_SetRenderTarget(_renderer, kept.texture);
        ForgetClip();
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        // The cache's vertices, moved so that its bounds start at the texture's origin.
        const auto* all = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
        std::vector<SDL_Vertex> moved(all + cache.firstVertex, all + cache.endVertex);
        for (SDL_Vertex& v : moved) {
            v.position.x -= cache.bounds.x;
            v.position.y -= cache.bounds.y;
        }
        const Target target{moved.data(),
                            static_cast<int>(moved.size()),
                            static_cast<int>(cache.firstVertex),
                            {cache.bounds.x, cache.bounds.y}};
        for (uint32_t b = cache.firstBatch; b < cache.endBatch; ++b) DrawBatch(list, textures, b, target);
        SetClip(nullptr);
        SDL_SetRenderTarget(_renderer, nullptr);
        ForgetClip();
        kept.version = cache.version;
    }
    SetClip(nullptr);
    SDL_SetTextureBlendMode(kept.texture, cache.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst{cache.bounds.x, cache.bounds.y, static_cast<float>(kept.width),
                        static_cast<float>(kept.height)};
    SDL_RenderCopyF(_renderer, kept.texture, nullptr, &dst);
}

void SdlRenderBackend::Evict() {
    // Kept textures unused for two seconds go: their screen is gone.
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (_frame - it->second.lastFrame > 120) {
            SDL_DestroyTexture(it->second.texture);
            it = _kept.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderBackend::Draw(const DrawList& list, const TextureBank& textures, Color clear) {
    ++_frame;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
                           static_cast<Uint8>(clear.b * 255), 255);
    SetClip(nullptr);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const Target screen{
        reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()), static_cast<int>(list.Vertices().size()), 0, {}};
    const auto& caches = list.Caches();
    size_t next = 0;
    const uint32_t count = static_cast<uint32_t>(list.Batches().size());
    for (uint32_t b = 0; b < count;) {
        if (next < caches.size() && caches[next].firstBatch == b) {
            DrawCached(list, textures, caches[next]);
            b = caches[next++].endBatch;
            continue;
        }
        DrawBatch(list, textures, b++, screen);
    }
    SetClip(nullptr);
    Evict();
}

}  // namespace qe
