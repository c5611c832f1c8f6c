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
                                 const Target& target, bool opaque) {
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
    // Plain colours without any transparency come out the same unblended, and cost less.
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, texture, target.vertices, target.vertexCount, indices,
                       static_cast<int>(batch.indexCount));
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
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

SdlRenderBackend::Kept* SdlRenderBackend::Prepare(const DrawList& list, const TextureBank& textures,
                                                  const DrawCache& cache) {
    const int w = static_cast<int>(std::ceil(cache.bounds.w)), h = static_cast<int>(std::ceil(cache.bounds.h));
    if (w <= 0 || h <= 0) return nullptr;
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
    if (!kept.texture) return nullptr;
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
        if (_cullHidden) Classify(kept, cache);
        SDL_SetRenderTarget(_renderer, nullptr);
        ForgetClip();
        kept.version = cache.version;
    }
    return &kept;
}

void SdlRenderBackend::Classify(Kept& kept, const DrawCache& cache) {
    const int w = std::min(kept.width, static_cast<int>(std::ceil(cache.bounds.w)));
    const int h = std::min(kept.height, static_cast<int>(std::ceil(cache.bounds.h)));
    kept.usedW = w;
    kept.usedH = h;
    kept.cols = (w + kTile - 1) / kTile;
    kept.rows = (h + kTile - 1) / kTile;
    kept.tiles.assign(static_cast<size_t>(kept.cols) * kept.rows, kMixed);
    if (cache.opaque) {
        std::fill(kept.tiles.begin(), kept.tiles.end(), kOpaque);
        return;
    }
    _readback.resize(static_cast<size_t>(w) * h);
    const SDL_Rect area{0, 0, w, h};
    // Unread, every tile stays mixed: drawn blended as before.
    if (SDL_RenderReadPixels(_renderer, &area, SDL_PIXELFORMAT_ARGB8888, _readback.data(), w * 4) != 0) return;
    for (int ty = 0; ty < kept.rows; ++ty)
        for (int tx = 0; tx < kept.cols; ++tx) {
            bool anyClear = false, anyOpaque = false, anyMixed = false;
            const int x1 = std::min(w, (tx + 1) * kTile), y1 = std::min(h, (ty + 1) * kTile);
            for (int y = ty * kTile; y < y1 && !anyMixed; ++y) {
                const uint32_t* row = _readback.data() + static_cast<size_t>(y) * w;
                for (int x = tx * kTile; x < x1; ++x) {
                    const uint32_t a = row[x] >> 24;
                    anyClear |= a == 0;
                    anyOpaque |= a == 255;
                    anyMixed |= a != 0 && a != 255;
                }
            }
            kept.tiles[static_cast<size_t>(ty) * kept.cols + tx] = anyMixed || (anyClear && anyOpaque) ? kMixed
                                                                   : anyOpaque                         ? kOpaque
                                                                                                       : kClear;
        }
}

void SdlRenderBackend::DrawCached(const DrawCache& cache, Kept& kept) {
    SetClip(nullptr);
    if (_cullHidden && !kept.tiles.empty()) return DrawTiles(cache, kept);
    SDL_SetTextureBlendMode(kept.texture, cache.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst{cache.bounds.x, cache.bounds.y, static_cast<float>(kept.width),
                        static_cast<float>(kept.height)};
    SDL_RenderCopyF(_renderer, kept.texture, nullptr, &dst);
}

void SdlRenderBackend::DrawTiles(const DrawCache& cache, Kept& kept) {
    // Runs of shown tiles of one kind along each row become one quad each; the opaque ones go unblended.
    const float iw = 1.0f / static_cast<float>(kept.width), ih = 1.0f / static_cast<float>(kept.height);
    for (const uint8_t kind : {kOpaque, kMixed}) {
        _geometry.clear();
        _geometryIndices.clear();
        for (int ty = 0; ty < kept.rows; ++ty) {
            const size_t row = static_cast<size_t>(ty) * kept.cols;
            for (int tx = 0; tx < kept.cols;) {
                if (!kept.shown[row + tx] || kept.tiles[row + tx] != kind) {
                    ++tx;
                    continue;
                }
                int end = tx + 1;
                while (end < kept.cols && kept.shown[row + end] && kept.tiles[row + end] == kind) ++end;
                const float u0 = static_cast<float>(tx * kTile), v0 = static_cast<float>(ty * kTile);
                const float u1 = static_cast<float>(std::min(kept.usedW, end * kTile));
                const float v1 = static_cast<float>(std::min(kept.usedH, (ty + 1) * kTile));
                const int base = static_cast<int>(_geometry.size());
                const SDL_Color white{255, 255, 255, 255};
                _geometry.push_back({{cache.bounds.x + u0, cache.bounds.y + v0}, white, {u0 * iw, v0 * ih}});
                _geometry.push_back({{cache.bounds.x + u1, cache.bounds.y + v0}, white, {u1 * iw, v0 * ih}});
                _geometry.push_back({{cache.bounds.x + u1, cache.bounds.y + v1}, white, {u1 * iw, v1 * ih}});
                _geometry.push_back({{cache.bounds.x + u0, cache.bounds.y + v1}, white, {u0 * iw, v1 * ih}});
                for (const int i : {0, 1, 2, 0, 2, 3}) _geometryIndices.push_back(base + i);
                _shadedPixels += (u1 - u0) * (v1 - v0);
                tx = end;
            }
        }
        if (_geometryIndices.empty()) continue;
        SDL_SetTextureBlendMode(kept.texture, kind == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(_renderer, kept.texture, _geometry.data(), static_cast<int>(_geometry.size()),
                           _geometryIndices.data(), static_cast<int>(_geometryIndices.size()));
    }
}

namespace {

// Whether the batch is plain colour without transparency.
bool OpaqueColour(const DrawList& list, const qe::DrawBatch& batch) {
    if (batch.texture != kNoTexture) return false;
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
        if (v[static_cast<size_t>(ix[i])].a != 255) return false;
    return true;
}

// The rectangle of triangles i and i+1 when they are a quad as DrawList::GradientRect makes it.
bool QuadRect(const DrawList& list, uint32_t i, RectF& out) {
    const auto& ix = list.Indices();
    if (ix[i + 3] != ix[i] || ix[i + 4] != ix[i + 2]) return false;
    const auto& v = list.Vertices();
    const DrawVertex &a = v[static_cast<size_t>(ix[i])], &b = v[static_cast<size_t>(ix[i + 1])],
                     &c = v[static_cast<size_t>(ix[i + 2])], &d = v[static_cast<size_t>(ix[i + 5])];
    if (a.y != b.y || b.x != c.x || c.y != d.y || d.x != a.x || a.x >= b.x || a.y >= d.y) return false;
    out = {a.x, a.y, b.x - a.x, d.y - a.y};
    return true;
}

// Colour of a GradientRect quad at height y.
SDL_Color ColourAt(const DrawVertex& top, const DrawVertex& bottom, float t) {
    const auto mix = [t](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(p) + (static_cast<float>(q) - p) * t));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
}

}  // namespace

bool SdlRenderBackend::Covered(RectF r) const {
    r = RectF::Intersect(r, {0, 0, static_cast<float>(_screenW), static_cast<float>(_screenH)});
    if (r.Empty()) return true;
    const int x0 = static_cast<int>(r.x) / kTile, y0 = static_cast<int>(r.y) / kTile;
    const int x1 = static_cast<int>(std::ceil(r.Right())) - 1, y1 = static_cast<int>(std::ceil(r.Bottom())) - 1;
    for (int cy = y0; cy <= y1 / kTile; ++cy)
        for (int cx = x0; cx <= x1 / kTile; ++cx)
            if (!_covered[static_cast<size_t>(cy) * _cellCols + cx]) return false;
    return true;
}

void SdlRenderBackend::Cover(RectF r) {
    // Cells cut by the screen's right or bottom edge count whole when the part on screen is covered.
    const float w = static_cast<float>(_screenW), h = static_cast<float>(_screenH);
    const int x0 = static_cast<int>(std::ceil(std::max(0.0f, r.x) / kTile));
    const int y0 = static_cast<int>(std::ceil(std::max(0.0f, r.y) / kTile));
    const int x1 = r.Right() >= w ? _cellCols : static_cast<int>(std::floor(r.Right() / kTile));
    const int y1 = r.Bottom() >= h ? _cellRows : static_cast<int>(std::floor(r.Bottom() / kTile));
    for (int cy = y0; cy < y1; ++cy)
        for (int cx = x0; cx < x1; ++cx) _covered[static_cast<size_t>(cy) * _cellCols + cx] = 1;
}

void SdlRenderBackend::FindHidden(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    _screenW = w;
    _screenH = h;
    _cellCols = (w + kTile - 1) / kTile;
    _cellRows = (h + kTile - 1) / kTile;
    _covered.assign(static_cast<size_t>(_cellCols) * _cellRows, 0);
    const auto& batches = list.Batches();
    const auto& caches = list.Caches();
    _fates.assign(batches.size(), kDraw);
    _coverBefore.resize(0);
    // The frame's items in drawing order (a kept layer or a batch), then walked from the front.
    _items.clear();
    size_t next = 0;
    for (uint32_t b = 0; b < batches.size();) {
        if (next < caches.size() && caches[next].firstBatch == b) {
            _items.push_back(-1 - static_cast<int64_t>(next));
            b = caches[next++].endBatch;
            continue;
        }
        _items.push_back(b++);
    }
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (*item < 0) {
            const size_t c = static_cast<size_t>(-1 - *item);
            const DrawCache& cache = caches[c];
            Kept* kept = _frameKept[c];
            if (!kept || kept->tiles.empty()) continue;
            kept->shown.assign(kept->tiles.size(), 0);
            const float bx = cache.bounds.x, by = cache.bounds.y;
            for (int ty = 0; ty < kept->rows; ++ty)
                for (int tx = 0; tx < kept->cols; ++tx) {
                    const size_t t = static_cast<size_t>(ty) * kept->cols + tx;
                    if (kept->tiles[t] == kClear) continue;
                    const RectF r{bx + static_cast<float>(tx * kTile), by + static_cast<float>(ty * kTile),
                                  static_cast<float>(std::min(kTile, kept->usedW - tx * kTile)),
                                  static_cast<float>(std::min(kTile, kept->usedH - ty * kTile))};
                    kept->shown[t] = !Covered(r);
                }
            // Screen cells lying wholly over opaque tiles are covered from here back (tiles and cells need
            // not line up: a cell may lie over up to four tiles).
            const RectF on =
                RectF::Intersect({bx, by, static_cast<float>(kept->usedW), static_cast<float>(kept->usedH)},
                                 {0, 0, static_cast<float>(_screenW), static_cast<float>(_screenH)});
            if (on.Empty()) continue;
            const auto tileOf = [](float p) { return static_cast<int>(std::floor(p / kTile)); };
            for (int cy = static_cast<int>(on.y) / kTile; cy * kTile < on.Bottom(); ++cy)
                for (int cx = static_cast<int>(on.x) / kTile; cx * kTile < on.Right(); ++cx) {
                    const float x0 = static_cast<float>(cx * kTile), y0 = static_cast<float>(cy * kTile);
                    const float x1 = std::min(x0 + kTile, static_cast<float>(_screenW));
                    const float y1 = std::min(y0 + kTile, static_cast<float>(_screenH));
                    if (x0 < bx || y0 < by || x1 > bx + kept->usedW || y1 > by + kept->usedH) continue;
                    const int tx0 = tileOf(x0 - bx), tx1 = tileOf(x1 - bx - 0.001f);
                    const int ty0 = tileOf(y0 - by), ty1 = tileOf(y1 - by - 0.001f);
                    bool opaque = true;
                    for (int ty = ty0; opaque && ty <= ty1; ++ty)
                        for (int tx = tx0; opaque && tx <= tx1; ++tx)
                            opaque = kept->tiles[static_cast<size_t>(ty) * kept->cols + tx] == kOpaque;
                    if (opaque) _covered[static_cast<size_t>(cy) * _cellCols + cx] = 1;
                }
            continue;
        }
        const uint32_t b = static_cast<uint32_t>(*item);
        const qe::DrawBatch& batch = batches[b];
        if (batch.indexCount == 0) continue;
        const auto& v = list.Vertices();
        const auto& ix = list.Indices();
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            const DrawVertex& p = v[static_cast<size_t>(ix[i])];
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        RectF box{x0, y0, x1 - x0, y1 - y0};
        if (batch.clipped) box = RectF::Intersect(box, batch.clip);
        if (Covered(box)) {
            _fates[b] = kHidden;
            continue;
        }
        for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            const DrawVertex &p = v[static_cast<size_t>(ix[i])], &q = v[static_cast<size_t>(ix[i + 1])],
                             &r = v[static_cast<size_t>(ix[i + 2])];
            _shadedPixels += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5;
        }
        if (!OpaqueColour(list, batch)) continue;
        _fates[b] = kOpaqueBatch;
        if (batch.clipped || batch.indexCount % 6 != 0) continue;
        bool rects = true;
        RectF r;
        for (uint32_t i = batch.firstIndex; rects && i < batch.firstIndex + batch.indexCount; i += 6)
            rects = QuadRect(list, i, r);
        if (!rects) continue;
        _fates[b] = kOpaqueRects;
        _shadedPixels -= box.w * box.h;  // counted by the cells it is drawn in
        // What lay in front of it: the batch is drawn where that leaves it showing.
        _coverBefore.push_back({b, _covered});
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            QuadRect(list, i, r);
            Cover(r);
        }
    }
}

void SdlRenderBackend::DrawUncovered(const DrawList& list, uint32_t index, const std::vector<uint8_t>& before) {
    // Each rectangle goes out as the runs of cells nothing in front of it covers.
    const qe::DrawBatch& batch = list.Batches()[index];
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    _geometry.clear();
    _geometryIndices.clear();
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
        RectF r;
        QuadRect(list, i, r);
        const DrawVertex& top = v[static_cast<size_t>(ix[i])];
        const DrawVertex& bottom = v[static_cast<size_t>(ix[i + 5])];
        const RectF on = RectF::Intersect(r, {0, 0, static_cast<float>(_screenW), static_cast<float>(_screenH)});
        if (on.Empty()) continue;
        const int cy0 = static_cast<int>(on.y) / kTile, cy1 = (static_cast<int>(std::ceil(on.Bottom())) - 1) / kTile;
        const int cx0 = static_cast<int>(on.x) / kTile, cx1 = (static_cast<int>(std::ceil(on.Right())) - 1) / kTile;
        for (int cy = cy0; cy <= cy1; ++cy) {
            const float ya = std::max(r.y, static_cast<float>(cy * kTile));
            const float yb = std::min(r.Bottom(), static_cast<float>((cy + 1) * kTile));
            for (int cx = cx0; cx <= cx1;) {
                if (before[static_cast<size_t>(cy) * _cellCols + cx]) {
                    ++cx;
                    continue;
                }
                int end = cx + 1;
                while (end <= cx1 && !before[static_cast<size_t>(cy) * _cellCols + end]) ++end;
                const float xa = std::max(r.x, static_cast<float>(cx * kTile));
                const float xb = std::min(r.Right(), static_cast<float>(end * kTile));
                const SDL_Color ca = ColourAt(top, bottom, (ya - r.y) / r.h);
                const SDL_Color cb = ColourAt(top, bottom, (yb - r.y) / r.h);
                const int base = static_cast<int>(_geometry.size());
                _geometry.push_back({{xa, ya}, ca, {0, 0}});
                _geometry.push_back({{xb, ya}, ca, {0, 0}});
                _geometry.push_back({{xb, yb}, cb, {0, 0}});
                _geometry.push_back({{xa, yb}, cb, {0, 0}});
                for (const int k : {0, 1, 2, 0, 2, 3}) _geometryIndices.push_back(base + k);
                _shadedPixels += (xb - xa) * (yb - ya);
                cx = end;
            }
        }
    }
    if (_geometryIndices.empty()) return;
    SetClip(nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, nullptr, _geometry.data(), static_cast<int>(_geometry.size()),
                       _geometryIndices.data(), static_cast<int>(_geometryIndices.size()));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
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
    _shadedPixels = 0;
    const auto& caches = list.Caches();
    // Kept layers are painted before the frame starts, so that reading one back waits only for itself.
    _frameKept.resize(caches.size());
    for (size_t i = 0; i < caches.size(); ++i) _frameKept[i] = Prepare(list, textures, caches[i]);
    if (_cullHidden) FindHidden(list);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
                           static_cast<Uint8>(clear.b * 255), 255);
    SetClip(nullptr);
    SDL_RenderClear(_renderer);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const Target screen{
        reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()), static_cast<int>(list.Vertices().size()), 0, {}};
    size_t next = 0, before = _coverBefore.size();
    const uint32_t count = static_cast<uint32_t>(list.Batches().size());
    for (uint32_t b = 0; b < count;) {
        if (next < caches.size() && caches[next].firstBatch == b) {
            if (Kept* kept = _frameKept[next]) DrawCached(caches[next], *kept);
            b = caches[next++].endBatch;
            continue;
        }
        const uint8_t fate = _cullHidden ? _fates[b] : static_cast<uint8_t>(kDraw);
        if (fate == kOpaqueRects) {
            // Found front to back, so listed back to front.
            DrawUncovered(list, b, _coverBefore[--before].second);
        } else if (fate != kHidden) {
            DrawBatch(list, textures, b, screen, fate == kOpaqueBatch);
        }
        ++b;
    }
    SetClip(nullptr);
    Evict();
}

}  // namespace qe
