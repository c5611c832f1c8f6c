#!/usr/bin/env python3
"""Writes campaign levels 8 to 11 (assets/levels/level08.tmj … level11.tmj).

The middle of the first world: each level brings one new thing and mixes it with what came before.
8 crosses a river on rising and sinking rafts under bats and hornets; 9 is a cave of gates opened by
keys, with loose stones, gunner worms and a hidden nook under the floor; 10 runs through
dusk past timed laser gates in low passages and crumbling bridges; 11 climbs into the treetops on
planks and lifts. Coordinates are world units (one per tile, y up), as in make_levels.py.

    tools/levels/levels_08_11.py            # writes all four
    tools/levels/levels_08_11.py 9 10       # only these
    tools/levels/levels_08_11.py --search "Level 9" assets/levels/level09.replay --jobs 3
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import DIRT, GRASS, LEDGE, STONE, TILE, WOOD, Level, prop  # noqa: E402,F401


class Map(Level):
    """Level plus the enemies and mechanisms of the middle levels."""

    def point(self, x, y, name):
        """A bare named point other objects refer to (a fall line's return point)."""
        pid = self.obj("Spawn", x, y, point=True)
        self.objects[-1]["type"] = ""
        self.objects[-1]["name"] = name
        return pid

    def bat(self, points, speed=2.0, flips="", **props):
        """A bat on a looping path; it turns at the listed path points."""
        pid = self.path(points)
        x, y = points[0]
        plist = [prop("Path", "object", pid), prop("Loop", "bool", True), prop("Speed", "float", float(speed))]
        if flips:
            plist.append(prop("ListFlipPoint", "string", flips))
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist += [prop(k, kinds[type(v)], v) for k, v in props.items()]
        self.obj("EnemyFlyPath", x, y, point=True, props=plist)

    def flyer(self, cls, x, y, **props):
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [prop(k, kinds[type(v)], v) for k, v in props.items()]
        self.obj(cls, x, y, point=True, props=plist or None)

    def river(self, x0, x1, bank_x, bank_y, damage=5):
        """Water between two banks with a bed of thorny reeds that reads as a drop: a fall stings and a
        second later the hero is back on the near bank. The fall line stands tall over the bed so that he
        cannot walk along the bottom."""
        self.fill(x0, x1, 0, 3, DIRT)
        self.spikes(x0, x1, 3, damage)
        back = self.point(bank_x, bank_y + 0.2, "Revert")
        self.obj("DeadLine", x0, 3.0, x1 - x0, 1.0, props=[prop("pointRevert", "object", back),
                                                            prop("damage", "float", 0.0)])

    def pingpong(self, x, y, w, rise, seconds=2.0, name=""):
        """A raft whose top is at y when drawn, rising `rise` tiles (negative sinks) and back every `seconds`."""
        extra = {"name": name} if name else {}
        self.obj("PlatformPingPong", x - w / 2, y - 0.5, w, 0.5,
                 props=[prop("posMove", "float", float(rise)), prop("timeMove", "float", float(seconds))], **extra)

    def ceiling(self, x0, x1, bottom, tile=STONE):
        self.fill(x0, x1, bottom, self.height, tile)

    def door(self, x, y, opens_with, h=3.0):
        """A gate of height h standing on y with rock above it up to the ceiling."""
        self.obj("Door", x - 0.5, y, 1, h, props=[prop("opensWith", "string", opens_with)])

    def key(self, x, y, name):
        self.obj("DoorKey", x, y, point=True, props=[prop("opens", "string", name)])

    def stone(self, x, y, distance=4.0, damage=15):
        self.obj("StoneFall", x - 0.5, y, 1, 1, props=[prop("distance", "float", float(distance)),
                                                      prop("damage", "float", float(damage))])

    def laser(self, x, y, h=3.0, on=1.0, off=1.0, damage=10):
        self.obj("Lazer", x - 0.5, y, 1, h, props=[prop("onSeconds", "float", float(on)),
                                                  prop("offSeconds", "float", float(off)),
                                                  prop("damage", "float", float(damage))])

    def crumble(self, x0, x1, y):
        """Crumbling blocks whose tops are at y: they give way a second after they are stepped on."""
        for x in range(x0, x1):
            self.obj("BoxJump", x, y - 1, 1, 1)

    def blink(self, x, y, w=3):
        self.obj("PlatformBlink", x - w / 2, y - 0.5, w, 0.5)

    def nook(self, x0, x1, y0, y1):
        """A secret room: covers over it fade once the hero is inside."""
        self.obj("PlatformHidden", x0, y0, x1 - x0, y1 - y0)

    def walker(self, x, y, **props):
        self.enemy("EnemyMeleeAttack", x, y, h=1.1, **props)


def level8():
    """River: rafts that rise and sink (ping-pong platforms) and the first flyers, bats on their rounds
    and hornets that chase; combined with the rafts, walkers and springs taught before."""
    L = Map(300, 22, "River", camera=7.0)
    b = 5
    L.ground(0, 22, b)
    L.spawn(3, b)
    L.decor("Tree", 1.5, b, 1.1)
    L.decor("Sign", 7, b, text="The river: ride the rafts across")
    L.coins(10, b + 1, 4)
    L.decor("Grass", 17, b)
    # The first crossing is a plain raft, as taught before.
    L.river(22, 34, 19, b)
    L.platform(24, b, 3, [(24, b), (32, b)], 2.5)
    L.coins(25, b + 2.5, 6, 1.2)
    L.ground(34, 50, b)
    L.decor("Sign", 36, b, 0.9, "Bats fly their rounds: strike or pass under")
    # A bat high enough to walk under: the hero meets it only if he jumps.
    L.bat([(40, b + 3.2), (48, b + 3.2)], flips="1")
    L.coins(41, b + 1, 5)
    L.decor("Rock", 45, b)
    # Rafts that bob: ride one up to the high bank.
    L.river(50, 66, 47, b)
    L.decor("Sign", 47.5, b, 0.8, "Some rafts rise and sink")
    L.pingpong(53, b, 3, 3.0, 2.0)
    L.pingpong(59.5, b + 3, 3, -3.0, 2.0)
    L.coins(53, b + 4.5, 1)
    L.coins(59.5, b + 5.5, 1)
    L.ground(66, 84, b + 3, STONE)
    L.fill(66, 84, 0, b + 1, DIRT)
    L.checkpoint(69, b + 3, 1)
    L.walker(78, b + 3, AttackBase=6)
    L.coins(71, b + 4, 4)
    L.knife(82, b + 3.8)
    # A river too wide to jump: a long raft under a bat that circles over the middle of the water.
    L.river(84, 106, 82, b + 3)
    L.platform(87, b + 3, 3, [(87, b + 3), (103, b + 3)], 3.0)
    L.bat([(91, b + 7), (98, b + 7), (98, b + 8.5), (91, b + 8.5)], flips="1,3")
    L.coins(89, b + 5, 10, 1.3)
    L.ground(106, 126, b)
    L.decor("Bush", 108, b)
    L.decor("Sign", 110, b, 0.9, "Hornets chase you: turn and strike")
    L.flyer("EnemyFly", 122, b + 5, Speed=2.5, sleepDistance=12.0)
    L.coins(112, b + 1, 5)
    # A spring to the high bank with a star: off the running line.
    L.spring(117, b, 11)
    L.ground(118, 126, b + 6, STONE)
    L.fill(118, 126, b, b + 6, DIRT)
    L.star(122, b + 7.5)
    L.coins(119, b + 7, 2)
    # Three bobbing rafts in a row, out of step with each other, over water too wide to jump.
    L.river(126, 150, 124, b + 6)
    L.pingpong(130, b + 3, 3, -3.0, 1.8)
    L.pingpong(137.5, b, 3, 3.0, 1.8)
    L.pingpong(145, b + 3, 3, -3.0, 1.8)
    L.coins(130, b + 4.5, 1)
    L.coins(137.5, b + 1.5, 1)
    L.coins(145, b + 4.5, 1)
    L.ground(150, 172, b)
    L.checkpoint(153, b, 2)
    L.decor("Tree", 155, b, 0.9, flip=True)
    # Two guards on the bank together: the sword clears the way.
    L.walker(162, b, AttackBase=6)
    L.walker(167, b, AttackBase=6)
    L.coins(159, b + 1, 4)
    L.star(169, b + 1.2)
    # Up the falls: a lift out of the water to the cliff top.
    L.river(172, 182, 170, b)
    L.platform(177, b, 3, [(177, b), (177, b + 8)], 2.0)
    L.coins(177, b + 2.5, 3, 0, 2)
    L.ground(182, 204, b + 8, STONE)
    L.fill(182, 204, 0, b + 6, DIRT)
    L.checkpoint(186, b + 8, 3)
    L.flyer("EnemyFly", 198, b + 12, Speed=2.5, sleepDistance=10.0)
    L.coins(189, b + 9, 5)
    L.decor("Bush", 201, b + 8)
    # The last test: down to the far bank on a raft under a bat.
    L.river(204, 228, 202, b + 8)
    L.platform(207, b + 6, 3, [(207, b + 6), (225, b + 3)], 3.0)
    L.bat([(211, b + 9), (221, b + 9)], speed=2.5, flips="1")
    L.coins(210, b + 7.5, 8, 1.8, -0.3)
    L.ground(228, 250, b)
    L.checkpoint(231, b, 4)
    L.walker(240, b, AttackBase=6)
    L.knife(234, b + 0.8)
    L.decor("Grass", 229.5, b, front=True)
    # The last test: a bobbing raft, a long raft and a hornet over the widest water.
    L.river(250, 278, 247, b)
    L.pingpong(253, b, 3, 3.0, 1.6)
    L.platform(259, b + 3, 3, [(259, b + 3), (273, b + 3)], 3.0)
    L.flyer("EnemyFly", 268, b + 8, Speed=2.5, sleepDistance=10.0)
    L.coins(253, b + 4.5, 1)
    L.coins(260, b + 5, 8, 1.6)
    L.ground(278, 300, b)
    L.walker(286, b, AttackBase=6)
    L.star(290.5, b + 1.2)
    L.victory(294, b)
    L.decor("Tree", 298, b, 1.2)
    L.write("level08.tmj", "River Rafts")


def level9():
    """Cave: gates opened by keys, loose stones that drop from the roof, gunner worms in low
    tunnels; Red hand piece 5 waits in a hidden nook under the floor, reached by dropping through."""
    L = Map(296, 22, "Cave", camera=6.5)
    base = 5
    L.ground(0, 30, base, STONE)
    L.ceiling(0, 30, base + 7)
    L.spawn(3, base)
    L.decor("Rock", 1.5, base, 1.1)
    L.decor("Sign", 7, base, text="Take the key: it opens the gate")
    L.coins(9, base + 1, 3)
    # The first gate with its key lying just before it.
    L.key(14, base + 0.8, "gate1")
    L.door(18, base, "gate1")
    L.ceiling(17, 19, base + 3)
    L.decor("Mushroom", 22, base)
    # Loose stones: the first drops well ahead of the hero, where he can see it fall.
    L.decor("Sign", 24, base, 0.9, "Loose stones fall: wait or run")
    L.stone(31, base + 6, distance=9.0)
    L.ground(30, 44, base, STONE)
    L.ceiling(30, 44, base + 7)
    L.coins(29, base + 1, 5)
    L.stone(38, base + 6, distance=3.0)
    L.coins(36, base + 1, 4)
    # A low tunnel with a gunner worm at its end and a guard before it.
    L.ground(44, 68, base, STONE)
    L.ceiling(44, 68, base + 3)
    L.walker(50, base, AttackBase=6)
    L.walker(57, base, AttackBase=6)
    L.enemy("WormGun", 62, base, w=1.1, h=0.9, AttackBase=6, ViewDistance=10.0)
    L.coins(46, base + 1, 3)
    L.coins(54, base + 1, 4)
    L.checkpoint(70, base, 1)
    # The key hall: the key lies on the high planks, the gate stands at the hall's far end.
    L.ground(68, 96, base, STONE)
    L.ceiling(68, 96, base + 11)
    L.decor("Sign", 73, base, 0.9, "Find the key to open the gate")
    L.plank(76, 80, base + 3)
    L.plank(81, 85, base + 6)
    L.coins(76.5, base + 4, 3)
    L.key(83, base + 7.2, "gold")
    # A star for a jump off the top plank toward the roof.
    L.star(79, base + 9.5)
    L.coins(86, base + 8, 3, 1.0, -0.8)
    L.stone(90, base + 10, distance=3.0)
    L.door(94, base, "gold")
    L.ceiling(93, 95, base + 3)
    # Past the gate a stretch of floor; the plank in it is the way into a hidden nook with the hand piece.
    L.ground(96, 132, base, STONE)
    L.ceiling(96, 132, base + 7)
    L.clear(100, 110, 2, base - 1)  # the nook, cut out of the rock
    L.fill(100, 110, 0, 2, DIRT)
    L.fill(103, 106, base - 1, base, WOOD)
    L.nook(100, 110, 2, base)
    L.decor("Mushroom", 104.5, base, 0.8)
    L.hand_piece(108, 2.8, 5)
    L.star(101.5, 2.8)
    L.coins(102.5, 2.6, 3, 1.0)
    L.coins(112, base + 1, 4)
    L.enemy("WormGun", 124, base, w=1.1, h=0.9, AttackBase=6, ViewDistance=9.0, facingRight=False)
    L.stone(118, base + 6, distance=3.5)
    L.coins(118, base + 1, 3)
    L.checkpoint(134, base, 2)
    # A shaft up: planks to a ledge where the second key is; the gate it opens is below, further on.
    L.ground(132, 168, base, STONE)
    L.ceiling(132, 150, 18)
    L.plank(138, 142, base + 3)
    L.plank(143, 147, base + 6)
    L.ground(148, 164, base + 8, STONE)
    L.ceiling(150, 164, base + 11)
    L.coins(139, base + 4, 3)
    L.coins(144, base + 7, 3)
    L.walker(156, base + 8, AttackBase=6)
    L.key(161, base + 8.8, "exit")
    L.knife(152, base + 8.8)
    L.coins(151, base + 9, 3)
    L.ceiling(164, 176, base + 12)
    L.ceiling(176, 206, base + 8)
    L.ceiling(206, 226, base + 10)
    L.ceiling(240, 263, base + 11)
    L.ceiling(282, 296, base + 8)
    L.coins(166, base + 3, 3, 1.0, -0.8)
    L.door(174, base, "exit")
    L.ceiling(173, 175, base + 3)
    L.decor("Sign", 170, base, 0.9, "The key from the ledge opens it")
    # The last run: stones and a worm together.
    L.ground(168, 206, base, STONE)
    L.stone(180, base + 7, distance=3.0)
    L.coins(178, base + 1, 4)
    L.enemy("WormGun", 190, base, w=1.1, h=0.9, AttackBase=6, ViewDistance=9.0)
    L.stone(186, base + 7, distance=3.0)
    L.coins(193, base + 1, 4)
    L.star(199, base + 2.5)
    # Stalagmites under stepping planks with loose stones over them, then a tunnel of guards.
    L.spike_pit(206, 222, floor=3)
    L.plank(208, 212, base + 2)
    L.plank(214, 218, base + 3)
    L.stone(210, base + 7, distance=2.5)
    L.stone(216, base + 7, distance=2.5)
    L.coins(208.5, base + 3, 3)
    L.coins(214.5, base + 4, 3)
    L.ground(222, 296, base, STONE)
    L.ceiling(226, 240, base + 3)
    L.walker(230, base, AttackBase=6)
    L.enemy("WormGun", 237, base, w=1.1, h=0.9, AttackBase=6, ViewDistance=8.0)
    L.coins(227, base + 1, 3)
    L.coins(233, base + 1, 3)
    L.checkpoint(243, base, 3)
    # The last gate: its key lies up on the planks under loose stones.
    L.plank(248, 252, base + 3)
    L.plank(253, 258, base + 6)
    L.stone(251, base + 9.5, distance=2.5)
    L.key(256, base + 7.2, "last")
    L.coins(248.5, base + 4, 3)
    L.coins(259, base + 6, 3, 1.0, -1.0)
    L.door(264, base, "last")
    L.ceiling(263, 266, base + 3)
    L.ceiling(266, 282, base + 3)
    L.walker(271, base, AttackBase=6)
    L.enemy("WormGun", 279, base, w=1.1, h=0.9, AttackBase=6, ViewDistance=8.0)
    L.coins(268, base + 1, 3)
    L.victory(290, base)
    L.decor("Rock", 294, base, 1.2)
    L.write("level09.tmj", "Keys of the Cave")


def level10():
    """Dusk: laser gates in low passages that must be timed (they cannot be jumped), crumbling bridges
    over spiked pits, blinking platforms that only warn; wizards and guards between."""
    L = Map(294, 20, "Dusk", camera=6.5)
    base = 5
    L.ground(0, 26, base)
    L.spawn(3, base)
    L.decor("Tree", 1.5, base, 1.1)
    L.decor("Sign", 7, base, text="Lasers blink: pass while they are off")
    L.coins(10, base + 1, 3)
    L.enemy("EnemyWalk", 21, base, h=0.7, AttackBase=5)
    # The first gate stands alone in the open: it can be jumped, so it teaches the rhythm safely.
    L.laser(16, base)
    L.coins(19, base + 1, 3)
    L.decor("Bush", 23, base)
    # A low passage: the gate fills it, so only timing gets through.
    L.ground(26, 46, base, STONE)
    L.ceiling(26, 46, base + 3)
    L.laser(32, base, h=3, on=1.0, off=1.2)
    L.coins(28, base + 1, 3)
    L.coins(34, base + 1, 2)
    L.walker(37, base, AttackBase=6)
    L.laser(40, base, h=3, on=1.2, off=1.2)
    L.coins(42, base + 1, 3)
    L.ground(46, 60, base)
    L.decor("Sign", 48, base, 0.9, "Crumbling blocks fall a second after a step")
    L.walker(54, base, AttackBase=6)
    # A crumbling bridge over a spiked pit.
    L.spike_pit(60, 72, floor=3)
    L.crumble(60, 72, base)
    L.coins(61, base + 2, 5, 2.2)
    L.ground(72, 90, base)
    L.checkpoint(75, base, 1)
    L.enemy("Wizard", 86, base, h=1.6, AttackBase=6, ViewDistance=9.0)
    L.coins(78, base + 1, 4)
    L.walker(80.5, base, AttackBase=6)
    L.decor("Rock", 83, base)
    # Blinking planks over thorns: they flicker but hold.
    L.spike_pit(90, 108, floor=3)
    L.blink(93, base + 1.5)
    L.blink(99, base + 2.5)
    L.blink(105, base + 1.5)
    L.coins(92, base + 3, 3)
    L.coins(98, base + 4, 3)
    L.ground(108, 124, base)
    L.star(116, base + 6)
    L.plank(113, 118, base + 3)
    L.walker(121, base, AttackBase=6)
    # Two gates in one low passage, out of step, with a guard between them.
    L.ground(124, 150, base, STONE)
    L.ceiling(124, 150, base + 3)
    L.laser(128, base, h=3, on=1.0, off=1.0)
    L.coins(130, base + 1, 4)
    L.walker(138, base, AttackBase=6)
    L.laser(146, base, h=3, on=1.4, off=1.0)
    L.ground(150, 160, base)
    L.checkpoint(153, base, 2)
    L.knife(157, base + 0.8)
    # Crumbling steps up, then the last passage: a gate with a wizard beyond it.
    L.spike_pit(160, 174, floor=3)
    L.crumble(161, 164, base + 1)
    L.crumble(166, 169, base + 2)
    L.crumble(171, 174, base + 3)
    L.ground(174, 208, base + 3)
    L.fill(160, 208, 0, 2, DIRT)
    L.coins(162, base + 3, 3)
    L.coins(167, base + 4, 3)
    L.ceiling(178, 196, base + 6)
    L.laser(184, base + 3, h=3, on=1.0, off=1.0)
    L.coins(187, base + 4, 4)
    L.walker(189.5, base + 3, AttackBase=6)
    L.laser(192, base + 3, h=3, on=1.0, off=1.4)
    L.enemy("Wizard", 200, base + 3, h=1.6, AttackBase=6, ViewDistance=8.0)
    L.star(196, base + 4.2)
    L.coins(201, base + 4, 3)
    # The short test: a crumbling bridge over thorns with a gate standing on it.
    L.spike_pit(208, 226, floor=5)
    L.crumble(208, 226, base + 3)
    L.laser(217, base + 3, h=3, on=1.0, off=1.0)
    L.star(217, base + 7.5)
    L.coins(209, base + 5, 4, 1.5)
    L.coins(220, base + 5, 4, 1.5)
    L.ground(226, 294, base + 3)
    L.checkpoint(229, base + 3, 3)
    L.enemy("EnemyWalk", 234, base + 3, h=0.7, AttackBase=5)
    # Three gates out of step in one last passage, a guard waiting between the second and third.
    L.ceiling(240, 268, base + 6)
    L.laser(244, base + 3, h=3, on=0.8, off=1.2)
    L.laser(250, base + 3, h=3, on=1.2, off=0.8)
    L.coins(246, base + 4, 3)
    L.walker(256, base + 3, AttackBase=6)
    L.laser(263, base + 3, h=3, on=1.0, off=1.0)
    L.coins(265, base + 4, 2)
    L.enemy("Wizard", 278, base + 3, h=1.6, AttackBase=6, ViewDistance=8.0)
    L.coins(272, base + 4, 4)
    L.victory(287, base + 3)
    L.decor("Tree", 292, base + 3, 1.1)
    L.write("level10.tmj", "Dusk Gates")


def level11():
    """Treetops: a climb up through the branches on planks and lifts, bats and hornets in the canopy;
    Blue hand piece 6 on a high branch off the path."""
    L = Map(240, 44, "Treetops", camera=7.5)
    L.ground(0, 24, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.2)
    L.decor("Sign", 7, 4, text="Climb the branches to the canopy")
    L.coins(9, 5, 3)
    # The first trunk: branches stepping up to the right.
    L.fill(24, 27, 0, 14, DIRT)
    L.plank(14, 18, 7)
    L.plank(18, 23, 10)
    L.coins(15, 8, 3)
    L.coins(19, 11, 3)
    L.plank(27, 33, 14)
    L.coins(28, 15, 4)
    L.walker(30.5, 14, AttackBase=6)
    # A lift beside the trunk up to the second tier.
    L.platform(36, 14, 3, [(36, 14), (36, 22)], 2.0)
    L.coins(36, 17, 3, 0, 1.5)
    L.fill(39, 42, 0, 22, DIRT)
    L.plank(39, 50, 22)
    L.checkpoint(44, 22, 1)
    L.bat([(44, 26), (50, 26)], flips="1")
    L.coins(46, 23, 3)
    L.plank(50, 54, 25)
    L.plank(54, 58, 28)
    L.fill(58, 61, 0, 28, DIRT)
    L.plank(58, 68, 28)
    L.coins(55, 29, 3)
    L.flyer("EnemyFly", 66, 32, Speed=2.5, sleepDistance=12.0)
    # The side branch with the hand piece: up a lift and out to the left, above the tier below.
    L.plank(62, 66, 32)
    L.plank(60, 64, 35)
    L.plank(54, 59, 38)
    L.hand_piece(55, 39, 6, "Blue")
    L.coins(61, 36, 3)
    L.star(56.5, 39)
    # Across the canopy on rafts between the crowns.
    L.platform(71, 28, 3, [(71, 28), (80, 28)], 2.5)
    L.bat([(73, 31.5), (79, 31.5)], flips="1")
    L.coins(72, 30, 6, 1.4)
    L.fill(83, 86, 0, 28, DIRT)
    L.plank(83, 96, 28)
    L.walker(90, 28, AttackBase=6)
    L.coins(85, 29, 4)
    L.checkpoint(87.5, 28, 2)
    L.spring(95, 28, 13)
    L.plank(98, 103, 33)
    L.coins(95, 31, 3, 0, 1.5)
    L.plank(104, 108, 36)
    L.fill(108, 111, 0, 36, DIRT)
    L.plank(108, 120, 36)
    L.star(115, 37.2)
    L.knife(112, 36.8)
    L.flyer("EnemyFly", 118, 40, Speed=2.5, sleepDistance=10.0)
    # Down the far side on a lift and a stair of branches to the forest floor.
    L.platform(123, 36, 3, [(123, 36), (123, 22)], 2.5)
    L.coins(123, 30, 3, 0, -2)
    L.plank(126, 131, 21)
    L.plank(131, 136, 18)
    L.bat([(129, 23.5), (135, 23.5)], flips="1")
    L.plank(137, 141, 15)
    L.plank(142, 146, 12)
    L.coins(127, 22, 3)
    L.coins(138, 16, 3)
    L.coins(143, 13, 3)
    L.ground(146, 176, 8)
    # Through the hollow at the foot of an old oak: a low way the guards hold.
    L.fill(152, 166, 11, 24, DIRT)
    L.plank(151, 167, 24)
    L.decor("Bush", 155, 24)
    L.decor("Mushroom", 162, 24)
    L.walker(157, 8, AttackBase=6)
    L.walker(162, 8, AttackBase=6)
    L.coins(150, 9, 2)
    L.coins(159, 9, 2)
    # The last lift up to the treehouse, a bat on watch over it.
    # A hero who misses it lands in the hollow below and waits there for it to come down.
    L.fill(176, 180, 0, 5, DIRT)
    L.platform(178, 8, 3, [(178, 8), (178, 19)], 2.2)
    L.coins(178, 11, 3, 0, 2.5)
    L.fill(180, 184, 0, 19, DIRT)
    L.plank(180, 198, 19)
    L.checkpoint(186, 19, 3)
    L.fill(194, 197, 0, 19, DIRT)
    L.bat([(188, 22.5), (196, 22.5)], flips="1")
    L.coins(189, 20, 4)
    # From the treehouse over to the last crown on a raft, a hornet on the way.
    L.platform(201, 19, 3, [(201, 19), (213, 23)], 2.5)
    L.flyer("EnemyFly", 210, 28, Speed=2.5, sleepDistance=10.0)
    L.star(207, 25.5)
    L.coins(202, 21.5, 6, 2.0, 0.7)
    L.fill(216, 219, 0, 23, DIRT)
    L.plank(216, 240, 23)
    L.fill(236, 239, 0, 23, DIRT)
    L.walker(225, 23, AttackBase=6)
    L.coins(220, 24, 3)
    L.victory(232, 23)
    L.decor("Bush", 238, 23, 1.1)
    L.decor("Bush", 148, 8, front=True)
    L.write("level11.tmj", "Treetop Climb")


LEVELS = {8: level8, 9: level9, 10: level10, 11: level11}


HURT = 3.0


def fighting_score(s, length):
    """find_run's score weighted toward a good player's run: a point of health lost costs HURT tenths of a
    tile of progress (a hit about three tiles) and a guard beaten is worth twelve, so the search waits for
    a guard and fights him instead of barging through."""
    health, _ = s["health"].split("/")
    return (float(s["x"]) * 10 + float(health) * HURT + int(s["kills"]) * 120 + int(s["coins"]) * 0.8
            + int(s["stars"]) * 6 - length * 0.004)


def search(argv):
    """`levels_08_11.py --search "Level 8" out.replay [--hurt W] [find_run options]`: find_run with
    fighting_score; a larger --hurt makes it wait out lasers rather than run through them."""
    global HURT
    import find_run
    if "--hurt" in argv:
        i = argv.index("--hurt")
        HURT = float(argv[i + 1])
        argv = argv[:i] + argv[i + 2:]
    find_run.score = fighting_score
    sys.argv = ["find_run.py"] + argv
    return find_run.main()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--search"]:
        sys.exit(search(sys.argv[2:]))
    for n in [int(a) for a in sys.argv[1:]] or LEVELS:
        LEVELS[n]()
