#include "core/GameContent.h"

#include "bosses/BossLevelObjects.h"
#include "enemies/EnemyBuilders.h"
#include "enemies/traps/TrapBuilders.h"
#include "level/LevelObjectBuilders.h"
#include "player/PlayerObjectBuilders.h"

void GameContent::Register() {
    // Explicit calls rather than self-registering statics: the linker drops an object file of a static
    // library that nothing refers to, and its registration with it.
    LevelObjectBuilders::Register();
    PlayerObjectBuilders::Register();
    EnemyBuilders::Register();
    TrapBuilders::Register();
    BossLevelObjects::Register();
}
