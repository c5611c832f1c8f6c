#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/WorldSystem.h"
#include "engine/render/FontCache.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureBank.h"

namespace qe {

class DrawList;
class World;

// The world's graphics: textures, the sprite atlas, fonts, the viewport size, and the frame
// builder that turns cameras, world visuals and screen overlays into one DrawList.
class RenderSystem final : public WorldSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    // The world's render system, added on first use.
    static RenderSystem& Of(World& world);

    TextureBank& Textures() { return _textures; }
    SpriteAtlas& Sprites() { return _sprites; }
    FontCache& Fonts() { return *_fonts; }
    // A white disc with a soft rim, made on first use: small round things (particles) are drawn as one
    // textured quad each rather than as a fan of triangles.
    TextureId DotTexture();

    // Size of the drawable area in pixels; the window loop sets it on every resize (HiDPI pixels).
    // Headless runs keep the default of 1920x1080 unless told otherwise.
    Vec2 Viewport() const { return _viewport; }
    void SetViewport(Vec2 pixels) { _viewport = pixels; }

    // Clears to the first camera's background (or clearColor without one), draws the world visuals
    // of every camera and then every screen overlay.
    void BuildFrame(World& world, DrawList& out);
    Color clearColor = Color::FromBytes(20, 22, 30);
    Color FrameClearColor(World& world) const;

private:
    void DrawWorld(World& world, DrawList& out);
    void DrawOverlays(World& world, DrawList& out);

    TextureBank _textures;
    SpriteAtlas _sprites{_textures};
    std::unique_ptr<FontCache> _fonts;
    Vec2 _viewport{1920, 1080};
    TextureId _dot = kNoTexture;
};

}  // namespace qe
