#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/render/TextureBank.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace qe {

struct SdlGlCalls;

// Draws a DrawList through an SDL renderer: the window's accelerated one or the software renderer
// of an offscreen surface. Uploads textures from the bank when they are new or changed.
//
// With cullHidden, what the frame hides is not drawn: kept layers are read back once when painted and
// split into tiles that are clear (skipped), opaque (copied without blending) or mixed; walking the frame
// from front to back, screen cells that opaque tiles and plain opaque rectangles cover are marked, and
// whatever lies wholly in marked cells behind them is left out. Worth it where every shaded pixel costs
// CPU time (GL emulated on the CPU); a real GPU would stall on the read-back instead. There the drawing
// is also shaped for the emulation's quick span path, which copies upright textured rectangles row by
// row: textures stored as BGRA, draws in whole quads, no clear under a frame that opaque drawing covers.
class SdlRenderBackend final {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer, bool cullHidden = false);
    ~SdlRenderBackend();
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Draw(const DrawList& list, const TextureBank& textures, Color clear);
    size_t UploadedTextures() const { return _textures.size(); }
    size_t KeptPages() const;  // textures that hold kept layers
    // The kept layers the last frame drew that a list may leave the content of out (DrawList::SetHeld).
    const HeldLayers& Held() const { return _held; }
    // How many kept textures had to be drawn again (their content changed), since the start.
    uint64_t CacheRedraws() const { return _cacheRedraws; }
    // Pixels sent to the renderer in the last frame (clears not counted), with cullHidden only.
    double ShadedPixels() const { return _shadedPixels; }

private:
    SDL_Texture* TextureFor(TextureId id, const TextureBank& textures);
    // Where a batch's vertices are: the whole list on screen, or a cache's moved copy.
    struct Target {
        const SDL_Vertex* vertices;
        int base;     // index of the first of these vertices in the list
        Vec2 offset;  // pixels subtracted from positions and clips
    };
    void DrawBatch(const DrawList& list, const TextureBank& textures, uint32_t batch, const Target& target,
                   bool opaque = false);
    struct Kept;
    // The cache's kept texture, painted again when its content changed; nullptr when it cannot be made.
    Kept* Prepare(const DrawList& list, const TextureBank& textures, const DrawCache& cache);
    // Sizes the layer's tiles and sorts them by what the page holds; unread, every tile is mixed.
    void Classify(Kept& kept, const DrawCache& cache, bool read);
    // Reads an unread layer back once it has kept still for kSettleFrames; the layer.
    Kept* Settle(Kept& kept, const DrawCache& cache);
    void DrawCached(const DrawCache& cache, Kept& kept);
    // A slot of w x h pixels on a page of kept layers.
    bool Allocate(int w, int h, int& page, SDL_Rect& slot);
    // Gives the slot back; a shared page left empty goes too, unless keepPage.
    void Release(Kept& kept, bool keepPage = false);
    // Kept-layer quads wait here and go out together while texture and blending stay the same.
    void Queue(SDL_Texture* texture, SDL_BlendMode blend, float x0, float y0, float x1, float y1, float u0, float v0,
               float u1, float v1);
    void FlushQueue();
    struct Page;
    void DestroyPage(Page& page);
    // The opaque runs gathered in _copies, copied from their pages to the screen.
    void CopyToScreen();
    // CopyToScreen when the indexed triangles reach over a waiting copy.
    void CopyFirstIfUnder(const SDL_Vertex* vertices, const int* indices, int count);
    // Front to back over the frame: which batches and kept tiles are hidden behind opaque ones.
    void FindHidden(const DrawList& list);
    bool Covered(RectF r) const;  // every screen cell r touches is covered
    // Marks the cells that the batch's plain, fully opaque triangles fill.
    void CoverTriangles(const DrawList& list, const qe::DrawBatch& batch);
    // The solid rectangles leading a batch by the runs of cells not covered in front of them, then the rest.
    void DrawUncovered(const DrawList& list, uint32_t batch, const std::vector<uint8_t>& before, bool restOpaque);
    // SDL_RenderGeometry of the indexed triangles, in pieces on emulated GL.
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices, int indexCount);
    void Evict();
    // The renderer's clip, set only when it changes: on a GPU emulated by the CPU every change splits
    // the frame into another draw and costs tens of microseconds.
    void SetClip(const SDL_Rect* rect);
    void ForgetClip() { _clipKnown = false; }

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
    };
    enum Tile : uint8_t { kClear, kMixed, kOpaque };
    // A texture that kept layers share, in shelves of one height each (or one large layer alone).
    struct Page {
        SDL_Texture* texture = nullptr;  // nullptr: free
        int width = 0, height = 0;
        bool own = false;
        unsigned fbo = 0;  // GL framebuffer reading the texture, emulated GL only (0: none)
        int used = 0;      // slots taken
        struct Shelf {
            int y = 0, height = 0, end = 0;
            std::vector<std::pair<int, int>> gaps;  // freed x, width before end
        };
        std::vector<Shelf> shelves;
        int top = 0;  // below the last shelf
    };
    struct Kept {
        int page = -1;
        SDL_Rect slot{};
        uint32_t version = 0;
        uint64_t lastFrame = 0;
        uint64_t paintedFrame = 0;
        bool unread = false;         // painted again too soon to be read back: its tiles are all mixed for now
        int cols = 0, rows = 0;      // tiles over the painted area, kTile pixels square (the last ones cut)
        int usedW = 0, usedH = 0;    // the painted area
        std::vector<uint8_t> tiles;  // Tile per tile, rows top to bottom
        std::vector<uint8_t> shown;  // this frame: the tile is drawn
    };
    // What the front-to-back walk decided for each batch outside the kept layers.
    // kOpaqueRects / kRectsFirst: solid rectangles lead the batch, the rest is opaque / is not.
    enum BatchFate : uint8_t { kDraw, kHidden, kOpaqueBatch, kOpaqueRects, kRectsFirst };
    static constexpr int kTile = 16;             // kept-texture tiles and screen cells, pixels
    static constexpr int kPageSize = 2048;       // of a shared page of kept layers
    static constexpr uint64_t kStartFrames = 2;  // a screen's first frames, which may make full-size pages
    // Frames a kept layer must have gone unused before it gives its room to a new one rather than a new
    // page being made (unused for 120 frames, it goes anyway).
    static constexpr uint64_t kStaleFrames = 30;
    // Frames a layer painted again must keep still before it is read back (emulated GL).
    static constexpr uint64_t kSettleFrames = 30;
    // Opaque tiles a partly clear kept layer needs on screen before they get an unblended draw of their own.
    static constexpr int kSplitTiles = 48;
    // Opaque tiles a kept layer needs on screen before they are copied rather than drawn (emulated GL).
    static constexpr int kCopyTiles = 128;
    // Indices a draw on emulated GL: 14 whole quads, the most textured vertices (85) its vertex store
    // takes at once, so that no quad is cut in two.
    static constexpr int kDrawPiece = 84;
    SDL_Renderer* _renderer;
    bool _cullHidden;
    std::unique_ptr<SdlGlCalls> _gl;  // with cullHidden
    HeldLayers _held;
    std::unordered_map<TextureId, Uploaded> _textures;
    std::unordered_map<uint64_t, Kept> _kept;
    std::vector<Page> _pages;
    SDL_Texture* _queuedTexture = nullptr;
    SDL_BlendMode _queuedBlend = SDL_BLENDMODE_BLEND;
    SDL_BlendMode _keptOver = SDL_BLENDMODE_BLEND;  // how kept layers go over the screen
    bool _keptOverKnown = false;
    std::vector<int> _indexScratch;
    std::vector<int> _pieceIndices;
    struct TileRun {
        int x0, x1, y0, y1;  // tiles, ends excluded
        bool opaque;
    };
    std::vector<TileRun> _runs;  // of the kept layer being drawn
    struct Copy {
        unsigned fbo;              // the page's
        int sx, sy, w, h, dx, dy;  // from the page to the screen, pixels
    };
    std::vector<Copy> _copies;
    std::vector<Kept*> _frameKept;                // per cache of the list being drawn
    std::vector<uint8_t> _fates;                  // BatchFate per batch of the list being drawn
    std::vector<uint32_t> _rectPrefix;            // per batch: indices of the solid rectangles leading it
    std::vector<uint8_t> _covered;                // screen cells, rows top to bottom
    std::vector<std::pair<float, float>> _spans;  // per pixel column: rows filled, for CoverTriangles
    std::vector<int64_t> _items;                  // batch index, or -1 - cache index
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> _coverBefore;  // per kOpaqueRects batch
    int _cellCols = 0, _cellRows = 0, _screenW = 0, _screenH = 0;
    std::vector<uint32_t> _readback;
    std::vector<SDL_Vertex> _geometry;
    std::vector<int> _geometryIndices;
    double _shadedPixels = 0;
    uint64_t _frame = 0;
    uint64_t _cacheRedraws = 0;
    bool _clipKnown = false, _clipOn = false;
    SDL_Rect _clip{};
};

}  // namespace qe
