#include "bosses/CameraLockWave.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "kit/CameraController.h"
#include "kit/LevelManager.h"

float CameraLockWave::LockHalfWidth(float screenWidthPixels) { return screenWidthPixels == 1920 ? 14.0f : 16.0f; }

void CameraLockWave::OnStart() {
    if (!cameraControl) cameraControl = qe::Ref<kit::CameraController>(GetWorld().FindFirst<kit::CameraController>());
}

float CameraLockWave::ScreenWidth() const {
    if (screenWidth) return *screenWidth;
    auto* render = GetWorld().GetSystem<qe::RenderSystem>();
    return render ? render->Viewport().x : 1920;
}

float CameraLockWave::CameraX() const { return cameraControl ? cameraControl->GetTransform().Position().x : 0; }

void CameraLockWave::SetLockCamera() { Apply({CameraX(), 0}, {LockHalfWidth(ScreenWidth()), 20.8f}); }

void CameraLockWave::SetNormalCamera() { Apply({CameraX(), 0}, {500, 200}); }

void CameraLockWave::SetCameraBoss() { Apply({131, 0}, {15, 20.8f}); }

// The level bounds are the one record: the camera clamps to them and the hero's bounds keeper reads them.
// Only the horizontal window changes: a map's y starts at its bottom edge, so a window reaching below 0 would
// show what lies under the ground, and the map's own floor and ceiling stay.
void CameraLockWave::Apply(qe::Vec2 center, qe::Vec2 extents) {
    kit::LevelManager* level = kit::LevelManager::Instance();
    if (!level) return;
    const kit::LevelBounds before = level->Bounds;
    level->Bounds = kit::LevelBounds{{center.x - extents.x, before.min.y}, {center.x + extents.x, before.max.y}};
    if (cameraControl) cameraControl->GetLevelBounds();
}
