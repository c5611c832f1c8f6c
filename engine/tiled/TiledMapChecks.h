#pragma once
#include <vector>

#include "engine/tiled/TiledRequirement.h"

namespace qe {

class TiledParseContext;
struct TiledMap;

// Rules that need the whole map: unique object ids, object properties that point at real objects, and the
// objects the caller requires. Throws TiledError through the context.
class TiledMapChecks final {
public:
    static void Run(const TiledMap& map, TiledParseContext& context, const std::vector<TiledRequirement>& required);

private:
    static void CheckIds(const TiledMap& map, TiledParseContext& context);
    static void CheckRequirement(const TiledMap& map, TiledParseContext& context, const TiledRequirement& rule);
};

}  // namespace qe
