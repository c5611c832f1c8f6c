#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Math.h"
#include "engine/render/SoftwareBackend.h"

namespace qe {

class DrawList;
class TextureBank;

// A software-rendered image of the screen: no display, no X server. Screenshots and tests draw here.
class OffscreenTarget final {
public:
    OffscreenTarget(int width, int height);

    bool Valid() const { return _width > 0 && _height > 0; }
    void Draw(const DrawList& list, const TextureBank& textures, Color clear);
    SoftwareBackend& Backend() { return _backend; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    int _width = 0, _height = 0;
    std::vector<uint32_t> _pixels;  // 0xAARRGGBB
    SoftwareBackend _backend;
};

}  // namespace qe
