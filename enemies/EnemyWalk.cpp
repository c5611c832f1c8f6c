/*
 * Takes the run ability off player input at the start, then pushes it left on every update.
 */
#include "enemies/EnemyWalk.h"

#include "engine/SceneObject.h"
#include "kit/RunAbility.h"

void EnemyWalk::OnStart() {
    _run = Owner().Get<kit::RunAbility>();
    if (!_run) return;
    _run->readInput = false;
    _run->walkSpeed = walkSpeed;
}

void EnemyWalk::OnUpdate() {
    if (_run) _run->SetHorizontalMove(-1);
}
