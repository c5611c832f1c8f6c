#!/usr/bin/env python3
"""Writes the enemy and trap test levels (tests/levels/*.tmj): one per group, and the gallery maps the
screenshots are taken in. They use the shipped terrain tileset and are not on the world map.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_levels  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "levels"))
STONE, DIRT = make_levels.STONE, make_levels.DIRT


def prop(name, kind, value, ptype=None):
    p = {"name": name, "type": kind, "value": value}
    if ptype:
        p["propertytype"] = ptype
    return p


class TestLevel(make_levels.Level):
    def enemy(self, cls, x, y, w=1.0, h=1.0, **props):
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [prop(k, kinds[type(v)], v) for k, v in props.items()]
        return self.obj(cls, x - w / 2, y, w, h, props=plist or None)

    def flyer(self, cls, x, y, **props):
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [prop(k, kinds[type(v)], v) for k, v in props.items()]
        return self.obj(cls, x, y, point=True, props=plist or None)

    def path(self, points):
        pid = self.obj("Path", 0, 0)
        o = self.objects[-1]
        ox, oy = points[0]
        o.update({"x": ox * make_levels.TILE, "y": (self.height - oy) * make_levels.TILE, "width": 0, "height": 0,
                  "polyline": [{"x": (px - ox) * make_levels.TILE, "y": -(py - oy) * make_levels.TILE}
                               for px, py in points]})
        return pid

    def write_test(self, name, title):
        make_levels.OUT = OUT
        file = os.path.join(OUT, name)
        self.write(name, title)
        with open(file) as f:
            data = json.load(f)
        data["tilesets"] = [{"firstgid": 1, "source": "../../assets/levels/terrain.tsj"}]
        with open(file, "w") as f:
            json.dump(data, f, indent=1)


def islands(L, starts, width, top=4, dip=3):
    """Islands `width` wide with a one-tile dip between them: walkers turn at the dips, the hero steps over."""
    L.ground(0, L.width, dip)
    for x in starts:
        L.ground(x, x + width, top)


def walkers():
    L = TestLevel(96, 16, "Forest")
    islands(L, [0, 14, 28, 42, 56, 70, 84], 11)
    L.spawn(3, 4)
    L.enemy("EnemyMeleeAttack", 19, 4)
    # A hard-hitting ogre: a hero who stands before it does not last long.
    L.enemy("CharacterHandleWeaponMonster", 33, 4, w=1.2, h=1.6, AttackBase=40, HPBase=60)
    L.enemy("TortoiseThorn", 47, 4, w=1.4, h=0.8)
    L.enemy("FrogJump", 61, 4)
    L.enemy("EnemyWalk", 78, 4)
    L.victory(91, 4)
    L.write_test("walkers.tmj", "Walkers")


def shooters():
    L = TestLevel(96, 16, "Dusk")
    islands(L, [0, 14, 28, 42, 56, 70, 84], 11)
    L.spawn(3, 4)
    L.enemy("WormGun", 20, 4)
    L.enemy("Wizard", 34, 4, h=1.6)
    L.plank(45, 50, 7)
    L.enemy("Squirrel", 47.5, 7)
    L.enemy("EnemyMeleeAttack", 62, 4, monsterCurrent="MonsterBullet", ViewDistance=7.0)
    L.enemy("FrogAttack", 76, 4)
    L.victory(91, 4)
    L.write_test("shooters.tmj", "Shooters")


def flyers():
    L = TestLevel(96, 18, "Meadow")
    L.ground(0, 96, 4)
    L.spawn(3, 4)
    pid = L.path([(20, 8), (28, 8), (28, 11), (20, 11)])
    L.obj("EnemyFlyPath", 20, 8, point=True, props=[prop("Path", "object", pid), prop("Loop", "bool", True),
                                                     prop("ListFlipPoint", "string", "3")])
    L.flyer("EnemyFly", 42, 9)
    L.flyer("EnemyFlyShoot", 60, 10)
    L.flyer("EnemyFlyShoot", 66, 8)
    L.victory(91, 4)
    L.write_test("flyers.tmj", "Flyers")


def gallery_enemies():
    """Every kind side by side facing the hero, for the screenshots; they doze off after a second."""
    L = TestLevel(30, 14, "Forest", camera=5.0)
    L.ground(0, 30, 4)
    L.spawn(2, 4)
    for i, (cls, w, h) in enumerate([("EnemyMeleeAttack", 1, 1.1), ("CharacterHandleWeaponMonster", 1.2, 1.6),
                                     ("WormGun", 1.1, 0.9), ("Wizard", 1, 1.6), ("Squirrel", 1, 1),
                                     ("TortoiseThorn", 1.4, 0.8), ("FrogAttack", 1, 0.8), ("FrogJump", 0.7, 0.6),
                                     ("EnemyWalk", 1, 0.7)]):
        L.enemy(cls, 5.5 + i * 2.1, 4, w=w, h=h, sleepDistance=1.0, ViewDistance=0.1)
    L.flyer("EnemyFly", 8, 8.5, sleepDistance=1.0)
    L.flyer("EnemyFlyShoot", 14, 8.8, sleepDistance=1.0)
    pid = L.path([(20, 8.5), (20.01, 8.5)])
    L.obj("EnemyFlyPath", 20, 8.5, point=True, props=[prop("Path", "object", pid), prop("sleepDistance", "float", 1.0)])
    L.write_test("gallery_enemies.tmj", "Enemies")


def traps():
    L = TestLevel(112, 18, "Dusk")
    L.ground(0, 36, 4)
    L.spawn(3, 4)
    L.obj("DamageOnTouch", 8, 4, 1.2, 0.5)
    L.obj("StoneFall", 13.5, 8.5, 1, 1)
    pid = L.path([(21, 9.5), (21, 5.5)])
    L.obj("Pillar", 20, 8.5, 2, 2, props=[prop("Path", "object", pid), prop("Speed", "float", 2.5)])
    L.obj("Lazer", 28.5, 4, 1, 3)
    # A pit under a crumbling bridge, the fall line at its bottom.
    revert = L.obj("Spawn", 33, 4, point=True)
    L.objects[-1]["type"] = ""
    L.objects[-1]["name"] = "Revert"
    L.obj("DeadLine", 36, 0.2, 6, 0.6, props=[prop("pointRevert", "object", revert)])
    for x in (36, 37, 38, 39, 40, 41):
        L.obj("BoxJump", x, 3, 1, 1)
    L.ground(42, 112, 4)
    L.obj("DoorKey", 45, 5, point=True, props=[prop("opens", "string", "gold")])
    L.obj("Door", 49.5, 4, 1, 2.5, props=[prop("opensWith", "string", "gold")])
    L.fill(49, 51, 7, 18, STONE)
    L.obj("BoxBreak", 54.5, 7, 1, 1)
    L.obj("PlatformBlink", 57, 8, 3, 0.5)
    L.obj("MagicDoor", 62, 4, 1.5, 2.5, name="Door1")
    L.fill(66, 68, 4, 18, STONE)
    L.obj("MagicDoor", 70, 4, 1.5, 2.5, name="Door2")
    L.obj("SpiderLine", 77, 11, point=True, props=[prop("drop", "float", 3.0)])
    L.obj("StoneMoving", 82, 4, 1.2, 1.2, props=[prop("fallingBehind", "bool", True)])
    L.obj("LightAuto", 88, 4, 0.5, 2.5)
    L.obj("Rotate", 91, 4, 0.7, 2)
    L.obj("MovingLoop", 94, 6.5, point=True, props=[prop("text", "string", "Finish")])
    rid = L.path([(97, 7), (101, 7)])
    L.obj("MovingPlatformResetPosition", 95.5, 6.75, 3, 0.5, props=[prop("Path", "object", rid)])
    L.victory(104, 4)
    L.write_test("traps.tmj", "Traps")


def gallery_traps():
    """The traps and mechanisms side by side for the screenshots."""
    L = TestLevel(30, 14, "Dusk", camera=5.0)
    L.ground(0, 30, 4)
    L.spawn(2, 4)
    L.obj("DamageOnTouch", 3.4, 4, 1.2, 0.5)
    L.obj("StoneFall", 5, 9.5, 1, 1, props=[prop("distance", "float", -100.0)])
    L.obj("Pillar", 5.5, 6.2, 2, 2)
    L.obj("Lazer", 8, 4, 1, 3)
    for x in (9.5, 10.5):
        L.obj("BoxJump", x, 5.5, 1, 1)
    L.obj("DoorKey", 10.5, 7.6, point=True)
    L.obj("Door", 12, 4, 1, 2.5)
    L.obj("BoxBreak", 13.6, 6.5, 1, 1)
    L.obj("PlatformBlink", 15, 8, 3, 0.5)
    L.obj("MagicDoor", 15.4, 4, 1.5, 2.5, name="Door3")
    L.obj("SpiderLine", 18, 11, point=True, props=[prop("drop", "float", 1.5)])
    L.obj("StoneMoving", 19.5, 4, 1.2, 1.2, props=[prop("distance", "float", 0.1)])
    L.obj("LightAuto", 21, 4, 0.5, 2.5)
    L.obj("Rotate", 22.5, 4, 0.7, 2)
    L.obj("FurnitureFalling", 17, 9.2, 1, 1, props=[prop("delayFalling", "float", 100.0)])
    L.obj("PlatformHidden", 24.5, 4, 3, 3)
    L.obj("ManagerTerrain", 0, 3.9, 6, 0.2, props=[prop("listSpriteTop", "string", "Snow")])
    L.write_test("gallery_traps.tmj", "Traps")


def gallery_mechanisms():
    """Switches, moving and sinking platforms, signs and the creeping laser wall, for the screenshots."""
    L = TestLevel(30, 14, "Meadow", camera=5.0)
    L.ground(0, 30, 4)
    L.spawn(4, 4)
    L.obj("LazerGiant", 0.2, 4, 0.6, 8)
    L.obj("PlatformControl", 7, 4, 1, 1.4, props=[prop("control", "string", "Lift"), prop("signal", "string", "gold")])
    L.obj("PlatformPingPong", 8.5, 6.5, 3, 0.5, name="Lift", props=[prop("posMove", "float", 2.0)])
    L.obj("BoxFalling", 13, 7, 1, 1, props=[prop("timeDelay", "float", 100.0)])
    L.obj("PositionPlatform", 14.5, 6, 3, 0.5)
    L.obj("MovingLoop", 19, 7.5, point=True, props=[prop("text", "string", "This way")])
    L.obj("Door", 22, 4, 1, 2.5, props=[prop("opensWith", "string", "gold")])
    rid = L.path([(25.5, 6), (27.5, 6)])
    L.obj("MovingPlatformResetPosition", 24, 5.75, 3, 0.5, props=[prop("Path", "object", rid), prop("Loop", "bool", True)])
    L.obj("DistanceManager", 11.5, 4, 0.5, 1.5, props=[prop("Distance", "float", 30.0)])
    L.obj("CoinCollectByMonster", 16.5, 4, 0.8, 0.9)
    spots = L.path([(26, 9), (28, 9), (27, 10.5)])
    L.obj("RandomBullet", 26, 9, point=True, props=[prop("spots", "object", spots)])
    L.obj("MonsterSoundFX", 20, 5, point=True)
    L.obj("HandleDistanceList", 0, 4, 30, 8)
    L.write_test("gallery_mechanisms.tmj", "Mechanisms")


def crowd():
    """The benchmark's level: 200 awake enemies of every kind and 100 traps along one long meadow."""
    L = TestLevel(420, 24, "Meadow")
    L.ground(0, 420, 4)
    L.spawn(210, 4)
    walkers = ["EnemyMeleeAttack", "CharacterHandleWeaponMonster", "WormGun", "EnemyWalk", "FrogJump",
               "TortoiseThorn", "Wizard", "Squirrel", "FrogAttack"]
    awake = {"sleepDistance": 1000.0}
    for i in range(200):
        x = 6 + i * 2.03
        kind = i % 12
        if kind < len(walkers):
            L.enemy(walkers[kind], x, 4, **awake)
        elif kind == 9:
            L.flyer("EnemyFly", x, 9, **awake)
        elif kind == 10:
            L.flyer("EnemyFlyShoot", x, 10, **awake)
        else:
            pid = L.path([(x, 11), (x + 3, 12)])
            L.obj("EnemyFlyPath", x, 11, point=True, props=[prop("Path", "object", pid),
                                                            prop("sleepDistance", "float", 1000.0)])
    for i in range(100):
        x = 7 + i * 4.1
        kind = i % 10
        if kind == 0:
            L.obj("Lazer", x, 4, 1, 3)
        elif kind == 1:
            L.obj("BoxJump", x, 14, 1, 1)
        elif kind == 2:
            L.obj("PlatformBlink", x, 15, 3, 0.5)
        elif kind == 3:
            L.obj("DamageOnTouch", x, 4, 1, 0.5)
        elif kind == 4:
            L.obj("StoneFall", x, 18, 1, 1)
        elif kind == 5:
            pid = L.path([(x, 19), (x, 16)])
            L.obj("Pillar", x - 1, 18, 2, 2, props=[prop("Path", "object", pid)])
        elif kind == 6:
            L.obj("SpiderLine", x, 20, point=True)
        elif kind == 7:
            L.obj("LightAuto", x, 4, 0.5, 2.5)
        elif kind == 8:
            pid = L.path([(x, 13), (x + 3, 13)])
            L.obj("MovingPlatformResetPosition", x - 1.5, 12.75, 3, 0.5, props=[prop("Path", "object", pid),
                                                                                prop("Loop", "bool", True)])
        else:
            L.obj("Rotate", x, 4, 0.7, 2)
    global OUT
    saved = OUT
    OUT = os.path.normpath(os.path.join(HERE, "..", "..", "bench", "levels"))
    os.makedirs(OUT, exist_ok=True)
    L.write_test("crowd.tmj", "Crowd")
    OUT = saved


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    walkers()
    shooters()
    flyers()
    gallery_enemies()
    traps()
    gallery_traps()
    gallery_mechanisms()
    crowd()
