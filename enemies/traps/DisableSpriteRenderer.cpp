/*
 * Switches off the visuals found on its owner once, at start.
 */
#include "enemies/traps/DisableSpriteRenderer.h"

#include "engine/SceneObject.h"
#include "engine/render/WorldVisual.h"

void DisableSpriteRenderer::OnStart() {
    for (auto* visual : Owner().All<qe::WorldVisual>()) visual->SetEnabled(false);
}
