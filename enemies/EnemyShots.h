#pragma once
#include <string_view>

#include "engine/Math.h"

namespace qe {
class SceneObject;
}

// Fires an enemy projectile from the "Bullet" pool; it carries its shooter's scaled touch damage.
namespace EnemyShots {
qe::SceneObject* Fire(qe::SceneObject& shooter, std::string_view bullet, qe::Vec3 from, qe::Vec2 velocity,
                      float rotationDegrees = 0);
}
