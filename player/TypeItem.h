#pragma once

// What a coin pickup gives: gold, or one throwing knife.
enum class TypeItem { Coin = 0, Bullet = 1 };
