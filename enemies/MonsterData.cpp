#include "enemies/MonsterData.h"

#include <algorithm>

#include <vector>

#include "core/DataManager.h"
#include "core/UtilsLocal.h"
#include "enemies/HealthCustom.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "kit/DamageOnTouch.h"

void MonsterData::OnStart() {
    Level = DataManager::LevelSelect;
    if (qe::Store::GetInt(UtilsLocal::TUT_WELCOME) != 0)
        SetStats();
    else
        Schedule(&MonsterData::SetStats, 0.1f);
}

int MonsterData::HeroDefense() {
    if (!DataManager::HasInstance()) return 0;
    return DataManager::Instance()->HeroDataSave.Defense;
}

// A low HPBase in the first level would leave an enemy at no health at all, which then never takes a hit
// and never dies: an enemy always has at least 1.
int MonsterData::HealthAt(int hpBase, int l, bool isBoss) { return isBoss ? hpBase : std::max(1, hpBase + 5 * l - 5); }

int MonsterData::AttackAt(int attackBase, int l, int defense, bool isBoss) {
    if (isBoss) {
        const int attack = attackBase - defense;
        return attack <= 0 ? 20 : attack;
    }
    const int attack = attackBase + 3 * l - defense - 3;
    return attack <= 0 ? attackBase : attack;
}

void MonsterData::SetStats() {
    const int l = Level == 0 ? 0 : Level - 1;
    Level = l;
    if (auto* health = Owner().Get<HealthCustom>()) {
        const auto hp = static_cast<float>(HealthAt(HPBase, l, IsBoss));
        health->InitialHealth = health->MaximumHealth = hp;
        if (!IsBoss) health->CurrentHealth = hp;
    }
    // The body's touch damage, and the weapon hit boxes and thorns below it.
    _damage = AttackAt(AttackBase, l, HeroDefense(), IsBoss);
    const auto damage = static_cast<float>(_damage);
    std::vector<kit::DamageOnTouch*> touches = Owner().AllBelow<kit::DamageOnTouch>(true);
    for (kit::DamageOnTouch* touch : touches) touch->DamageCaused = damage;
}
