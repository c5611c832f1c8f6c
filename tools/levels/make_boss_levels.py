#!/usr/bin/env python3
"""Writes the boss levels: Level 20 (assets/levels/level20.tmj) and the boss test arenas
(assets/levels/bosses/*.tmj).

A test arena is a boss alone in a closed arena, fought with the hero's own sword and a few knives lying at
the start; its recorded runs (make_boss_runs.py) win and lose the fight. "BossTest Level 20" plays Level 20
itself.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_levels import DIRT, OUT, STONE, WOOD, Level  # noqa: E402

BOSSES = os.path.join(OUT, "bosses")
KNIVES = 5  # each arena's knives: half a boss's health, the rest is the sword's work


def ref(name, value):
    return {"name": name, "type": "object", "value": value}


def num(name, value):
    return {"name": name, "type": "float", "value": value}


def forest_arena(L, x0, x1, ground, story=False):
    """The forest boss's arena between x0 and x1: walls, the boss at the right and its stop zones. With the
    story (Level 20) the story trigger and the boss's introduction open it; otherwise the arena manager does,
    with its falling hazards (the arena and boss-challenge modes)."""
    L.ground(x0 - 2, x1 + 2, ground)
    arena = L.obj("BossArena", x0, 1.5, x1 - x0, L.height - 1.5)
    wall1 = L.obj("ArenaWall", x0 - 0.5, ground, 1, 9)
    wall2 = L.obj("ArenaWall", x1 - 0.5, ground, 1, 9)
    boss = L.obj("AIBossForest", x1 - 6, ground, 3, 5, props=[num("health", 100)])
    if story:
        L.obj("ManagerTrigger", x0 + 3, ground, 2, 8)
        L.obj("Boss20Tut", x1 - 6, ground, point=True, props=[
            ref("Boss20", boss), ref("BoundL", wall1), ref("BoundR", wall2)])
    else:
        for i in range(7):
            L.obj("BossHazardPoint", x0 + 4 + i * (x1 - x0 - 8) / 6, L.height - 1, point=True)
        L.obj("MapBossManager", x0 + 3, ground, 2, 8, props=[
            ref("arena", arena), ref("coll1", wall1), ref("coll2", wall2), ref("boss", boss)])
    L.obj("TriggerBoss", x0 + (x1 - x0) * 0.62, ground, 1, 6, props=[ref("boss", boss)])
    L.obj("TriggerBoss", x0 + (x1 - x0) * 0.3, ground, 1, 6, props=[ref("boss", boss)])
    L.obj("CameraBoss", x0, ground, point=True)
    L.decor("Tree", x0 + 1.5, ground, 1.3)
    L.decor("Mushroom", x1 - 2, ground)
    L.decor("Grass", x0 + 9, ground, front=True)
    L.decor("Grass", x1 - 9, ground, front=True)


def write_test(L, name, title):
    """A test arena lives one folder down, so its tileset is one folder up."""
    path = os.path.join("bosses", name)
    L.write(path, title)
    full = os.path.join(OUT, path)
    with open(full) as f:
        text = f.read()
    with open(full, "w") as f:
        f.write(text.replace('"source": "terrain.tsj"', '"source": "../terrain.tsj"'))


def forest_test():
    """The forest boss's arena alone, opened by the arena manager with its hazards; knives on the way in."""
    L = Level(44, 20, "Forest")
    L.ground(0, 8, 4)
    L.spawn(3, 4)
    knives(L, 4.5, 4)
    forest_arena(L, 8, 38, 4)
    write_test(L, "forest.tmj", "Forest boss arena")


def level20(name):
    """Forest, end of the first area: a short run through the woods to the old grove, where its keeper walks."""
    L = Level(150, 20, "Forest")
    L.ground(0, 30, 4)
    L.spawn(3, 4)
    L.decor("Sign", 7, 4, text="The old grove is awake")
    L.decor("Tree", 12, 4, 1.2)
    L.coins(14, 5, 5)
    L.plank(24, 28, 7)
    L.coins(24.5, 8, 3)
    L.ground(32, 60, 5)
    L.fill(32, 60, 0, 3, DIRT)
    L.star(46, 9)
    L.plank(44, 48, 8)
    L.decor("Bush", 52, 5)
    L.ground(63, 90, 4)
    L.checkpoint(70, 4, 1)
    L.coins(74, 5, 6)
    L.plank(82, 86, 7, WOOD)
    L.ground(92, 114, 4, STONE)
    L.decor("Rock", 96, 4)
    L.decor("Sign", 106, 4, text="Jump over its roots")
    forest_arena(L, 116, 146, 4, story=True)
    L.write(name, "The Old Grove")


def knives(L, x, y, count=KNIVES):
    """A short row of throwing knives where the hero comes in."""
    for i in range(count):
        L.knife(x + i * 0.6, y + 0.6)


def boss_arena(file, title, theme, place, count=KNIVES):
    """A 40-unit arena closed by two walls: the hero starts at the left over a row of knives, the boss stands
    (or flies) at the right. `place` adds the boss."""
    L = Level(40, 20, theme)
    L.ground(0, 40, 4)
    L.spawn(4, 4)
    L.obj("ArenaWall", 0.5, 4, 1, 9, props=[{"name": "startsClosed", "type": "bool", "value": True}])
    L.obj("ArenaWall", 38.5, 4, 1, 9, props=[{"name": "startsClosed", "type": "bool", "value": True}])
    L.obj("CameraBoss", 20, 4, point=True)
    place(L)
    knives(L, 5, 4, count)
    L.decor("Rock", 14, 4)
    L.decor("Grass", 22, 4, front=True)
    write_test(L, file, title)


def health(value=100):
    return [num("health", value)]


def single(cls, w=4, h=5, props=None, x=30, y=4):
    def place(L):
        L.obj(cls, x - w / 2, y, w, h, props=health() + (props or []))
    return place


def desert(L):
    """Its charge is outrun only upwards: a plank over the start to wait it out on, dropping down beside it
    when it stops to shoot."""
    L.plank(2, 9, 9, WOOD)
    single("AIBossDesert", 3, 4)(L)


def winter(L):
    L.obj("BossBoundsZone", 2, 4, 2.5, 14)
    L.obj("BossBoundsZone", 35.5, 4, 2.5, 14)
    single("AIBossWinter")(L)


def level100(L):
    L.obj("BossBoundsZone", 2, 4, 36, 1.5)
    L.obj("BossBoundsZone", 2, 17.5, 36, 1.5)
    # Two stages of half a boss's health each: the whole fight is one boss's worth.
    second = L.obj("Boss100End", 28, 9, 4, 3, props=health(50))
    L.obj("BossLevel100", 28, 9, 4, 3, props=health(50) + [ref("boss2", second)])


ARENAS = [
    ("island.tmj", "Island boss arena", "Meadow", single("BossIsland", 5, 5, [
        num("summonX", 16), num("summonY", 19), num("spikeStartX", 34), num("spikeY", 4)])),
    ("forest5.tmj", "Vanishing forest boss arena", "Forest", single("AIBossForest5", 3, 4)),
    ("desert.tmj", "Desert boss arena", "Dusk", desert),
    ("frog.tmj", "Frog boss arena", "Meadow", single("AIBossFrog", 4, 4)),
    # It never stands still and its waves sweep the floor: fought at range, with twice the knives.
    ("winter.tmj", "Winter boss arena", "Dusk", winter, 2 * KNIVES),
    ("flying.tmj", "Flying boss arena", "Dusk", single("AIBoss5", 3, 3, y=11)),
    # A flyer out of the sword's reach: fought with knives, enough for both stages.
    ("level100.tmj", "Level-100 boss arena", "Dusk", level100, 12),
    # Its sight reaches as far as its fists: a brute kept off with knives.
    ("level140.tmj", "Level-140 boss arena", "Meadow", single("BossLevel140", 3, 4, [num("ViewDistance", 3.5)]),
     2 * KNIVES),
]


if __name__ == "__main__":
    os.makedirs(BOSSES, exist_ok=True)
    level20("level20.tmj")
    forest_test()
    for arena in ARENAS:
        boss_arena(*arena)
