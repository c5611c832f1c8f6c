#!/usr/bin/env python3
"""Writes Levels 16 to 19 (assets/levels/level16.tmj ... level19.tmj): the demanding last stretch of the
forest world before the boss of Level 20.

Each level mixes what the world taught so far at a higher pace: fights in low tunnels that cannot be
jumped over, climbs, rides over spiked pits, keys and switches for doors, lasers, falling stones,
crushing pillars and a boulder that rolls after the hero. Flags stand every thirty to forty seconds of
play. Run it again after changing a layout; it writes only these four maps.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import DIRT, GRASS, LEDGE, STONE, TILE, WOOD, Level, prop  # noqa: E402,F401


class Builder(Level):
    """Level with the mechanisms the late levels need."""

    def hill(self, x0, x1, top, tile=DIRT, cap=GRASS):
        """A block of earth up to `top` with a capping row."""
        self.fill(x0, x1, 0, top, tile)
        self.fill(x0, x1, top - 1, top, cap)

    def tunnel(self, x0, x1, floor, top, clear=2, tile=DIRT, cap=GRASS):
        """A hill with a tunnel `clear` tiles high through it: too low to jump over what walks inside, and
        the hill too high to climb over."""
        self.hill(x0, x1, top, tile, cap)
        self.clear(x0, x1, floor, floor + clear)

    def roof(self, x0, x1, y, tile=STONE):
        """A cave roof from y to the top of the map."""
        self.fill(x0, x1, y, self.height, tile)

    def flyer(self, cls, x, y, **props):
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [prop(k, kinds[type(v)], v) for k, v in props.items()]
        return self.obj(cls, x, y, point=True, props=plist or None)

    def fly_path(self, points, speed=2.0, flip="", **props):
        """A flyer patrolling a closed loop of points."""
        pid = self.path(points)
        plist = [prop("Path", "object", pid), prop("Loop", "bool", True), prop("Speed", "float", speed)]
        if flip:
            plist.append(prop("ListFlipPoint", "string", flip))
        for k, v in props.items():
            plist.append(prop(k, {int: "int", float: "float", bool: "bool"}[type(v)], v))
        self.obj("EnemyFlyPath", points[0][0], points[0][1], point=True, props=plist)

    def guard(self, x, y, attack=8, **props):
        return self.enemy("EnemyMeleeAttack", x, y, h=1.1, AttackBase=attack, **props)

    def ogre(self, x, y, hp=30, attack=10):
        return self.enemy("CharacterHandleWeaponMonster", x, y, w=1.2, h=1.6, HPBase=hp, AttackBase=attack)

    def laser(self, x, y, on=1.0, off=1.0, height=3):
        self.obj("Lazer", x - 0.5, y, 1, height, props=[prop("onSeconds", "float", on),
                                                       prop("offSeconds", "float", off)])

    def stone(self, x, y, distance=4.0, damage=30.0):
        """A stone hanging with its bottom at y; it shakes, then drops once the hero is `distance` away."""
        self.obj("StoneFall", x - 0.5, y, 1, 1, props=[prop("distance", "float", distance),
                                                      prop("damage", "float", damage)])

    def pillar(self, x, top, bottom, speed=2.5):
        """A 2x2 crushing pillar moving between its bottom edge at `top` and at `bottom`."""
        pid = self.path([(x, top + 1), (x, bottom + 1)])
        self.obj("Pillar", x - 1, top, 2, 2, props=[prop("Path", "object", pid), prop("Speed", "float", speed)])

    def crumble(self, x0, x1, top):
        """A row of crumbling blocks with their tops at `top`."""
        for x in range(x0, x1):
            self.obj("BoxJump", x, top - 1, 1, 1)

    def crate(self, x, floor, h=2, hits=2):
        """A breakable crate filling a tunnel: the sword has to open the way."""
        self.obj("BoxBreak", x - 0.5, floor, 1, h, props=[prop("NumberOfAllowedHits", "int", hits)])

    def key(self, x, y, name):
        self.obj("DoorKey", x, y, point=True, props=[prop("opens", "string", name)])

    def door(self, x, floor, name, top=None, tile=STONE):
        """A door at x on the floor with a wall above it up to `top` (the map's top by default)."""
        self.obj("Door", x - 0.5, floor, 1, 3, props=[prop("opensWith", "string", name)])
        self.fill(int(x - 0.5), int(x - 0.5) + 1, floor + 3, top or self.height, tile)

    def switch(self, x, floor, signal):
        self.obj("PlatformControl", x - 0.5, floor, 1, 1.4, props=[prop("signal", "string", signal)])

    def ride(self, x, y, w, points, speed=2.0):
        """A raft going back and forth along its points for as long as the level runs, so that a hero who
        comes late only waits for it."""
        self.platform(x, y, w, points, speed)

    def lift(self, x, y, w, rise, seconds=2.0):
        """A platform going up `rise` tiles from y and back down, forever."""
        self.obj("PlatformPingPong", x - w / 2, y - 0.5, w, 0.5, props=[prop("posMove", "float", float(rise)),
                                                                     prop("timeMove", "float", seconds)])

    def nook(self, x0, x1, y0, y1):
        """A secret room: covers that look like the rock around it fade while the hero is inside."""
        self.obj("PlatformHidden", x0, y0, x1 - x0, y1 - y0)

    def spider(self, x, y, drop):
        self.obj("SpiderLine", x, y, point=True, props=[prop("drop", "float", drop)])

    def boulder(self, x, y, distance=6.0, behind=True, damage=30.0, speed=6.0):
        self.obj("StoneMoving", x - 0.6, y, 1.2, 1.2, props=[
            prop("fallingBehind", "bool", behind), prop("distance", "float", distance),
            prop("damage", "float", damage), prop("rollSpeed", "float", speed)])

    def lamp(self, x, y):
        self.obj("LightAuto", x - 0.25, y, 0.5, 2.5)


def level16():
    """Deep woods: tunnels under the roots held by guards behind crates to break, a tortoise in a clearing,
    a climb up a tree stair to a wizard's ridge (the Blue hand piece on a branch off the stair) where the
    key to the second tunnel lies, a raft over thorns, an ogre and a worm in that tunnel, lasers under a
    low roof and a falling stone, a last guarded bridge."""
    L = Builder(344, 26, "Forest", camera=6.5)
    L.ground(0, 22, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.2)
    L.decor("Sign", 7, 4, text="The roots close in: fight your way through")
    L.coins(10, 5, 5)
    L.decor("Mushroom", 17, 4)
    # Tunnel one: three walkers and two crates under a hill too high to climb.
    L.tunnel(22, 62, 4, 17)
    L.guard(30, 4, 12)
    L.crate(36, 4)
    L.enemy("EnemyWalk", 43, 4, w=1.0, h=0.7, AttackBase=9)
    L.guard(51, 4, 12)
    L.crate(57, 4)
    L.coins(25, 4.8, 3)
    L.coins(46, 4.8, 3)
    L.decor("Tree", 30, 17, 1.1)
    L.decor("Bush", 45, 17)
    # A clearing: a spiked pit, then a tortoise and a flyer.
    L.ground(62, 66, 4)
    L.spike_pit(66, 71)
    L.coins(66.5, 7.5, 4, 1.0)
    L.ground(71, 112, 4)
    L.enemy("TortoiseThorn", 80, 4, w=1.4, h=0.8)
    L.flyer("EnemyFly", 87, 9)
    L.knife(74, 4.8)
    L.decor("Rock", 84, 4)
    L.checkpoint(92, 4, 1)
    L.decor("Sign", 95, 4, 0.9, "Climb the tree stair")
    # The tree stair up to the ridge; the hand piece waits on a branch to the left of the top step.
    L.enemy("FrogJump", 102, 4, w=0.7, h=0.6)
    L.plank(96, 101, 7)
    L.plank(104, 109, 10)
    L.plank(96, 101, 13)
    L.plank(104, 109, 16)
    L.plank(95, 100, 19)
    L.hand_piece(97, 20.2, 9, "Blue")
    L.coins(96.5, 20, 2)
    L.coins(104.5, 11, 3)
    L.coins(104.5, 17, 3)
    L.hill(110, 152, 18)
    L.guard(122, 18, 10)
    L.plank(130, 134, 21)
    L.enemy("Squirrel", 132, 21)
    L.enemy("Wizard", 145, 18, h=1.6)
    # The key lies under a low bough at the ridge's end, where no jump can carry the hero past it.
    L.hill(147, 152, 26, DIRT, DIRT)
    L.clear(147, 152, 18, 20)
    L.key(150, 18.6, "root")
    L.coins(114, 19, 5)
    L.star(132, 23)
    L.decor("Tree", 117, 18, 1.0)
    L.decor("Bush", 139, 18)
    L.decor("Sign", 112.5, 18, 0.9, "A key opens the root door below")
    # Down to a ledge and across a long thorn pit on a raft.
    L.hill(152, 170, 8)
    L.coins(154, 9, 4)
    L.spike_pit(170, 190)
    L.ride(173, 8, 3, [(173, 8), (187, 8)], 2.5)
    L.coins(175, 10, 5, 2.5)
    L.hill(190, 199, 8)
    L.checkpoint(192, 8, 2)
    # Tunnel two, behind the root door: an ogre, a crate, a worm with a gun and a laser.
    L.door(196.5, 8, "root")
    L.tunnel(199, 240, 8, 21)
    L.ogre(211, 8, hp=30, attack=12)
    L.crate(219, 8)
    L.enemy("WormGun", 229, 8, w=1.1, h=0.9, numberBullet=2, AttackBase=8)
    L.laser(236, 8, height=2)
    L.coins(202, 8.8, 4)
    L.coins(222, 8.8, 4)
    L.decor("Tree", 205, 21, 0.9, flip=True)
    # A stone hangs from a branch over the way out; then lasers under a low roof, where no jump helps.
    L.hill(240, 262, 8)
    L.stone(250, 12)
    L.plank(248, 252, 14)
    L.coins(244, 9, 3)
    L.star(250, 15)
    L.decor("Sign", 257, 8, 0.9, "Lasers blink: wait for the gap")
    L.tunnel(262, 282, 8, 24)
    L.laser(268, 8, 1.0, 1.0, height=2)
    L.laser(276, 8, 1.2, 0.9, height=2)
    L.coins(270, 8.8, 4)
    L.hill(282, 290, 8)
    L.checkpoint(285, 8, 3)
    # The last test: a plank bridge under a shooting flyer, a frog and two guards.
    L.spike_pit(290, 304)
    L.plank(291, 295, 10)
    L.plank(299, 303, 10)
    L.flyer("EnemyFlyShoot", 297, 14)
    L.coins(291.5, 11, 3)
    L.coins(299.5, 11, 3)
    L.hill(304, 344, 8)
    L.enemy("FrogAttack", 310, 8, h=0.8)
    L.guard(318, 8, 10)
    L.guard(325, 8, 10)
    L.knife(314, 8.8)
    L.coins(320, 9, 4)
    L.star(330, 9.5)
    L.victory(336, 8)
    L.decor("Tree", 341, 8, 1.2)
    L.decor("Grass", 307, 8, front=True)
    L.write("level16.tmj", "Heartwood Deep")


def level17():
    """A cave under the roots: crumbling stones over thorns under a spider, a climb for the iron key, a
    secret room under a trapdoor (the hidden Blue hand piece), a low gallery of a worm, a crate and
    guards, two rafts under a bat, falling stones, a switch for the gate, a last crumbling bridge."""
    L = Builder(332, 26, "Cave", camera=6.5)
    L.ground(0, 28, 6, STONE)
    L.roof(0, 28, 13)
    L.spawn(3, 6)
    L.decor("Rock", 1.5, 6, 1.1)
    L.decor("Sign", 7, 6, text="Cracked stones give way: keep moving")
    L.coins(10, 7, 4)
    L.decor("Mushroom", 16, 6)
    L.decor("Grass", 21, 6)
    # Crumbling stones over a thorn pit, a spider dropping over their middle.
    L.spike_pit(28, 44)
    L.crumble(28, 44, 6)
    L.roof(28, 44, 14)
    L.spider(36, 13, 4.0)
    L.coins(30, 7, 3, 2.0)
    L.coins(39, 7, 3, 2.0)
    # A tall hall: planks up to a cliff, the iron key at its far edge, a guard keeping it.
    L.ground(44, 62, 6, STONE)
    L.roof(44, 80, 25)
    L.plank(47, 51, 9)
    L.plank(52, 56, 12)
    L.plank(57, 61, 15)
    L.coins(52.5, 13, 3)
    L.ground(62, 80, 17, STONE)
    L.guard(70, 17, 10)
    L.fill(73, 80, 19, 25, STONE)
    L.key(77, 17.6, "iron")
    L.coins(64, 18, 4)
    L.decor("Rock", 66, 17)
    L.decor("Sign", 45.5, 6, 0.9, "The iron key lies up there")
    L.ground(80, 104, 6, STONE)
    L.roof(80, 86, 19)
    L.roof(86, 104, 13)
    L.enemy("FrogJump", 84, 6, w=0.7, h=0.6)
    L.door(88, 6, "iron")
    L.checkpoint(95, 6, 1)
    L.coins(97, 7, 4)
    # A wooden trapdoor in the floor; under it a secret room the rock hides until the hero is in.
    L.ground(104, 150, 6, STONE)
    L.roof(104, 122, 13)
    L.clear(107, 121, 2, 5)
    L.plank(112, 115, 6)
    L.nook(107, 121, 2, 5)
    L.coins(112.5, 6.8, 3)
    L.coins(108.5, 2.8, 3)
    L.knife(116, 2.8)
    L.hand_piece(119, 3.0, 10, "Blue")
    L.star(114, 3.2)
    L.decor("Mushroom", 110, 6)
    # A low gallery: a worm, a crate and two guards, nowhere to jump.
    L.roof(122, 150, 8)
    L.enemy("WormGun", 128, 6, w=1.1, h=0.9, numberBullet=2, AttackBase=8)
    L.crate(134, 6)
    L.guard(140, 6, 12)
    L.guard(146, 6, 12)
    L.coins(124, 6.8, 3)
    L.coins(136, 6.8, 3)
    # Two rafts over a thorn pit, a bat on its beat above them.
    L.spike_pit(150, 176)
    L.roof(150, 176, 18)
    L.ride(153, 6, 3, [(153, 6), (162, 6)], 2.5)
    L.ride(166, 9, 3, [(166, 9), (174, 9)], 2.5)
    L.fly_path([(157, 13), (171, 13)], 2.0)
    L.coins(155, 8, 4, 2.0)
    L.star(166, 11)
    # Falling stones under a low roof: watch for the dust.
    L.ground(176, 216, 6, STONE)
    L.roof(176, 216, 12)
    L.checkpoint(179, 6, 2)
    L.decor("Sign", 182, 6, 0.9, "Dust falls before the stone")
    L.stone(188, 11)
    L.stone(195, 11)
    L.stone(202, 11)
    L.coins(190, 7, 3)
    L.coins(197, 7, 3)
    L.enemy("TortoiseThorn", 210, 6, w=1.4, h=0.8)
    # A switch for the gate, and a wizard behind it.
    L.ground(216, 262, 6, STONE)
    L.roof(216, 262, 12)
    L.decor("Sign", 218, 6, 0.9, "Strike the switch to raise the gate")
    L.switch(223, 6, "gate")
    L.door(228, 6, "gate")
    L.enemy("Wizard", 242, 6, h=1.6)
    L.coins(232, 7, 4)
    L.knife(236, 6.8)
    L.checkpoint(254, 6, 3)
    # The last test: a crumbling bridge under a shooting flyer, spiders, guards and a frog.
    L.spike_pit(262, 276)
    L.crumble(262, 276, 6)
    L.roof(262, 332, 14)
    L.flyer("EnemyFlyShoot", 270, 12)
    L.coins(264, 7, 5, 2.5)
    L.ground(276, 332, 6, STONE)
    L.spider(284, 13, 5.0)
    L.guard(291, 6, 10)
    L.guard(299, 6, 10)
    L.enemy("FrogAttack", 307, 6, h=0.8)
    L.coins(293, 7, 4)
    L.star(303, 8)
    L.victory(322, 6)
    L.decor("Rock", 329, 6, 1.2)
    L.decor("Mushroom", 316, 6)
    L.write("level17.tmj", "Rootbound Caverns")


def level18():
    """Night in the hollow: laser gates in a tunnel, crushing pillars under a low roof, rafts over a
    thorn pit under bats, a lift up to a wizard's height, a tortoise and guards in a tunnel with a crate,
    lasers and stones under a flyer, a switch for the moon gate, a crumbling bridge and a last fight."""
    L = Builder(352, 26, "Night", camera=6.5)
    L.ground(0, 24, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.2)
    L.decor("Sign", 7, 4, text="Beams and pillars keep time: learn it")
    L.lamp(12, 4)
    L.coins(14, 5, 5)
    # Two laser gates in a tunnel, a frog hopping between them.
    L.tunnel(24, 44, 4, 17)
    L.laser(29, 4, 1.0, 1.0, height=2)
    L.enemy("FrogJump", 34, 4, w=0.7, h=0.6)
    L.laser(39, 4, 0.8, 1.2, height=2)
    L.coins(31, 4.8, 3)
    L.decor("Tree", 33, 17, 1.0)
    # Crushing pillars under a low stone roof: pass while they rise.
    L.ground(44, 84, 4)
    L.roof(46, 78, 9)
    L.pillar(53, 7, 4.4, 2.5)
    L.pillar(61, 7, 4.4, 3.0)
    L.pillar(69, 7, 4.4, 2.5)
    L.coins(56.5, 4.8, 2)
    L.coins(64.5, 4.8, 2)
    L.enemy("WormGun", 76, 4, w=1.1, h=0.9, numberBullet=2, AttackBase=8)
    L.lamp(80, 4)
    L.checkpoint(83, 4, 1)
    # Rafts over a long thorn pit, bats on their beats above.
    L.ground(84, 88, 4)
    L.spike_pit(88, 124)
    L.ride(92, 4, 3, [(92, 4), (103, 4)], 2.5)
    L.plank(105, 110, 7)
    L.ride(114, 7, 3, [(114, 7), (121, 7)], 2.5)
    L.fly_path([(96, 9), (106, 9)], 2.0)
    L.fly_path([(112, 11), (122, 11)], 2.2)
    L.coins(106, 8, 4)
    L.coins(94, 6, 4, 2.5)
    L.star(107.5, 10)
    # A lift up to the high ground: a squirrel on its branch, a guard and a wizard.
    L.ground(124, 134, 4)
    # The lift stands in a shallow well at the foot of the cliff: walk onto it and ride.
    L.clear(131, 134, 2, 4)
    L.lift(132.5, 4, 3, 6.5, 2.0)
    L.coins(132.5, 6, 4, 0, 1.5)
    L.hill(134, 172, 14)
    L.plank(146, 150, 17)
    L.enemy("Squirrel", 148, 17)
    L.guard(155, 14, 10)
    L.enemy("Wizard", 166, 14, h=1.6)
    L.coins(137, 15, 5)
    L.star(148, 19)
    L.lamp(141, 14)
    L.decor("Bush", 160, 14)
    L.hill(172, 178, 6)
    L.checkpoint(175, 6, 2)
    # A tunnel: a guard, a tortoise to time, a crate, a guard.
    L.tunnel(178, 214, 6, 24)
    L.guard(184, 6, 12)
    L.enemy("TortoiseThorn", 192, 6, w=1.4, h=0.8)
    L.crate(200, 6)
    L.guard(207, 6, 12)
    L.coins(187, 6.8, 3)
    L.coins(202, 6.8, 3)
    # Lasers and stones hanging from branches, a flyer shooting from above.
    L.hill(214, 254, 6)
    L.laser(222, 6)
    L.plank(228, 232, 11)
    L.stone(230, 9)
    L.laser(238, 6, 0.8, 1.2)
    L.flyer("EnemyFlyShoot", 240, 11)
    L.plank(243, 247, 11)
    L.stone(245, 9)
    L.coins(225, 7, 3)
    L.coins(233, 7, 3)
    L.knife(248, 6.8)
    L.lamp(251, 6)
    L.checkpoint(253, 6, 3)
    # The moon gate opens to its switch; an ogre behind it.
    L.ground(254, 282, 6)
    L.decor("Sign", 256, 6, 0.9, "Strike the switch")
    L.switch(260, 6, "moon")
    L.door(265, 6, "moon")
    L.ogre(273, 6, hp=30, attack=12)
    L.coins(268, 7, 3)
    # The last test: crumbling stones over thorns, then a frog and two guards.
    L.spike_pit(282, 294)
    L.crumble(282, 294, 6)
    L.coins(284, 7, 4, 2.5)
    L.ground(294, 352, 6)
    L.enemy("FrogAttack", 301, 6, h=0.8)
    L.guard(309, 6, 10)
    L.guard(316, 6, 10)
    L.coins(320, 7, 4)
    L.star(326, 8)
    L.lamp(330, 6)
    L.victory(340, 6)
    L.decor("Tree", 348, 6, 1.2, flip=True)
    L.decor("Grass", 298, 6, front=True)
    L.write("level18.tmj", "Moonlit Hollow")


def level19():
    """Dusk, the last run to the grove: a boulder rolling after the hero, a tunnel of crates, guards and
    a laser, a secret high ledge over a stump, a raft under a flyer, pillars, a climb to a ridge of thorns
    where the grove key lies, its gate, a second boulder and a last tunnel of guards and an ogre."""
    L = Builder(384, 26, "Dusk", camera=6.5)
    L.ground(0, 30, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.2)
    L.decor("Sign", 7, 4, text="The old grove is near: run!")
    L.coins(10, 5, 5)
    # A boulder waits on its ledge until the hero is past, then rolls after him into the thorn pit.
    L.hill(30, 36, 6)
    L.boulder(33, 6, 5.0, True, 30.0, 6.0)
    L.ground(36, 60, 4)
    L.coins(40, 5, 6, 1.5)
    L.decor("Sign", 28, 4, 0.9, "Don't look back")
    L.spike_pit(60, 65)
    L.coins(60.5, 7.5, 4)
    L.ground(65, 70, 4)
    # A tunnel: a guard, a crate, a guard, a laser and a walker.
    L.tunnel(70, 112, 4, 17)
    L.guard(77, 4, 12)
    L.crate(83, 4)
    L.guard(90, 4, 12)
    L.laser(97, 4, 1.0, 1.0, height=2)
    L.enemy("EnemyWalk", 104, 4, w=1.0, h=0.7, AttackBase=9)
    L.coins(86, 4.8, 3)
    L.coins(100, 4.8, 3)
    L.decor("Tree", 90, 17, 1.0)
    L.ground(112, 134, 4)
    L.checkpoint(115, 4, 1)
    # The secret: from the stump a triple jump reaches a ledge above the view, with a star and knives.
    L.ground(121, 123, 5, DIRT)
    L.decor("Mushroom", 122, 5)
    L.plank(124, 129, 13)
    L.star(126.5, 14.5)
    L.knife(125, 13.8)
    L.knife(128, 13.8)
    L.coins(124.5, 15, 4)
    L.decor("Tree", 131, 4, 1.1)
    # A raft over thorns under a shooting flyer.
    L.spike_pit(134, 156)
    L.ride(137, 4, 3, [(137, 4), (153, 4)], 2.8)
    L.flyer("EnemyFlyShoot", 146, 10)
    L.coins(139, 6, 5, 2.5)
    # Pillars under a low roof, a walker between them.
    L.ground(156, 206, 4)
    L.roof(160, 198, 9)
    L.pillar(167, 7, 4.4, 2.5)
    L.pillar(176, 7, 4.4, 3.0)
    L.enemy("EnemyWalk", 181, 4, w=1.0, h=0.7, AttackBase=9)
    L.pillar(186, 7, 4.4, 2.5)
    L.coins(171, 4.8, 3)
    L.coins(190, 4.8, 3)
    L.checkpoint(203, 4, 2)
    # A climb to the thorn ridge: a squirrel, thorn strips, a wizard and the grove key at its end.
    L.plank(207, 212, 7)
    L.plank(214, 219, 10)
    L.plank(207, 212, 13)
    L.coins(214.5, 11, 3)
    L.hill(219, 256, 16)
    L.spikes(226, 228, 16)
    L.plank(231, 235, 19)
    L.enemy("Squirrel", 233, 19)
    L.spikes(238, 240, 16)
    L.enemy("Wizard", 247, 16, h=1.6)
    L.hill(250, 256, 26, DIRT, DIRT)
    L.clear(250, 256, 16, 18)
    L.key(253, 16.6, "grove")
    L.coins(222, 17, 3)
    L.coins(242, 17, 3)
    L.star(233, 21)
    L.decor("Bush", 221, 16)
    L.hill(256, 272, 6)
    L.door(264, 6, "grove")
    L.checkpoint(268, 6, 3)
    # A second boulder rolls after the hero over thorn strips.
    L.hill(272, 280, 8)
    L.boulder(276, 8, 5.0, True, 30.0, 6.5)
    L.hill(280, 318, 6)
    L.spikes(288, 289.5, 6)
    L.spikes(298, 299.5, 6)
    L.coins(290, 7, 6, 1.2)
    L.star(304, 7.5)
    L.spike_pit(318, 322)
    # The last tunnel: two guards and an ogre, then the way to the grove.
    L.hill(322, 326, 6)
    L.tunnel(326, 360, 6, 19)
    L.guard(332, 6, 12)
    L.guard(340, 6, 12)
    L.ogre(350, 6, hp=30, attack=12)
    L.coins(335, 6.8, 3)
    L.coins(344, 6.8, 3)
    L.hill(360, 384, 6)
    L.knife(364, 6.8)
    L.victory(374, 6)
    L.decor("Tree", 381, 6, 1.2)
    L.decor("Sign", 368, 6, 0.9, "The grove: beware its guardian")
    L.write("level19.tmj", "Last Light")


if __name__ == "__main__":
    levels = {"16": level16, "17": level17, "18": level18, "19": level19}
    for name in sys.argv[1:] or levels:
        levels[name]()
