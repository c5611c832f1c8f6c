#include "enemies/RandomBullet.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "modes/MenuPVPManager.h"

void RandomBullet::OnStart() { ScheduleRepeating(&RandomBullet::Relocate, 3, 3); }

// In the arena the knife is switched off between rounds; it starts over each time it comes back.
void RandomBullet::OnEnable() {
    if (MenuPVPManager::PVPMode == PlayMode::PVP && !IsScheduled(&RandomBullet::Relocate))
        ScheduleRepeating(&RandomBullet::Relocate, 3, 3);
}

void RandomBullet::Relocate() {
    for (auto& k : listKnife)
        if (qe::SceneObject* o = k.Get()) o->SetLive(true);
    qe::SceneObject* moved = knife.Get();
    if (!moved || listPostPickKnife.empty()) return;
    const int i = qe::Random::Range(0, static_cast<int>(listPostPickKnife.size()));
    moved->GetTransform().SetPosition(listPostPickKnife[static_cast<size_t>(i)]);
}
