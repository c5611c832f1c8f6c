#pragma once
#include <string>

#include "engine/Component.h"

// The simplest boss: an idle figure whose death plays its fall and ends the fight two seconds later.
class BossBase : public qe::Component {
public:
    bool isDead = false;
    std::string winFX;
    int trackIndex = 1;
    std::string nameAnimDead = "Die";
    std::string nameAnimAttack = "Attack";
    std::string nameAnimIdle = "Idle";

    void OnStart() override;
    void Dead();
    void CallWin();
};
