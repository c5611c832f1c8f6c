/*
 * Gives each level theme its ground colours. TerrainPaletteOf starts from the complete meadow
 * palette and overwrites just the entries in which a theme differs, so whatever a case leaves out
 * keeps the meadow's colour. A theme without a case would come out as plain meadow.
 */
#include "level/TerrainPalette.h"

namespace {
// Values must stay within 0 to 255: the casts wrap without warning, so 256 would become 0.
qe::Color Rgb(int r, int g, int b) {
    return qe::Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// The meadow's ground, which the others vary.
TerrainPalette Meadow() {
    // Filled by position, so the order must follow the fields of TerrainPalette: three earth
    // colours, three grass, two stone, two wood. The grain flag is left out and keeps its default
    // of false.
    return {Rgb(196, 128, 78), Rgb(140, 84, 52),   Rgb(120, 70, 44),  Rgb(118, 214, 84), Rgb(170, 238, 110),
            Rgb(60, 150, 62),  Rgb(150, 160, 182), Rgb(98, 106, 132), Rgb(206, 142, 80), Rgb(132, 84, 44)};
}
}  // namespace

TerrainPalette TerrainPaletteOf(LevelTheme theme) {
    TerrainPalette p = Meadow();
    switch (theme) {
        case LevelTheme::Meadow:
        case LevelTheme::River:
            break;
        case LevelTheme::Forest:
            p.grass = Rgb(96, 196, 84);
            p.grassLight = Rgb(150, 226, 104);
            p.grassDark = Rgb(46, 130, 64);
            p.dirtTop = Rgb(178, 116, 74);
            p.dirtBottom = Rgb(120, 74, 50);
            break;
        case LevelTheme::Woods:
            p.grass = Rgb(74, 170, 86);
            p.grassLight = Rgb(128, 206, 104);
            p.grassDark = Rgb(36, 108, 66);
            p.dirtTop = Rgb(150, 98, 70);
            p.dirtBottom = Rgb(96, 60, 48);
            // The meadow's pebble (120, 70, 44) would be lighter than this theme's deep earth (96,
            // 60, 48), so it is darkened along with the ground.
            p.pebble = Rgb(84, 52, 40);
            break;
        case LevelTheme::Dusk:
            p.grass = Rgb(120, 196, 92);
            p.grassLight = Rgb(224, 226, 120);
            p.grassDark = Rgb(66, 130, 74);
            p.dirtTop = Rgb(190, 116, 84);
            p.dirtBottom = Rgb(126, 72, 64);
            p.stone = Rgb(164, 150, 184);
            p.stoneDark = Rgb(104, 92, 130);
            break;
        // This case and Night replace all ten colours, so a change to Meadow does not reach them.
        case LevelTheme::Cave:
            // Cave stone: warm grey rock under a cap of teal moss, cool blue stone blocks.
            p.dirtTop = Rgb(150, 120, 116);
            p.dirtBottom = Rgb(92, 72, 80);
            p.pebble = Rgb(112, 86, 92);
            p.grass = Rgb(92, 178, 150);
            p.grassLight = Rgb(150, 222, 186);
            p.grassDark = Rgb(50, 122, 112);
            p.stone = Rgb(136, 150, 178);
            p.stoneDark = Rgb(82, 92, 124);
            p.wood = Rgb(190, 136, 86);
            p.woodDark = Rgb(112, 74, 46);
            break;
        case LevelTheme::Treetops:
            // Bark: the ground is a branch's wood, topped with leaves; planks are bark-brown boughs.
            p.dirtTop = Rgb(170, 112, 70);
            p.dirtBottom = Rgb(116, 72, 46);
            p.pebble = Rgb(128, 80, 50);
            p.grass = Rgb(110, 206, 96);
            p.grassLight = Rgb(176, 236, 120);
            p.grassDark = Rgb(56, 146, 72);
            p.wood = Rgb(176, 116, 70);
            p.woodDark = Rgb(104, 64, 40);
            // Changes shapes as well as colours: TerrainVisual then draws grain and knots on the
            // earth in place of pebbles, and on wooden platforms too.
            p.grain = true;
            break;
        case LevelTheme::Night:
            // Night: mossy blue-green grass over cool earth, lit by the moon.
            p.dirtTop = Rgb(132, 100, 116);
            p.dirtBottom = Rgb(76, 62, 92);
            p.pebble = Rgb(96, 74, 100);
            p.grass = Rgb(70, 170, 136);
            p.grassLight = Rgb(150, 222, 200);
            p.grassDark = Rgb(36, 110, 104);
            p.stone = Rgb(120, 134, 176);
            p.stoneDark = Rgb(72, 82, 126);
            p.wood = Rgb(170, 124, 96);
            p.woodDark = Rgb(98, 68, 66);
            break;
    }
    return p;
}
