/*
 * Copies old unlock flags into the profile one second after start, then sets a stored flag so
 * later starts skip the work.
 */
#include "core/UpdateVersionOld.h"

#include "core/ConnectData.h"
#include "core/UtilsLocal.h"
#include "engine/Store.h"

void UpdateVersionOld::OnStart() {
    if (qe::Store::GetInt(UtilsLocal::UPDATE_HERO_ONCE_TIME) == 0) StartRoutine(Migrate());
}

qe::Routine UpdateVersionOld::Migrate() {
    co_await qe::Wait(1.0f);
    std::array<int, 8> oldUnlocks{};
    for (int n = 1; n <= 8; ++n) oldUnlocks[n - 1] = qe::Store::GetInt(UtilsLocal::Key(UtilsLocal::HERO_UNLOCK, n));
    ConnectData* profile = ConnectData::Instance();
    // With n = 1, an old unlock of hero 2 becomes new hero 7.
    for (size_t n = 0; n < NewHeroId.size(); ++n)
        if (oldUnlocks[n] == 1 && profile) profile->UnlockNewHero(NewHeroId[n]);
    qe::Store::SetInt(UtilsLocal::UPDATE_HERO_ONCE_TIME, 1);
}
