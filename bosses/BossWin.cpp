/*
 * Ends a boss fight through events, with BossKit::InArena deciding whether a death is announced at
 * once as BossPVPDead.
 */
#include "bosses/BossWin.h"

#include "bosses/BossKit.h"
#include "core/CustomGameEvent.h"
#include "kit/EngineEvent.h"

void BossWin::RaiseLevelEnd() { kit::EngineEvent::Trigger(kit::EngineEventType::LevelEnd); }

bool BossWin::AnnounceArenaDeath() {
    if (!BossKit::InArena()) return false;
    CustomGameEvent::Trigger(CustomGameEventTypes::BossPVPDead);
    return true;
}
