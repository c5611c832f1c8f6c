/*
 * Finds the skeleton view below an enemy and starts animations on it by name, doing nothing where
 * there is no view. Ordinary animations go to track 0 unless the caller picks another, death to
 * track 1 and hits to track 2.
 */
#include "enemies/EnemyModel.h"

#include "engine/SceneObject.h"
#include "engine/anim/SkeletonView.h"

namespace EnemyModel {

qe::SkeletonView* ViewOf(qe::SceneObject& enemy) { return enemy.FindBelow<qe::SkeletonView>(); }

void Play(qe::SceneObject& enemy, std::string_view animation, bool loop, int track) {
    qe::SkeletonView* view = ViewOf(enemy);
    if (!view) return;
    const qe::AnimationState* state = view->State();
    // Restarting the same looped animation every look would make it stutter.
    if (state && loop) {
        const auto* current = state->GetTrack(track);
        // Only a loop still running under the same name is left alone; a one-shot starts again on
        // each call.
        if (current && current->playing && current->loop && current->animation && current->animation->name == animation)
            return;
    }
    view->Play(animation, loop, track);
}

void PlayHit(qe::SceneObject& enemy) {
    if (qe::SkeletonView* view = ViewOf(enemy)) view->Play("Hit", false, 2);
}

void PlayDeath(qe::SceneObject& enemy, std::string_view animation) {
    qe::SkeletonView* view = ViewOf(enemy);
    if (!view) return;
    // Emptied first, so neither the ordinary animation nor a hit plays on beside the death.
    view->ClearTrack(0);
    view->ClearTrack(2);
    view->Play(animation, false, 1);
}

}  // namespace EnemyModel
