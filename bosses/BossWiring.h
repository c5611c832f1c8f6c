#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

// Level wiring of a boss: its health reaching zero calls its Dead() exactly once and counts one kill for
// the level, and while the boss is in
// the scene the HUD shows its health bar (unless the fight's introduction shows it itself).
class BossWiring final : public qe::Component {
public:
    std::function<void()> dead;
    std::string bossName = "BOSS";
    bool showBar = true;
    // An enemy's death is announced as CoinWhenMonsterDead; the boss's death is one as well.
    bool announceDeath = true;

    bool Fired() const { return _fired; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnHealthGone();
    void ShowBar();
    bool _fired = false;
};
