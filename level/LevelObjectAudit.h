#pragma once
#include <string>
#include <vector>

namespace qe {
class TiledProjectTypes;
}
struct LevelObjectClass;

// Compares the object classes of the Tiled project file with the registered level object classes: every
// class on both sides, the same property names and kinds, the same enum values, and for a property that
// lands in a component field the same default as the field. One line per disagreement; none when they agree.
std::vector<std::string> AuditLevelObjectClasses(const qe::TiledProjectTypes& project,
                                                 const std::vector<const LevelObjectClass*>& classes);
