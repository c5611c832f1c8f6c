/*
 * Answers two questions about a project type by plain linear search: whether a class may serve
 * objects and which index an enum name has.
 */
#include "engine/tiled/TiledPropertyType.h"

#include <algorithm>

namespace qe {

bool TiledPropertyType::UsableAsObject() const {
    return kind == TiledTypeKind::Class &&
           (useAs.empty() || std::find(useAs.begin(), useAs.end(), "object") != useAs.end());
}

int TiledPropertyType::IndexOf(std::string_view value) const {
    auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

}  // namespace qe
