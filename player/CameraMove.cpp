/*
 * Shifts the object from its start position by the first pointer's distance from the screen
 * centre, at 0.01 units per pixel: on a 1920 wide view, a pointer at x 1160 moves it 2 units
 * right. Without a pointer it stays where it was.
 */
#include "player/CameraMove.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/InputQuery.h"
#include "engine/render/RenderSystem.h"

void CameraMove::OnUpdate() {
    qe::InputQuery* input = qe::InputQuery::Find(GetWorld());
    if (!input || input->Pointers().empty()) return;
    qe::Vec2 screen{1920, 1080};
    if (auto* render = GetWorld().GetSystem<qe::RenderSystem>()) screen = render->Viewport();
    const qe::Vec2 pointer = input->Pointers().front().position;
    // Halves in whole pixels; the pointer's y grows downward on screen, the world's upward.
    const float cx = static_cast<float>(static_cast<int>(screen.x) / 2);
    const float cy = static_cast<float>(static_cast<int>(screen.y) / 2);
    GetTransform().SetPosition(startPos + qe::Vec3{pointer.x - cx, cy - pointer.y, 0} * 0.01f);
}
