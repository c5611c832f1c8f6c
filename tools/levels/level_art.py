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


# What each gallery map scatters: suited to its place.
GALLERY_DECOR = {
    "Meadow": [("Tree", 3, 1.1), ("Flower", 6.5, 1), ("Bush", 9, 1), ("Fence", 31, 1), ("Grass", 36, 1),
               ("Flower", 44, 1)],
    "Forest": [("Tree", 3, 1.2), ("Mushroom", 7, 1), ("Log", 10, 1), ("Bush", 33, 1), ("Tree", 45, 1.1)],
    "Woods": [("Tree", 3, 1.3), ("Log", 8, 1), ("Mushroom", 11, 1), ("Mushroom", 11.6, 0.7), ("Bush", 33, 1),
              ("Tree", 45, 1.2)],
    "Dusk": [("Tree", 3, 1.1), ("Lantern", 8, 1), ("Fence", 11, 1), ("Flower", 33, 1), ("Lantern", 44, 1)],
    "Cave": [("Stalagmite", 3, 1.2), ("Crystal", 7, 1), ("Lantern", 10.5, 1), ("Mushroom", 15.5, 1),
             ("Stalagmite", 34, 0.9), ("Crystal", 44, 1.2), ("Rock", 47, 1)],
    "River": [("Tree", 4, 1.1), ("Log", 9, 1), ("Reeds", 15.6, 1), ("Reeds", 26.6, 1.1), ("Flower", 33, 1),
              ("Reeds", 44, 0.9)],
    "Treetops": [("Lantern", 5, 1), ("Bush", 9, 0.9), ("Log", 34, 0.9), ("Lantern", 44, 1)],
    "Night": [("Tree", 3, 1.1), ("Lantern", 8, 1), ("Mushroom", 11, 1), ("Fence", 33, 1), ("Grass", 44, 1)],
}


def theme_gallery(theme):
    """The same short stretch in every theme: ground, a water pit, a stone step, planks, decorations."""
    L = make_levels.Level(60, 16, theme)
    top = 4
    L.ground(0, 17, top)
    L.ground(27, 60, top)
    L.ground(30, 33, top + 2, STONE)
    L.plank(36, 41, top + 3, WOOD)
    water_pit(L, 17, 27, (15, top))
    L.spawn(13, top)
    L.coins(18.5, top + 2.5, 7, 1.2, 0)
    for kind, x, scale in GALLERY_DECOR[theme]:
        L.decor(kind, x, top + 2 if 30 <= x < 33 else top, scale)
    L.decor("Vine", 38.5, top + 2.6, 0.7)
    L.victory(55, top)
    L.star(38.5, top + 4.5)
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
