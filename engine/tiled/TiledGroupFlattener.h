#pragma once
#include <vector>

#include "engine/tiled/TiledLayer.h"

namespace qe {

// Replaces group layers by their children, in drawing order, for code that wants one flat list of layers.
// A child is named "Group/Child"; it adds the group's offset, multiplies its opacity, is hidden when the
// group is, and inherits the group's properties it does not set itself.
class TiledGroupFlattener final {
public:
    static std::vector<TiledLayer> Flatten(std::vector<TiledLayer> layers);

private:
    static void Append(std::vector<TiledLayer>& out, TiledLayer layer, const TiledLayer* group);
};

}  // namespace qe
