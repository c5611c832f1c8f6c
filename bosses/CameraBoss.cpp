/*
 * Finds the main camera at the start unless one was already set, and gives it the fixed boss size.
 */
#include "bosses/CameraBoss.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/OrthoCamera.h"
#include "kit/CameraController.h"

void CameraBoss::OnStart() {
    if (!Camera) Camera = qe::Ref<qe::SceneObject>(GetWorld().FindTagged("MainCamera"));
    if (!Camera) return;
    if (auto* ortho = Camera->Get<qe::OrthoCamera>()) ortho->halfHeight = kSize;
    if (auto* control = Camera->Get<kit::CameraController>()) {
        // Equal limits leave the zoom no range.
        control->minimumZoom = control->maximumZoom = kSize;
        control->SetZoom(kSize);
    }
}
