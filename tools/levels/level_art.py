#!/usr/bin/env python3
"""Art helpers for level scripts: water in pits and ponds, and the theme gallery maps.

Import beside make_levels:
    sys.path.insert(0, HERE)
    from make_levels import Level, GRASS, DIRT
    from level_art import water_pit, pond, THEMES, DECOR_KINDS

Every function takes a make_levels.Level and adds tiles and objects to it (world units, y up). Run this
file to write the theme gallery maps, tests/levels/theme_<name>.tmj (scenes "Theme Meadow" ...).
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_levels  # noqa: E402
from make_levels import DIRT, GRASS, STONE, WOOD  # noqa: E402

# The map property `theme` takes one of these; each has its own backdrop, ground colours and water.
THEMES = ["Meadow", "Forest", "Dusk", "Cave", "River", "Treetops", "Night", "Woods"]
# Decor kinds (Level.decor(kind, x, y, ...)). All stand on their foot except Vine, which hangs from it.
DECOR_KINDS = ["Tree", "Bush", "Rock", "Flower", "Fence", "Sign", "Mushroom", "Grass",
               "Lantern", "Reeds", "Crystal", "Stalagmite", "Vine", "Log"]


def water(L, x0, x1, y0, y1):
    """Water filling x0..x1, y0..y1: drawn in front of the hero, it does nothing by itself."""
    return L.obj("Water", x0, y0, x1 - x0, y1 - y0)


def water_pit(L, x0, x1, revert, surface=2.6, damage=20.0, floor=1):
    """A pit x0..x1 (a gap the script leaves in the ground) with water at its bottom: a dirt floor up to
    `floor`, water up to `surface` and, under the surface, a DeadLine that takes `damage` and puts the
    hero back at `revert` (x, y), which should stand on the ground before the pit. The camera stops 1.5
    above the map's bottom, so keep `surface` at 2.2 or more for the water to show."""
    L.fill(x0, x1, 0, floor, DIRT)
    water(L, x0, x1, floor, surface)
    point = L.obj("Spawn", revert[0], revert[1], point=True)
    L.objects[-1]["type"] = ""
    L.objects[-1]["name"] = "Revert"
    # Just under the lowest row the camera shows: the hero is seen to splash in before the line catches him.
    L.obj("DeadLine", x0, floor, x1 - x0, 0.5, props=[
        {"name": "pointRevert", "type": "object", "value": point},
        {"name": "damage", "type": "float", "value": float(damage)}])
    return point


def pond(L, x0, x1, surface, depth=1.0):
    """A shallow pool sunk into flat ground whose top is `surface`: the ground under it is cut down by
    `depth`, refilled with water; the hero wades through it."""
    for y in range(int(surface - depth), int(surface)):
        for x in range(x0, x1):
            L.cells[y][x] = 0
    return water(L, x0, x1, surface - depth, surface - 0.15)


# What each gallery map scatters: suited to its place. (kind, x, scale); the first screen spans x 0..21.
GALLERY_DECOR = {
    "Meadow": [("Tree", 1.6, 1.1), ("Flower", 3.6, 1), ("Bush", 7.6, 1), ("Grass", 16.2, 1), ("Fence", 22.8, 1),
               ("Flower", 26, 1), ("Tree", 31, 1.1)],
    "Forest": [("Tree", 1.6, 1.2), ("Mushroom", 3.6, 1), ("Bush", 7.6, 1), ("Log", 16.8, 0.8), ("Mushroom", 22.6, 1),
               ("Rock", 26, 1), ("Tree", 31, 1.1)],
    "Woods": [("Tree", 1.6, 1.3), ("Mushroom", 3.6, 1), ("Mushroom", 4.2, 0.7), ("Log", 16.8, 0.8),
              ("Bush", 22.6, 1), ("Mushroom", 26, 1), ("Tree", 31, 1.2)],
    "Dusk": [("Tree", 1.6, 1.1), ("Flower", 3.6, 1), ("Lantern", 7.6, 1), ("Fence", 17.6, 1), ("Flower", 22.6, 1),
             ("Lantern", 26, 1), ("Tree", 31, 1.1)],
    "Cave": [("Stalagmite", 1.6, 1.2), ("Crystal", 3.4, 1), ("Lantern", 7.6, 1), ("Mushroom", 16.3, 1),
             ("Crystal", 22.6, 0.8), ("Stalagmite", 26, 0.8), ("Rock", 31, 1)],
    "River": [("Tree", 1.6, 1.1), ("Flower", 3.6, 1), ("Reeds", 8.4, 1), ("Reeds", 15.5, 1.1), ("Log", 22.4, 0.8),
              ("Flower", 26, 1), ("Reeds", 31, 0.9)],
    "Treetops": [("Lantern", 1.6, 1), ("Bush", 3.6, 0.8), ("Flower", 7.6, 1), ("Bush", 16.4, 0.8),
                 ("Lantern", 22.8, 1), ("Flower", 26, 1), ("Log", 31, 0.8)],
    "Night": [("Tree", 1.6, 1.1), ("Mushroom", 3.6, 1), ("Lantern", 7.6, 1), ("Grass", 16.2, 1), ("Fence", 22.8, 1),
              ("Mushroom", 26, 1), ("Tree", 31, 1.1)],
}


def theme_gallery(theme):
    """The same short stretch in every theme, all of it on the first screen: ground, a water pit, a
    plank with a vine under it, a stone block, decorations; more ground to scroll along after it."""
    L = make_levels.Level(60, 16, theme)
    top = 4
    L.ground(0, 9, top)
    L.ground(15, 60, top)
    L.ground(25, 27, top + 1, STONE)
    L.plank(18, 22, top + 3, WOOD)
    water_pit(L, 9, 15, (7, top))
    L.spawn(5, top)
    L.coins(9.8, top + 2.2, 5, 1.1, 0)
    L.coins(18.5, top + 4, 4, 1.0, 0)
    for kind, x, scale in GALLERY_DECOR[theme]:
        L.decor(kind, x, top + 1 if 25 <= x < 27 else top, scale)
    L.decor("Vine", 21.2, top + 2.6, 0.7)
    L.star(20, top + 5.6)
    L.victory(55, top)
    return L


def write_theme_galleries():
    out = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "levels"))
    saved = make_levels.OUT
    make_levels.OUT = out
    for theme in THEMES:
        name = "theme_%s.tmj" % theme.lower()
        theme_gallery(theme).write(name, theme)
        path = os.path.join(out, name)
        with open(path) as f:
            data = json.load(f)
        data["tilesets"] = [{"firstgid": 1, "source": "../../assets/levels/terrain.tsj"}]
        with open(path, "w") as f:
            json.dump(data, f, indent=1)
    make_levels.OUT = saved


if __name__ == "__main__":
    write_theme_galleries()
