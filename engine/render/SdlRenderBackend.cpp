#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "engine/Log.h"
#include "engine/render/DrawList.h"

namespace qe {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

// The GL calls the backend makes itself on emulated GL, looked up for each renderer (a GL library unloaded
// with an earlier renderer leaves its entry points behind): storage in BGRA order, and the copies of a kept
// layer's opaque parts straight from its page to the screen. Emulated GL shades every pixel of a textured
// draw (SDL's shader multiplies by the vertex colour, so it is never taken for a plain copy), but copies a
// framebuffer blit of matching formats row by row.
struct SdlGlCalls {
    using TexImage2D = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
    using GenFramebuffers = void (*)(int, unsigned*);
    using DeleteFramebuffers = void (*)(int, const unsigned*);
    using BindFramebuffer = void (*)(unsigned, unsigned);
    using FramebufferTexture2D = void (*)(unsigned, unsigned, unsigned, unsigned, int);
    using CheckFramebufferStatus = unsigned (*)(unsigned);
    using BlitFramebuffer = void (*)(int, int, int, int, int, int, int, int, unsigned, unsigned);
    using GetIntegerv = void (*)(unsigned, int*);
    using Capability = void (*)(unsigned);
    using IsEnabled = unsigned char (*)(unsigned);
    static constexpr unsigned kTexture2D = 0x0DE1, kTextureBinding2D = 0x8069, kReadFramebuffer = 0x8CA8,
                              kReadFramebufferBinding = 0x8CAA, kColorAttachment0 = 0x8CE0,
                              kFramebufferComplete = 0x8CD5, kColorBufferBit = 0x4000, kNearest = 0x2600,
                              kScissorTest = 0x0C11;
    GenFramebuffers genFramebuffers = nullptr;
    DeleteFramebuffers deleteFramebuffers = nullptr;
    BindFramebuffer bindFramebuffer = nullptr;
    FramebufferTexture2D framebufferTexture2D = nullptr;
    CheckFramebufferStatus checkFramebufferStatus = nullptr;
    BlitFramebuffer blitFramebuffer = nullptr;
    GetIntegerv getIntegerv = nullptr;
    Capability enable = nullptr, disable = nullptr;
    IsEnabled isEnabled = nullptr;
    TexImage2D texImage2D = nullptr;
    bool ok = false;  // everything copies need

    SdlGlCalls() {
        const auto load = [](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_GL_GetProcAddress(name));
            return fn != nullptr;
        };
        load(texImage2D, "glTexImage2D");
        ok = load(genFramebuffers, "glGenFramebuffers") & load(deleteFramebuffers, "glDeleteFramebuffers") &
             load(bindFramebuffer, "glBindFramebuffer") & load(framebufferTexture2D, "glFramebufferTexture2D") &
             load(checkFramebufferStatus, "glCheckFramebufferStatus") & load(blitFramebuffer, "glBlitFramebuffer") &
             load(getIntegerv, "glGetIntegerv") & load(enable, "glEnable") & load(disable, "glDisable") &
             load(isEnabled, "glIsEnabled");
    }
};

namespace {

// A batch's clip on whole pixels, each edge rounded to the nearest.
RectF PixelClip(RectF clip, Vec2 offset) {
    const float l = std::round(clip.x - offset.x), t = std::round(clip.y - offset.y);
    return {l, t, std::round(clip.Right() - offset.x) - l, std::round(clip.Bottom() - offset.y) - t};
}

// GL emulated on the CPU draws a texture through its quick span path only when the texture is stored
// as BGRA words, which the renderer's own choice (RGBA) is not: the storage is made again in that order
// (unsized RGBA with BGRA bytes is the request that gets it). Uploads and reads convert as before.
void StoreAsBgra(const SdlGlCalls& gl, SDL_Texture* texture, int w, int h) {
    if (!gl.texImage2D || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    constexpr unsigned kTexture2D = 0x0DE1, kRgba = 0x1908, kBgra = 0x80E1, kUnsignedByte = 0x1401;
    gl.texImage2D(kTexture2D, 0, static_cast<int>(kRgba), w, h, 0, kBgra, kUnsignedByte, nullptr);
    SDL_GL_UnbindTexture(texture);
}

// A framebuffer reading the page texture, for copies from it; 0 when GL cannot make one.
unsigned ReadFramebufferFor(const SdlGlCalls& gl, SDL_Texture* texture) {
    if (!gl.ok || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
    int name = 0;
    gl.getIntegerv(SdlGlCalls::kTextureBinding2D, &name);
    SDL_GL_UnbindTexture(texture);
    if (name == 0) return 0;
    int previous = 0;
    gl.getIntegerv(SdlGlCalls::kReadFramebufferBinding, &previous);
    unsigned fbo = 0;
    gl.genFramebuffers(1, &fbo);
    gl.bindFramebuffer(SdlGlCalls::kReadFramebuffer, fbo);
    gl.framebufferTexture2D(SdlGlCalls::kReadFramebuffer, SdlGlCalls::kColorAttachment0, SdlGlCalls::kTexture2D,
                            static_cast<unsigned>(name), 0);
    const bool complete = gl.checkFramebufferStatus(SdlGlCalls::kReadFramebuffer) == SdlGlCalls::kFramebufferComplete;
    gl.bindFramebuffer(SdlGlCalls::kReadFramebuffer, static_cast<unsigned>(previous));
    if (!complete) {
        gl.deleteFramebuffers(1, &fbo);
        return 0;
    }
    return fbo;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, bool cullHidden)
    : _renderer(renderer), _cullHidden(cullHidden) {
    if (cullHidden) _gl = std::make_unique<SdlGlCalls>();
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, t] : _textures) SDL_DestroyTexture(t.texture);
    for (Page& page : _pages) DestroyPage(page);
}

size_t SdlRenderBackend::KeptPages() const {
    return static_cast<size_t>(std::count_if(_pages.begin(), _pages.end(), [](const Page& p) { return p.texture; }));
}

void SdlRenderBackend::DestroyPage(Page& page) {
    if (page.fbo) _gl->deleteFramebuffers(1, &page.fbo);
    if (page.texture) SDL_DestroyTexture(page.texture);
    page = Page{};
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
        if (_cullHidden) StoreAsBgra(*_gl, slot.texture, image.width, image.height);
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
        // Edges rounded as the CPU path rounds them: clips that meet (strips side by side) leave no gap.
        const RectF c = PixelClip(batch.clip, target.offset);
        const SDL_Rect r{static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.w), static_cast<int>(c.h)};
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
    Geometry(texture, target.vertices, indices, static_cast<int>(batch.indexCount));
    if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices, int indexCount) {
    // Emulated GL fills a pair of triangles that make an upright rectangle by its quick span path, but
    // only when the pair reaches it together: it cuts long draws into pieces whose lengths are not
    // always whole quads, after which every pair straddles a cut and is shaded the slow way. There,
    // draws are sent in pieces short enough never to be cut, each on its own (SDL would join them).
    const int piece = _cullHidden ? kDrawPiece : indexCount;
    if (_cullHidden) SDL_RenderFlush(_renderer);
    for (int first = 0; first < indexCount; first += piece) {
        const int count = std::min(piece, indexCount - first);
        // Only the vertices the piece uses are handed over: SDL looks at every vertex it is given.
        const auto [lo, hi] = std::minmax_element(indices + first, indices + first + count);
        const int base = *lo;
        if (!_copies.empty()) CopyFirstIfUnder(vertices, indices + first, count);
        _pieceIndices.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) _pieceIndices[static_cast<size_t>(i)] = indices[first + i] - base;
        SDL_RenderGeometry(_renderer, texture, vertices + base, *hi - base + 1, _pieceIndices.data(), count);
        if (_cullHidden) SDL_RenderFlush(_renderer);
    }
}

void SdlRenderBackend::CopyFirstIfUnder(const SDL_Vertex* vertices, const int* indices, int count) {
    // Drawing that lies apart from every waiting copy may go before them: the order of things that do
    // not overlap does not show, and the copies keep waiting to go out together.
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_FPoint a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                         c = vertices[indices[i + 2]].position;
        const int l = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
        const int t = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
        const int r = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
        const int btm = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
        for (const Copy& k : _copies)
            if (l < k.dx + k.w && k.dx < r && t < k.dy + k.h && k.dy < btm) {
                CopyToScreen();
                return;
            }
    }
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

bool SdlRenderBackend::Allocate(int w, int h, int& pageIndex, SDL_Rect& slot) {
    const auto newPage = [&](int pw, int ph) -> Page* {
        SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pw, ph);
        if (!texture) return nullptr;
        if (_cullHidden) StoreAsBgra(*_gl, texture, pw, ph);
        // A page holds its layers with colour times alpha (painted with blending over clear pixels), so it
        // goes over the screen as such; renderers without that blending multiply by alpha once more.
        if (!_keptOverKnown) {
            const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
            _keptOver = SDL_SetTextureBlendMode(texture, over) == 0 ? over : SDL_BLENDMODE_BLEND;
            _keptOverKnown = true;
        }
        SDL_SetTextureBlendMode(texture, _keptOver);
        auto unused = std::find_if(_pages.begin(), _pages.end(), [](const Page& p) { return !p.texture; });
        if (unused == _pages.end()) unused = _pages.insert(_pages.end(), Page{});
        *unused = Page{};
        unused->texture = texture;
        unused->width = pw;
        unused->height = ph;
        if (_cullHidden) unused->fbo = ReadFramebufferFor(*_gl, texture);
        pageIndex = static_cast<int>(unused - _pages.begin());
        return &*unused;
    };
    // Layers as large as half a page get a texture of their own.
    if (w > kPageSize / 2 || h > kPageSize / 2) {
        Page* page = newPage(w, h);
        if (!page) return false;
        page->own = true;
        page->used = 1;
        slot = {0, 0, w, h};
        return true;
    }
    // Shelves of one height class each; a freed slot is taken again by a layer as wide or narrower.
    const int shelfH = (h + 15) / 16 * 16;
    const auto take = [&](Page& page, Page::Shelf& shelf) {
        for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap)
            if (gap->second >= w) {
                slot = {gap->first, shelf.y, w, h};
                gap->first += w;
                gap->second -= w;
                if (gap->second == 0) shelf.gaps.erase(gap);
                ++page.used;
                return true;
            }
        if (shelf.end + w > page.width) return false;
        slot = {shelf.end, shelf.y, w, h};
        shelf.end += w;
        ++page.used;
        return true;
    };
    const auto fit = [&] {
        for (size_t i = 0; i < _pages.size(); ++i) {
            Page& page = _pages[i];
            if (!page.texture || page.own) continue;
            for (Page::Shelf& shelf : page.shelves)
                if (shelf.height == shelfH && take(page, shelf)) return pageIndex = static_cast<int>(i), true;
            if (page.top + shelfH <= page.height) {
                page.shelves.push_back({page.top, shelfH, 0, {}});
                page.top += shelfH;
                pageIndex = static_cast<int>(i);
                return take(page, page.shelves.back());
            }
        }
        return false;
    };
    if (fit()) return true;
    // A new page costs a frame's time on emulated GL (and its memory anywhere): layers left behind a
    // while ago (a scrolling level's chunks) give up their room first, their pages kept however empty.
    bool evicted = false;
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (it->second.page >= 0 && _frame - it->second.lastFrame > kStaleFrames) {
            Release(it->second, /*keepPage=*/true);
            it = _kept.erase(it);
            evicted = true;
        } else {
            ++it;
        }
    }
    if (evicted && fit()) return true;
    // Making a page costs about a millisecond for every megabyte on emulated GL: pages made in the middle
    // of play are a quarter of the size where they still take four layers or more, so that one costs a
    // frame no more than a few milliseconds.
    const int side = _frame > kStartFrames && w <= kPageSize / 4 && shelfH <= kPageSize / 4 ? kPageSize / 2 : kPageSize;
    Page* page = newPage(side, side);
    if (!page) return false;
    page->shelves.push_back({0, shelfH, 0, {}});
    page->top = shelfH;
    return take(*page, page->shelves.back());
}

void SdlRenderBackend::Release(Kept& kept, bool keepPage) {
    if (kept.page < 0) return;
    Page& page = _pages[static_cast<size_t>(kept.page)];
    kept.page = -1;
    if (!page.own)
        for (Page::Shelf& shelf : page.shelves) {
            if (shelf.y != kept.slot.y) continue;
            auto& gaps = shelf.gaps;
            gaps.push_back({kept.slot.x, kept.slot.w});
            std::sort(gaps.begin(), gaps.end());
            // Neighbouring gaps join; one that reaches the shelf's end gives the room back.
            size_t out = 0;
            for (size_t i = 1; i < gaps.size(); ++i) {
                if (gaps[out].first + gaps[out].second == gaps[i].first)
                    gaps[out].second += gaps[i].second;
                else
                    gaps[++out] = gaps[i];
            }
            gaps.resize(out + 1);
            if (gaps.back().first + gaps.back().second == shelf.end) {
                shelf.end = gaps.back().first;
                gaps.pop_back();
            }
            break;
        }
    if (--page.used > 0) return;
    if (!keepPage || page.own) {
        DestroyPage(page);
        return;
    }
    page.shelves.clear();
    page.top = 0;
}

SdlRenderBackend::Kept* SdlRenderBackend::Prepare(const DrawList& list, const TextureBank& textures,
                                                  const DrawCache& cache) {
    const int w = static_cast<int>(std::ceil(cache.bounds.w)), h = static_cast<int>(std::ceil(cache.bounds.h));
    if (w <= 0 || h <= 0) return nullptr;
    if (cache.held) {
        // Its content was left out: what is kept is drawn, or nothing if it went after all.
        const auto it = _kept.find(cache.key);
        if (it == _kept.end() || it->second.page < 0 || it->second.version != cache.version) return nullptr;
        it->second.lastFrame = _frame;
        return Settle(it->second, cache);
    }
    Kept& kept = _kept[cache.key];
    kept.lastFrame = _frame;
    // A little slack in the size: bounds that wobble by a fraction of a pixel must not remake the slot.
    const bool fits =
        kept.page >= 0 && kept.slot.w >= w && kept.slot.h >= h && kept.slot.w <= w + 32 && kept.slot.h <= h + 32;
    if (!fits) {
        Release(kept);
        if (!Allocate(w + 8, h + 8, kept.page, kept.slot)) {
            kept.page = -1;
            return nullptr;
        }
        kept.version = cache.version + 1;
    }
    if (kept.version != cache.version) {
        ++_cacheRedraws;
        SDL_SetRenderTarget(_renderer, _pages[static_cast<size_t>(kept.page)].texture);
        // Drawn into its slot of the page: the viewport keeps the layer's drawing inside it.
        SDL_RenderSetViewport(_renderer, &kept.slot);
        ForgetClip();
        SetClip(nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        const SDL_Rect whole{0, 0, kept.slot.w, kept.slot.h};
        SDL_RenderFillRect(_renderer, &whole);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        // The cache's vertices, moved so that its bounds start at the slot's origin.
        const auto* all = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
        std::vector<SDL_Vertex> moved(all + cache.firstVertex, all + cache.endVertex);
        for (SDL_Vertex& v : moved) {
            v.position.x -= cache.bounds.x;
            v.position.y -= cache.bounds.y;
        }
        const Target target{moved.data(), static_cast<int>(cache.firstVertex), {cache.bounds.x, cache.bounds.y}};
        for (uint32_t b = cache.firstBatch; b < cache.endBatch; ++b) DrawBatch(list, textures, b, target);
        SetClip(nullptr);
        SDL_RenderSetViewport(_renderer, nullptr);
        // Reading a layer back waits for GL to finish it: one painted again soon after it last was (a
        // counter ticking up) is drawn as if mixed all over, and read once it has kept still a while.
        if (_cullHidden) {
            kept.unread = fits && _frame - kept.paintedFrame < kSettleFrames;
            Classify(kept, cache, /*read=*/!kept.unread);
        }
        kept.paintedFrame = _frame;
        SDL_SetRenderTarget(_renderer, nullptr);
        ForgetClip();
        kept.version = cache.version;
    }
    return Settle(kept, cache);
}

SdlRenderBackend::Kept* SdlRenderBackend::Settle(Kept& kept, const DrawCache& cache) {
    if (!kept.unread || _frame - kept.paintedFrame < kSettleFrames) return &kept;
    SDL_SetRenderTarget(_renderer, _pages[static_cast<size_t>(kept.page)].texture);
    Classify(kept, cache, /*read=*/true);
    kept.unread = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    ForgetClip();
    return &kept;
}

void SdlRenderBackend::Classify(Kept& kept, const DrawCache& cache, bool read) {
    const int w = std::min(kept.slot.w, static_cast<int>(std::ceil(cache.bounds.w)));
    const int h = std::min(kept.slot.h, static_cast<int>(std::ceil(cache.bounds.h)));
    kept.usedW = w;
    kept.usedH = h;
    kept.cols = (w + kTile - 1) / kTile;
    kept.rows = (h + kTile - 1) / kTile;
    kept.tiles.assign(static_cast<size_t>(kept.cols) * kept.rows, kMixed);
    if (cache.opaque) {
        std::fill(kept.tiles.begin(), kept.tiles.end(), kOpaque);
        kept.unread = false;
        return;
    }
    if (!read) return;
    _readback.resize(static_cast<size_t>(w) * h);
    const SDL_Rect area{kept.slot.x, kept.slot.y, w, h};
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

void SdlRenderBackend::Queue(SDL_Texture* texture, SDL_BlendMode blend, float x0, float y0, float x1, float y1,
                             float u0, float v0, float u1, float v1) {
    // Every change of texture or blending costs the emulated GL a draw of its own: kept layers share
    // pages, and what follows on one page with one blending goes out as one draw.
    if (texture != _queuedTexture || blend != _queuedBlend) {
        FlushQueue();
        _queuedTexture = texture;
        _queuedBlend = blend;
    }
    // A kept layer lands on whole pixels, one texel each, and emulated GL then copies its rows whole; but
    // only when the texels per pixel it works out come to 1 at least, which rounding in the projection
    // can leave a hair short. The texture span is stretched by a millionth to stay on the right side.
    if (_cullHidden) u1 = u0 + (u1 - u0) * (1 + 1.0f / (1 << 20));
    const int base = static_cast<int>(_geometry.size());
    const SDL_Color white{255, 255, 255, 255};
    _geometry.push_back({{x0, y0}, white, {u0, v0}});
    _geometry.push_back({{x1, y0}, white, {u1, v0}});
    _geometry.push_back({{x1, y1}, white, {u1, v1}});
    _geometry.push_back({{x0, y1}, white, {u0, v1}});
    for (const int i : {0, 1, 2, 0, 2, 3}) _geometryIndices.push_back(base + i);
}

void SdlRenderBackend::FlushQueue() {
    if (!_geometryIndices.empty()) {
        SetClip(nullptr);
        SDL_SetTextureBlendMode(_queuedTexture, _queuedBlend);
        Geometry(_queuedTexture, _geometry.data(), _geometryIndices.data(), static_cast<int>(_geometryIndices.size()));
    }
    _geometry.clear();
    _geometryIndices.clear();
    _queuedTexture = nullptr;
}

void SdlRenderBackend::DrawCached(const DrawCache& cache, Kept& kept) {
    const Page& page = _pages[static_cast<size_t>(kept.page)];
    const float iw = 1.0f / static_cast<float>(page.width), ih = 1.0f / static_cast<float>(page.height);
    const float sx = static_cast<float>(kept.slot.x), sy = static_cast<float>(kept.slot.y);
    const float bx = cache.bounds.x, by = cache.bounds.y;
    const SDL_BlendMode blend = cache.opaque ? SDL_BLENDMODE_NONE : _keptOver;
    if (!_cullHidden || kept.tiles.empty()) {
        const float w = static_cast<float>(kept.slot.w), h = static_cast<float>(kept.slot.h);
        Queue(page.texture, blend, bx, by, bx + w, by + h, sx * iw, sy * ih, (sx + w) * iw, (sy + h) * ih);
        return;
    }
    // Runs of shown tiles along each row, opaque tiles apart from the others where the layer is big enough
    // to be worth a second draw; a run that repeats the one above it joins it. Opaque runs go unblended.
    int shown = 0, opaqueShown = 0;
    for (size_t t = 0; t < kept.tiles.size(); ++t)
        if (kept.shown[t]) ++shown, opaqueShown += kept.tiles[t] == kOpaque;
    const bool split = opaqueShown == shown || opaqueShown >= kSplitTiles;
    _runs.clear();
    size_t open = 0;  // runs from here on may still grow downwards
    for (int ty = 0; ty < kept.rows; ++ty) {
        const size_t row = static_cast<size_t>(ty) * kept.cols;
        const size_t rowStart = _runs.size();
        for (int tx = 0; tx < kept.cols;) {
            if (!kept.shown[row + tx]) {
                ++tx;
                continue;
            }
            const bool opaque = split && kept.tiles[row + tx] == kOpaque;
            int end = tx + 1;
            while (end < kept.cols && kept.shown[row + end] && (!split || (kept.tiles[row + end] == kOpaque) == opaque))
                ++end;
            auto above = std::find_if(_runs.begin() + static_cast<std::ptrdiff_t>(open),
                                      _runs.begin() + static_cast<std::ptrdiff_t>(rowStart), [&](const TileRun& r) {
                                          return r.x0 == tx && r.x1 == end && r.opaque == opaque && r.y1 == ty;
                                      });
            if (above != _runs.begin() + static_cast<std::ptrdiff_t>(rowStart))
                above->y1 = ty + 1;
            else
                _runs.push_back({tx, end, ty, ty + 1, opaque});
            tx = end;
        }
        // Runs that did not reach this row are finished; keep the open ones together at the end.
        auto finished = std::stable_partition(_runs.begin() + static_cast<std::ptrdiff_t>(open), _runs.end(),
                                              [&](const TileRun& r) { return r.y1 <= ty; });
        open = static_cast<size_t>(finished - _runs.begin());
    }
    // Opaque runs of a layer on whole pixels are copied from its page when GL can (see SdlGlCalls). A copy
    // waits for all drawing before it to finish, which costs as much as shading a few ten thousand
    // pixels: small layers are drawn as before.
    int opaqueTiles = 0;
    for (const TileRun& r : _runs)
        if (r.opaque) opaqueTiles += (r.x1 - r.x0) * (r.y1 - r.y0);
    const bool copy = page.fbo != 0 && opaqueTiles >= kCopyTiles && bx == std::floor(bx) && by == std::floor(by);
    // What waits in the queue lies behind the copies and goes first. The copies then wait until something
    // is drawn over them, so that the layers copied in one frame wait for GL only a few times.
    if (copy) FlushQueue();
    for (const bool opaquePass : {true, false}) {
        for (const TileRun& r : _runs) {
            if (r.opaque != opaquePass) continue;
            const float u0 = static_cast<float>(r.x0 * kTile), v0 = static_cast<float>(r.y0 * kTile);
            const float u1 = static_cast<float>(std::min(kept.usedW, r.x1 * kTile));
            const float v1 = static_cast<float>(std::min(kept.usedH, r.y1 * kTile));
            if (copy && r.opaque) {
                const int x = static_cast<int>(u0), y = static_cast<int>(v0);
                _copies.push_back({page.fbo, kept.slot.x + x, kept.slot.y + y, static_cast<int>(u1) - x,
                                   static_cast<int>(v1) - y, static_cast<int>(bx) + x, static_cast<int>(by) + y});
                _shadedPixels += (u1 - u0) * (v1 - v0);
                continue;
            }
            Queue(page.texture, r.opaque ? SDL_BLENDMODE_NONE : blend, bx + u0, by + v0, bx + u1, by + v1,
                  (sx + u0) * iw, (sy + v0) * ih, (sx + u1) * iw, (sy + v1) * ih);
            _shadedPixels += (u1 - u0) * (v1 - v0);
        }
    }
}

void SdlRenderBackend::CopyToScreen() {
    if (_copies.empty()) return;
    // Everything before the copies reaches GL first; SDL's scissor is put back as it was.
    SDL_RenderFlush(_renderer);
    const SdlGlCalls& gl = *_gl;
    int previous = 0;
    gl.getIntegerv(SdlGlCalls::kReadFramebufferBinding, &previous);
    const bool scissor = gl.isEnabled(SdlGlCalls::kScissorTest) != 0;
    if (scissor) gl.disable(SdlGlCalls::kScissorTest);
    unsigned bound = 0;
    // The page's rows run top down as the layer's do; the screen's run bottom up.
    for (const Copy& c : _copies) {
        if (c.fbo != bound) gl.bindFramebuffer(SdlGlCalls::kReadFramebuffer, bound = c.fbo);
        gl.blitFramebuffer(c.sx, c.sy, c.sx + c.w, c.sy + c.h, c.dx, _screenH - c.dy, c.dx + c.w, _screenH - c.dy - c.h,
                           SdlGlCalls::kColorBufferBit, SdlGlCalls::kNearest);
    }
    gl.bindFramebuffer(SdlGlCalls::kReadFramebuffer, static_cast<unsigned>(previous));
    if (scissor) gl.enable(SdlGlCalls::kScissorTest);
    _copies.clear();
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
    if (a.a != 255 || b.a != 255 || c.a != 255 || d.a != 255) return false;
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
    _rectPrefix.assign(batches.size(), 0);
    _coverBefore.resize(0);
    _spans.assign(static_cast<size_t>(w), {1e30f, -1e30f});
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
        if (batch.clipped) box = RectF::Intersect(box, PixelClip(batch.clip, {}));
        if (Covered(box)) {
            _fates[b] = kHidden;
            continue;
        }
        for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            const DrawVertex &p = v[static_cast<size_t>(ix[i])], &q = v[static_cast<size_t>(ix[i + 1])],
                             &r = v[static_cast<size_t>(ix[i + 2])];
            _shadedPixels += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5;
        }
        const bool opaque = OpaqueColour(list, batch);
        if (opaque) _fates[b] = kOpaqueBatch;
        // Solid rectangles leading the batch (a sky, the ground under hills) are drawn by cells.
        uint32_t prefix = 0;
        RectF r;
        while (!batch.clipped && batch.texture == kNoTexture && prefix + 6 <= batch.indexCount &&
               QuadRect(list, batch.firstIndex + prefix, r)) {
            _shadedPixels -= r.w * r.h;  // counted by the cells it is drawn in
            prefix += 6;
        }
        if (prefix > 0) {
            _fates[b] = opaque ? kOpaqueRects : kRectsFirst;
            _rectPrefix[b] = prefix;
            // What lay in front of it: the rectangles are drawn where that leaves them showing.
            _coverBefore.push_back({b, _covered});
        }
        if (batch.texture == kNoTexture) CoverTriangles(list, batch);
    }
}

void SdlRenderBackend::CoverTriangles(const DrawList& list, const qe::DrawBatch& batch) {
    // Each pixel column's run filled by the batch's solid triangles (pixel centres, as GL fills them);
    // touching runs join, so that the two halves of a quad or the slices of a hill cover as one.
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    RectF limit{0, 0, static_cast<float>(_screenW), static_cast<float>(_screenH)};
    if (batch.clipped) limit = RectF::Intersect(limit, PixelClip(batch.clip, {}));
    int lo = _screenW, hi = -1;
    for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
        const DrawVertex* p[3] = {&v[static_cast<size_t>(ix[i])], &v[static_cast<size_t>(ix[i + 1])],
                                  &v[static_cast<size_t>(ix[i + 2])]};
        if (p[0]->a != 255 || p[1]->a != 255 || p[2]->a != 255) continue;
        const float minX = std::max(limit.x, std::min({p[0]->x, p[1]->x, p[2]->x}));
        const float maxX = std::min(limit.Right(), std::max({p[0]->x, p[1]->x, p[2]->x}));
        for (int x = static_cast<int>(std::ceil(minX - 0.5f)); x + 0.5f < maxX; ++x) {
            const float cx = static_cast<float>(x) + 0.5f;
            float top = 1e30f, bottom = -1e30f;
            for (int e = 0; e < 3; ++e) {
                const DrawVertex &a = *p[e], &c = *p[(e + 1) % 3];
                if ((a.x - cx) * (c.x - cx) > 0 || a.x == c.x) continue;
                const float y = a.y + (c.y - a.y) * (cx - a.x) / (c.x - a.x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            top = std::max(top, limit.y);
            bottom = std::min(bottom, limit.Bottom());
            if (bottom <= top) continue;
            auto& span = _spans[static_cast<size_t>(x)];
            if (top <= span.second + 0.01f && bottom >= span.first - 0.01f)
                span = {std::min(span.first, top), std::max(span.second, bottom)};
            else if (bottom - top > span.second - span.first)
                span = {top, bottom};
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    if (hi < lo) return;
    // A cell is covered when every one of its columns is filled over all its rows' centres.
    for (int cx = lo / kTile; cx <= hi / kTile; ++cx) {
        const int x0 = cx * kTile, x1 = std::min(_screenW, x0 + kTile);
        float top = -1e30f, bottom = 1e30f;
        for (int x = x0; x < x1; ++x) {
            top = std::max(top, _spans[static_cast<size_t>(x)].first);
            bottom = std::min(bottom, _spans[static_cast<size_t>(x)].second);
        }
        if (top >= bottom) continue;  // some column is not filled at all
        for (int cy = std::max(0, static_cast<int>(std::floor(top / kTile))); cy < _cellRows; ++cy) {
            const float y0 = static_cast<float>(cy * kTile) + 0.5f;
            const float y1 = static_cast<float>(std::min(_screenH, (cy + 1) * kTile)) - 0.5f;
            if (y1 > bottom) break;
            if (y0 >= top) _covered[static_cast<size_t>(cy) * _cellCols + cx] = 1;
        }
    }
    for (int x = lo; x <= hi; ++x) _spans[static_cast<size_t>(x)] = {1e30f, -1e30f};
}

void SdlRenderBackend::DrawUncovered(const DrawList& list, uint32_t index, const std::vector<uint8_t>& before,
                                     bool restOpaque) {
    FlushQueue();
    // Each rectangle goes out as the runs of cells nothing in front of it covers.
    const qe::DrawBatch& batch = list.Batches()[index];
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    _geometry.clear();
    _geometryIndices.clear();
    const uint32_t prefix = _rectPrefix[index];
    for (uint32_t i = batch.firstIndex; i < batch.firstIndex + prefix; i += 6) {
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
    SetClip(nullptr);
    if (!_geometryIndices.empty()) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        Geometry(nullptr, _geometry.data(), _geometryIndices.data(), static_cast<int>(_geometryIndices.size()));
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    // The rest of the batch as it stands.
    if (prefix < batch.indexCount) {
        if (restOpaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        Geometry(nullptr, reinterpret_cast<const SDL_Vertex*>(v.data()), ix.data() + batch.firstIndex + prefix,
                 static_cast<int>(batch.indexCount - prefix));
        if (restOpaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    _geometry.clear();
    _geometryIndices.clear();
}

void SdlRenderBackend::Evict() {
    // Kept textures unused for two seconds go: their screen is gone.
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (_frame - it->second.lastFrame > 120) {
            Release(it->second);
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
    const auto& batches = list.Batches();
    // The frame's items in drawing order: a kept layer (-1 - its index) or a batch.
    _items.clear();
    _frameKept.assign(caches.size(), nullptr);
    size_t next = 0;
    // (Held layers have no batches of their own, and may come last.)
    for (uint32_t b = 0; b <= batches.size();) {
        if (next < caches.size() && caches[next].firstBatch == b) {
            _items.push_back(-1 - static_cast<int64_t>(next));
            b = caches[next++].endBatch;
            continue;
        }
        if (b == batches.size()) break;
        _items.push_back(b++);
    }
    // Kept layers are painted before the frame starts, so that reading one back waits only for itself.
    for (const int64_t item : _items)
        if (item < 0) {
            const size_t c = static_cast<size_t>(-1 - item);
            _frameKept[c] = Prepare(list, textures, caches[c]);
        }
    if (_cullHidden) FindHidden(list);
    // Emulated, a clear is a pass over every pixel: left out when opaque drawing covers the whole frame.
    if (!_cullHidden || std::find(_covered.begin(), _covered.end(), 0) != _covered.end()) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, static_cast<Uint8>(clear.r * 255), static_cast<Uint8>(clear.g * 255),
                               static_cast<Uint8>(clear.b * 255), 255);
        SetClip(nullptr);
        SDL_RenderClear(_renderer);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    const Target screen{reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()), 0, {}};
    size_t before = _coverBefore.size();
    for (const int64_t item : _items) {
        if (item < 0) {
            const size_t c = static_cast<size_t>(-1 - item);
            if (Kept* kept = _frameKept[c]) DrawCached(caches[c], *kept);
            continue;
        }
        const uint32_t b = static_cast<uint32_t>(item);
        const uint8_t fate = _cullHidden ? _fates[b] : static_cast<uint8_t>(kDraw);
        if (fate == kOpaqueRects || fate == kRectsFirst) {
            // Found front to back, so listed back to front.
            DrawUncovered(list, b, _coverBefore[--before].second, fate == kOpaqueRects);
        } else if (fate != kHidden) {
            FlushQueue();
            DrawBatch(list, textures, b, screen, fate == kOpaqueBatch);
        }
    }
    FlushQueue();
    CopyToScreen();
    SetClip(nullptr);
    Evict();
    // What this frame drew from kept textures stays until the next one (nothing evicts a layer used a
    // frame ago), so the next list may leave its content out.
    _held.Clear();
    for (size_t c = 0; c < caches.size(); ++c)
        if (_frameKept[c])
            _held.Add(caches[c].key, caches[c].version, static_cast<int>(std::ceil(caches[c].bounds.w)),
                      static_cast<int>(std::ceil(caches[c].bounds.h)));
    _held.Seal();
}

}  // namespace qe
