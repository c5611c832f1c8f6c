/*
 * Answers questions about the touched side through `other`, which has to be set before any call.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace qe {

SceneObject& Collision::OtherObject() const { return other->Owner(); }
Body* Collision::OtherBody() const { return other->AttachedBody(); }
bool Collision::WithTiles() const { return other->IsTiles(); }

}  // namespace qe
