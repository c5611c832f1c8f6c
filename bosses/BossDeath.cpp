/*
 * Runs the death steps in order: touch damage off, body stopped, fall started, then the arena
 * announcement.
 */
#include "bosses/BossDeath.h"

#include "bosses/BossKit.h"
#include "bosses/BossWin.h"

bool BossDeath::Fall(qe::SceneObject& boss, int track, std::string_view animation, bool colliderOff) {
    BossKit::DisarmTouch(boss);
    BossKit::StopBody(boss, colliderOff);
    BossKit::PlayDeath(boss, animation, track, 0.4f);
    return !BossWin::AnnounceArenaDeath();
}
