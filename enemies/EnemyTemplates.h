#pragma once

// The pooled things enemies leave and throw: dropped coins, projectiles and their bursts.
namespace EnemyTemplates {
constexpr const char* kCoin = "Enemies/Coin";
// A hopping frog (FrogJump) as the frog boss sprays it.
constexpr const char* kFrogJump = "Enemies/FrogJump";
void Register();
}  // namespace EnemyTemplates
