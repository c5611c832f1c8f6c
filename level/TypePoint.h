#pragma once

// A victory point ends the level won; a dead point ends it lost.
enum class TypePoint { Victory = 0, Dead = 1 };
