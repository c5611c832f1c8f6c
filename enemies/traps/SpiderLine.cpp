/*
 * Keeps the position at creation as the thread's fixed end and draws from it to the current
 * position.
 */
#include "enemies/traps/SpiderLine.h"

#include "engine/SceneObject.h"
#include "engine/render/DrawList.h"

void SpiderLine::OnCreate() { _start = GetTransform().Position().XY(); }

void SpiderLine::Draw(const qe::WorldDrawContext& context) {
    context.list.Line(_start, GetTransform().Position().XY(), 0.04f, color);
}
