#pragma once
#include "engine/Component.h"

// Hides the marker an author sees in the editor (a zone, a trigger) once the level runs.
class DisableSpriteRenderer final : public qe::Component {
public:
    void OnStart() override;
};
