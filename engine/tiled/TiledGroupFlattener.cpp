/*
 * Walks the layer tree depth first and moves every non-group layer into one list, keeping the
 * order.
 */
#include "engine/tiled/TiledGroupFlattener.h"

#include "engine/tiled/TiledProperty.h"

namespace qe {

std::vector<TiledLayer> TiledGroupFlattener::Flatten(std::vector<TiledLayer> layers) {
    std::vector<TiledLayer> out;
    out.reserve(layers.size());
    for (TiledLayer& layer : layers) Append(out, std::move(layer), nullptr);
    return out;
}

void TiledGroupFlattener::Append(std::vector<TiledLayer>& out, TiledLayer layer, const TiledLayer* group) {
    // The group was itself merged with its parent before this call, so nesting accumulates: C
    // inside B inside A becomes "A/B/C", and group opacities of 0.5 each leave it at 0.25.
    if (group) {
        layer.name = group->name + "/" + layer.name;
        layer.offset += group->offset;
        layer.opacity *= group->opacity;
        layer.visible = layer.visible && group->visible;
        for (const TiledProperty& property : group->properties.All())
            if (!layer.properties.Has(property.name)) layer.properties.Set(property);
    }
    if (layer.kind != TiledLayerKind::Group) {
        out.push_back(std::move(layer));
        return;
    }
    std::vector<TiledLayer> children = std::move(layer.layers);
    for (TiledLayer& child : children) Append(out, std::move(child), &layer);
}

}  // namespace qe
