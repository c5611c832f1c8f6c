#pragma once

// How a melee walker strikes: with its hit box, or by shooting.
enum class TypeMonster { MonsterAttack = 0, MonsterBullet = 1 };
