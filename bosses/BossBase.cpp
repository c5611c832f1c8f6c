/*
 * Loops the idle animation until Dead, which runs once: it disarms and stops the figure, plays the
 * fall and, outside the arena, leads to CallWin.
 */
#include "bosses/BossBase.h"

#include "bosses/BossKit.h"
#include "bosses/BossWin.h"
#include "engine/SceneObject.h"
#include "engine/anim/SkeletonView.h"
#include "kit/KitAudio.h"

void BossBase::OnStart() { BossKit::Play(Owner(), nameAnimIdle, true); }

void BossBase::Dead() {
    if (isDead) return;
    isDead = true;
    BossKit::DisarmTouch(Owner());
    BossKit::StopBody(Owner());
    if (qe::SkeletonView* view = BossKit::View(Owner())) {
        view->timeScale = 1;
        view->Play(nameAnimDead, false, trackIndex);
        view->RefreshPose();
    }
    // An announced arena death ends here; otherwise the win follows by timer.
    if (BossWin::AnnounceArenaDeath()) return;
    Schedule(&BossBase::CallWin, 2.0f);
}

void BossBase::CallWin() {
    kit::KitAudio::Play(winFX, GetTransform().Position());
    BossWin::RaiseLevelEnd();
}
