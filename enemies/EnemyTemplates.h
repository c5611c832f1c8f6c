#pragma once

// The pooled things enemies leave and throw: dropped coins, projectiles and their bursts.
namespace EnemyTemplates {
constexpr const char* kCoin = "Enemies/Coin";
void Register();
}  // namespace EnemyTemplates
