/*
 * Turns a world into one DrawList: the visuals seen by each running camera first, then the screen
 * overlays on top. Cameras, visuals and overlays are looked up again for every frame, so no
 * pointer to them outlives a build. FrameClearColor uses the same camera order as the drawing, so
 * the background comes from the camera drawn first.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OrthoCamera.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/WorldVisual.h"

namespace qe {
namespace {

std::vector<OrthoCamera*> SortedCameras(World& world) {
    auto cameras = world.FindAll<OrthoCamera>();
    std::erase_if(cameras, [](OrthoCamera* c) { return !c->Runs(); });
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace

// The font cache takes _textures, which is declared before it and so is already constructed here.
RenderSystem::RenderSystem() : _fonts(std::make_unique<FontCache>(_textures)) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<RenderSystem>()) return *existing;
    return world.AddSystem<RenderSystem>();
}

Color RenderSystem::FrameClearColor(World& world) const {
    const auto cameras = SortedCameras(world);
    return cameras.empty() ? clearColor : cameras.front()->background;
}

void RenderSystem::BuildFrame(World& world, DrawList& out) {
    out.Clear();
    DrawWorld(world, out);
    DrawOverlays(world, out);
}

// Without a running camera no visual is drawn, but BuildFrame still goes on to the overlays.
void RenderSystem::DrawWorld(World& world, DrawList& out) {
    const auto cameras = SortedCameras(world);
    if (cameras.empty()) return;
    struct Item {
        WorldVisual* visual;
        float z;
    };
    // Gathered and sorted once, since the order is the same for every camera.
    std::vector<Item> items;
    for (WorldVisual* v : world.FindAll<WorldVisual>())
        if (v->Runs()) items.push_back({v, v->GetTransform().Position().z});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.visual->drawLayer != b.visual->drawLayer) return a.visual->drawLayer < b.visual->drawLayer;
        if (a.visual->drawOrder != b.visual->drawOrder) return a.visual->drawOrder < b.visual->drawOrder;
        return a.z > b.z;  // farther first
    });
    for (OrthoCamera* camera : cameras) {
        const float ppu = camera->PixelsPerUnit(_viewport);
        const Vec2 eye = camera->GetTransform().Position().XY();
        // Puts the eye at the viewport's centre and turns y downwards. With ppu 100, eye (2, 1)
        // and 1920x1080 the offsets are 760 and 640, so the eye lands on 960, 540.
        const Affine2D toPixels{ppu, 0, 0, -ppu, _viewport.x * 0.5f - eye.x * ppu, _viewport.y * 0.5f + eye.y * ppu};
        WorldDrawContext context{out, *this, toPixels, ppu, camera->VisibleWorld(_viewport)};
        out.PushTransform(toPixels);
        for (const Item& item : items)
            if (camera->cullingMask & (1u << item.visual->Owner().Layer())) item.visual->Draw(context);
        out.PopTransform();
    }
}

void RenderSystem::DrawOverlays(World& world, DrawList& out) {
    auto overlays = world.FindAll<ScreenOverlay>();
    std::erase_if(overlays, [](ScreenOverlay* o) {
        // An overlay that is not a Component has no Runs() to ask and is kept.
        auto* c = dynamic_cast<Component*>(o);
        return c && !c->Runs();
    });
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](auto* a, auto* b) { return a->OverlayOrder() < b->OverlayOrder(); });
    ScreenDrawContext context{out, *this, _viewport};
    for (ScreenOverlay* o : overlays) o->DrawOverlay(context);
}

}  // namespace qe
