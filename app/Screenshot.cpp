/*
 * Runs the world for a number of frames, draws the result offscreen and saves it as a PNG. A bad
 * size gives exit code 2, a failed target or save gives 1. options.screenshot must be set, as it
 * is dereferenced unchecked.
 */
#include "app/Screenshot.h"

#include <iostream>

#include "app/AppOptions.h"
#include "app/ScreenSize.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

int RunScreenshot(const AppOptions& options, qe::World& world) {
    const auto size = ParseScreenSize(options.size.value_or("1920x1080"));
    if (!size) {
        std::cerr << "quorrel: --size wants WIDTHxHEIGHT, e.g. 1920x1080\n";
        return 2;
    }
    qe::OffscreenTarget target(size->width, size->height);
    if (!target.Valid()) return 1;
    auto& graphics = qe::RenderSystem::Of(world);
    // Set before the ticks, so the frames already run at the picture's size.
    graphics.SetViewport(target.Size());
    const int frames = options.frames.value_or(1);
    // With 0 frames the world is drawn without a tick.
    for (int i = 0; i < frames && !world.QuitRequested(); ++i) world.Tick();
    qe::DrawList list;
    graphics.BuildFrame(world, list);
    target.Draw(list, graphics.Textures(), graphics.FrameClearColor(world));
    if (!target.SavePng(*options.screenshot)) return 1;
    std::cout << "wrote " << options.screenshot->string() << " (" << size->width << "x" << size->height << ")\n";
    return 0;
}
