#pragma once
#include <string_view>

namespace qe {
class SceneObject;
class SkeletonView;
}  // namespace qe

// The skeleton an enemy is drawn with (on its "Model" child), and playing animations on it by name.
namespace EnemyModel {
qe::SkeletonView* ViewOf(qe::SceneObject& enemy);
void Play(qe::SceneObject& enemy, std::string_view animation, bool loop = true, int track = 0);
// A short "Hit" over whatever plays, unless the enemy is dying.
void PlayHit(qe::SceneObject& enemy);
// The death pose stays once the animation has ended.
void PlayDeath(qe::SceneObject& enemy, std::string_view animation = "Death");
}  // namespace EnemyModel
