#pragma once

// The shop's item kinds that the level consumables popup sells; the numbers are the shop's own.
enum class TypeShopItem {
    Potion = 2,
    Shield = 3,
    Margnet = 5,
};
