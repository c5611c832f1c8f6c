/*
 * Starts one endless ping-pong tween on local y; `valueY` is the height to reach, not an offset.
 */
#include "enemies/traps/MovingLoop.h"

#include "engine/SceneObject.h"
#include "engine/Tweens.h"

void MovingLoop::OnStart() { qe::Tweens::MoveLocalY(Owner(), valueY, 0.7f).Loop(-1, qe::LoopMode::PingPong); }
