#include "app/FramePresenter.h"

#include <filesystem>

#include "app/GpuPresenter.h"
#include "app/SurfacePresenter.h"

namespace {

// Probing GL starts the CPU's GL emulation where there is no GPU (tens of megabytes and many
// milliseconds for nothing); on Linux a machine without a render node has no GPU to find.
bool MayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

}  // namespace

std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "gpu") return RendererChoice::Gpu;
    if (text == "cpu") return RendererChoice::Cpu;
    return std::nullopt;
}

std::unique_ptr<FramePresenter> FramePresenter::Create(SDL_Window* window, RendererChoice choice) {
    if (choice == RendererChoice::Gpu)
        if (auto gpu = GpuPresenter::Create(window, /*allowEmulated=*/true)) return gpu;
    if (choice == RendererChoice::Auto && MayHaveGpu())
        if (auto gpu = GpuPresenter::Create(window, /*allowEmulated=*/false)) return gpu;
    return SurfacePresenter::Create(window);
}
