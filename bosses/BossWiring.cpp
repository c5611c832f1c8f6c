#include "bosses/BossWiring.h"

#include "bosses/BossHealthBar.h"
#include "core/CustomGameEvent.h"
#include "engine/SceneObject.h"
#include "kit/Health.h"
#include "level/GUIManagerCustom.h"
#include "level/GameManagerCustom.h"

void BossWiring::OnCreate() {
    if (auto* health = Owner().Get<kit::Health>()) health->OnDeath.Add(this, &BossWiring::OnHealthGone);
}

void BossWiring::OnDestroy() {
    if (auto* health = Owner().Get<kit::Health>()) health->OnDeath.Remove(this, &BossWiring::OnHealthGone);
}

void BossWiring::OnEnable() { ShowBar(); }

// The HUD is made after the level's objects, so a boss live from the start finds it only at its start.
void BossWiring::OnStart() { ShowBar(); }

void BossWiring::ShowBar() {
    if (!showBar) return;
    if (auto* health = Owner().Get<kit::Health>())
        if (BossHealthBar* bar = BossHealthBar::For(GetWorld(), bossName)) bar->Show(*health);
}

void BossWiring::OnHealthGone() {
    if (_fired) return;
    _fired = true;
    if (dead) dead();
    // A beaten boss is one of the level's kills, as an enemy is.
    if (GameManagerCustom* game = GameManagerCustom::Instance()) {
        game->monsters += 1;
        if (GUIManagerCustom* gui = GUIManagerCustom::Instance()) gui->UpdateMonster(game->monsters);
    }
    if (announceDeath) CustomGameEvent::Trigger(CustomGameEventTypes::CoinWhenMonsterDead);
}
