#pragma once
#include "level/PopupInit.h"

namespace qe {
class SceneObject;
}

// Stands in for the shop popup until the shop arrives: the map's "not enough" paths still show the
// player something instead of nothing.
class PopupComingSoon final : public PopupInit {
public:
    static void Build(qe::SceneObject& root);
};
