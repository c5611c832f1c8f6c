#pragma once
#include <cstdint>
#include <string_view>

// What a terrain cell looks like. Solid ones: grass-topped earth, stone, bare earth; one-way ones: planks
// and stone ledges.
enum class TerrainMaterial : uint8_t { None = 0, Grass = 1, Stone = 2, Dirt = 3, Wood = 4, Ledge = 5 };

inline bool IsOneWayMaterial(TerrainMaterial m) { return m == TerrainMaterial::Wood || m == TerrainMaterial::Ledge; }

inline TerrainMaterial MaterialNamed(std::string_view name) {
    if (name == "grass") return TerrainMaterial::Grass;
    if (name == "stone") return TerrainMaterial::Stone;
    if (name == "dirt") return TerrainMaterial::Dirt;
    if (name == "wood") return TerrainMaterial::Wood;
    if (name == "ledge") return TerrainMaterial::Ledge;
    return TerrainMaterial::None;
}
