#!/usr/bin/env python3
"""Writes levels 12 to 15 (assets/levels/level12.tmj … level15.tmj): the last four of the combining
stretch. Each brings one new thing and mixes it with what the earlier levels taught:

    12  Cave      falling stones from the roof (with guards, spiked pits, rafts, a laser, bats)
    13  River     frogs: hoppers in the river banks and tongue frogs on the fords
    14  Night     spiders on threads (with lamps, flyers, guards, frogs) and a hidden cellar
    15  Treetops  squirrels throwing nuts from the branches, over a long drop, with all of the above

Run it after changing a layout; it writes only these four maps.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import DIRT, GRASS, LEDGE, STONE, TILE, WOOD, Level, prop  # noqa: E402,F401


# Enemies gain 3 touch damage and 5 health a level; these levels keep their bases at the floor so two
# touches, not one, end a fresh hero's run, and a guard falls to five or six swings. Health starts 5 below
# HPBase outside a level picked on the map (the scene list, recorded runs), and a body with no health
# left takes no blows, so HPBase 6 is the least that leaves every enemy one blow to fall to there.
SOFT = {"HPBase": 6, "AttackBase": 0}


class Map(Level):
    def guard(self, x, y, **extra):
        return self.enemy("EnemyMeleeAttack", x, y, h=1.1, **{**SOFT, **extra})

    def foe(self, cls, x, y, w=1.0, h=1.0, **extra):
        return self.enemy(cls, x, y, w=w, h=h, **{**SOFT, **extra})

    def bat(self, points, speed=2.0):
        """A flyer on a closed loop of points, turning at the far end."""
        pid = self.path(points)
        x, y = points[0]
        self.obj("EnemyFlyPath", x, y, point=True, props=[
            prop("Path", "object", pid), prop("Loop", "bool", True), prop("Speed", "float", speed),
            prop("ListFlipPoint", "string", str(len(points) // 2)),
            prop("HPBase", "int", SOFT["HPBase"]), prop("AttackBase", "int", 0)])

    def chaser(self, x, y):
        self.obj("EnemyFly", x, y, point=True, props=[prop("HPBase", "int", SOFT["HPBase"]), prop("AttackBase", "int", 0),
                                                      prop("sleepDistance", "float", 12.0)])

    def stone(self, x, y, distance=4.0, damage=20):
        """A loose stone under the roof, (x, y) its centre: it drops once the hero is `distance` short of it."""
        self.obj("StoneFall", x - 0.5, y - 0.5, 1, 1, props=[prop("distance", "float", float(distance)),
                                                             prop("damage", "float", float(damage))])

    def spider(self, x, y, drop, damage=10):
        self.obj("SpiderLine", x, y, point=True, props=[prop("drop", "float", float(drop)),
                                                        prop("damage", "float", float(damage))])

    def laser(self, x, y, on=1.0, off=1.0, damage=15, h=3.0):
        self.obj("Lazer", x - 0.5, y, 1, h, props=[prop("onSeconds", "float", on), prop("offSeconds", "float", off),
                                                   prop("damage", "float", float(damage))])

    def lamp(self, x, y):
        self.obj("LightAuto", x - 0.25, y, 0.5, 2.5)

    def __init__(self, width, height, theme, camera=6.0, floor=GRASS):
        super().__init__(width, height, theme, camera)
        self.floor = floor

    def ground(self, x0, x1, top, tile=None):
        super().ground(x0, x1, top, self.floor if tile is None else tile)

    def roof(self, x0, x1, bottom):
        """Cave rock from `bottom` up to the top of the map."""
        self.fill(x0, x1, bottom, self.height, STONE)

    def river(self, x0, x1, floor=1, damage=10, back=None):
        """A gap down to the river: a fall line at its bottom sends the hero back to `back` (x, y), a
        little hurt; the bed is muddy, with reeds, so it reads as the bottom of a drop."""
        self.fill(x0, x1, 0, floor, DIRT)
        for rx in range(x0 + 1, x1 - 1, 3):
            self.decor("Grass", rx + 0.5, floor, 0.9, flip=rx % 2 == 0)
        bx, by = back if back else (x0 - 1.5, 6)
        revert = self.obj("Spawn", bx, by, point=True)
        self.objects[-1]["type"] = ""
        self.objects[-1]["name"] = "Revert"
        self.obj("DeadLine", x0, floor, x1 - x0, 0.6, props=[prop("pointRevert", "object", revert),
                                                            prop("damage", "float", float(damage))])

    def blue_piece(self, x, y, ident):
        self.hand_piece(x, y, ident, "Blue")


# ---------------------------------------------------------------------------------------------------
def level12():
    """Cave: stones hang under the roof and drop when the hero comes near. The first one falls well ahead
    of him where he can watch it; then one he must run under; then stones over fights, rafts, a laser
    gate, a chimney climb to an upper gallery with the door's key, and a last fight in a low gallery."""
    L = Map(300, 22, "Cave", floor=STONE)
    L.roof(0, 300, 11)
    L.ground(0, 34, 4)
    L.spawn(3, 4)
    L.decor("Rock", 1.2, 4, 1.2)
    L.decor("Sign", 6.5, 4, text="Loose stones drop as you come near")
    # Taught: this stone drops while the hero is still far off, in plain view, and only grazes.
    L.stone(16, 10, distance=9, damage=10)
    L.coins(18, 5, 4)
    L.decor("Mushroom", 23, 4)
    L.decor("Sign", 24.5, 4, 0.9, "Keep running under them!")
    L.stone(29, 10, distance=3, damage=10)
    L.coins(27.5, 5, 3)
    # A guard on an island of its own, a stone just past it.
    L.ground(34, 35, 3)
    L.ground(35, 48, 4)
    L.guard(41, 4)
    L.stone(45.5, 10, distance=2.5)
    L.knife(37, 4.8)
    L.spike_pit(48, 53)
    L.coins(49, 7.5, 4)
    # A low gallery, two rows high: its guards cannot be jumped over.
    L.ground(53, 92, 4)
    L.roof(57, 82, 6)
    L.decor("Sign", 54.8, 4, 0.8, "Too low to jump: fight!")
    L.guard(64, 4)
    L.guard(75, 4)
    L.coins(59, 4.8, 3)
    L.coins(68, 4.8, 4)
    L.stone(85, 10, distance=2)
    L.checkpoint(88, 4, 1)
    L.decor("Sign", 90.5, 4, 0.9, "Ride the rafts over the spikes")
    # Rafts over a long spiked gully, a rock island between them with a stone that falls as you come.
    L.spike_pit(92, 124)
    L.platform(95, 4.5, 3, [(95, 4.5), (103, 4.5)], 2.0)
    L.coins(95, 7, 6, 1.4)
    L.ground(106, 111, 6, STONE)
    L.fill(106, 111, 0, 2, DIRT)
    L.stone(108.5, 10, distance=6)
    L.platform(114, 6, 3, [(114, 6), (121, 6)], 2.0)
    L.coins(113.5, 8.5, 5, 1.4)
    L.ground(124, 206, 4)
    # A laser gate with a stone right behind it: wait for the beam, then do not stop.
    L.laser(131, 4)
    L.stone(134, 10, distance=2)
    L.decor("Mushroom", 127, 4)
    # The guard island, and above it a cleft in the roof where the blue piece hides.
    L.ground(138, 139, 3)
    L.ground(152, 153, 3)
    L.guard(146, 4)
    L.clear(136, 158, 11, 17)
    L.plank(140, 144, 8)
    L.plank(146, 151, 11)
    L.plank(153, 157, 14)
    L.coins(140.5, 9, 3)
    L.star(148.5, 12.5)
    L.blue_piece(155, 15.2, 7)
    L.bat([(156, 7), (162, 7), (162, 9), (156, 9)])
    L.checkpoint(166, 4, 2)
    L.decor("Rock", 170, 4)
    # The stone gallery: five stones, two thorn strips to hop on the way.
    L.roof(172, 200, 10)
    for sx in (176, 180, 184, 188, 192):
        L.stone(sx, 9.4, distance=3.5)
    L.spikes(182, 183.5, 4)
    L.spikes(190, 191.5, 4)
    L.coins(174, 5, 3)
    L.coins(185, 5, 3)
    L.star(195, 5)
    L.knife(198, 4.8)
    L.spike_pit(200, 204)
    L.coins(201, 7, 3)
    # A chimney up to the upper gallery, where the key to the last door lies among falling stones.
    L.clear(204, 222, 11, 20)
    L.plank(207, 211, 7)
    L.plank(213, 217, 10)
    L.plank(218, 222, 13)
    L.coins(208, 8, 3)
    L.coins(214, 11, 3)
    L.ground(222, 250, 12, STONE)
    L.clear(222, 256, 12, 17)
    L.clear(250, 256, 4, 12)
    L.stone(230, 16.4, distance=3)
    L.stone(237, 16.4, distance=3)
    # The key lies in a crawl two rows high, so nobody leaps over it on the way to the door.
    L.fill(240, 247, 14, 17, STONE)
    L.obj("DoorKey", 243, 12.8, point=True, props=[prop("opens", "string", "cave")])
    L.star(248.5, 13)
    L.coins(225, 13, 3)
    L.bat([(232, 14), (238, 14), (238, 15.5), (232, 15.5)])
    L.ground(250, 300, 4)
    L.checkpoint(258, 4, 3)
    # The last test: a low gallery with two guards, then the locked door.
    L.roof(262, 282, 6)
    L.guard(268, 4)
    L.guard(277, 4)
    L.coins(264, 4.8, 3)
    L.coins(271, 4.8, 3)
    L.obj("Door", 285.5, 4, 1, 2.5, props=[prop("opensWith", "string", "cave")])
    L.fill(285, 287, 7, 11, STONE)
    L.stone(290, 10, distance=2)
    L.victory(294, 4)
    L.decor("Rock", 298, 4, 1.3, front=True)
    L.write("level12.tmj", "Rumbling Cave")


def write_all(names):
    for name in names:
        globals()[name]()



def frog(L, x, y, right=False):
    """A hopping frog. It leaps far and turns back from any bank it meets, so each one lives in a gully
    with a bank on both sides: a step or two from the one it faces and about 18 from the other, which
    both keep its leaps below their tops."""
    L.foe("FrogJump", x, y, w=0.7, h=0.6, facingRight=right)


def tongue_frog(L, x, y, right=False):
    """A frog that shoots its tongue at a hero it sees on its side; behind it, it is blind."""
    L.foe("FrogAttack", x, y, w=1.0, h=0.8, facingRight=right)


def level13():
    """River: frogs. The first hops in a pen under a plank bridge where the hero watches it safely; then
    frogs that leap into the banks at the hero's feet, tongue frogs on the fords that only look one way,
    rafts over the river, guards and a bat; the last test is a pair of frogs in a gully."""
    L = Map(300, 20, "River")
    L.ground(0, 26, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.2, 4, 1.1)
    L.decor("Sign", 7, 4, text="Frogs leap far and hit hard")
    L.coins(10, 5, 4)
    L.knife(16, 4.8)
    L.decor("Flower", 19, 4)
    # The pen: the hero crosses a stone footbridge and watches the frog leap from bank to bank below
    # it; the bridge is solid, so the frog bumps its head and cannot reach him.
    L.ground(22, 26, 7)
    L.ground(26, 30, 11)
    L.ground(30, 46, 5)
    L.fill(30, 46, 10, 11, STONE)
    L.ground(46, 50, 11)
    frog(L, 38, 5)
    L.coins(31, 12, 4, 1.2)
    L.coins(40, 12, 4, 1.2)
    L.decor("Grass", 32, 5)
    L.decor("Grass", 44, 5, flip=True)
    L.decor("Sign", 28, 11, 0.8, "Watch it from the bridge")
    # Down into a gully of the river bank: its frog leaps from bank to bank, hitting each low down and
    # turning back, so it stays in the gully; the hero passes while it sits.
    L.ground(50, 68, 4)
    L.decor("Sign", 52.5, 4, 0.8, "Pass while it sits")
    frog(L, 66.5, 4, right=True)
    L.coins(55, 5, 3)
    L.ground(68, 84, 8)
    L.coins(70, 9, 4)
    L.guard(78, 8)
    L.decor("Bush", 82.5, 8)
    # The river, and a raft over it.
    L.river(84, 98, back=(82, 8))
    L.platform(87, 8, 3, [(87, 8), (95, 8)], 2.0)
    L.coins(87, 10, 6, 1.3)
    L.ground(98, 108, 6)
    L.checkpoint(101, 6, 1)
    # A ford: a tongue frog on an island looks back at the bank; from behind it is harmless.
    L.decor("Sign", 104.5, 6, 0.8, "Tongue frogs look one way: hit them from behind")
    L.river(108, 111, back=(106, 6))
    L.ground(111, 116, 6)
    tongue_frog(L, 112.5, 6)
    L.river(116, 119, back=(114.5, 6))
    L.ground(119, 150, 6)
    L.coins(120, 7, 4)
    L.star(113.5, 9)
    L.bat([(128, 9), (136, 9), (136, 11), (128, 11)])
    L.guard(144, 6)
    L.knife(131, 6.8)
    # Two rafts, one rising, with a frog leaping on the island between them.
    L.river(150, 182, back=(148, 6))
    L.platform(153, 6, 3, [(153, 6), (159, 6)], 2.0)
    L.ground(162, 170, 7)
    frog(L, 168.5, 7, right=True)
    L.fill(170, 172, 0, 12, DIRT)
    L.fill(170, 172, 12, 13, GRASS)
    L.coins(163, 8, 3)
    L.platform(175, 8, 3, [(175, 8), (175, 13), (180, 13)], 2.0)
    L.coins(175, 15, 3, 1.2)
    L.ground(182, 196, 12)
    L.checkpoint(186, 12, 2)
    L.star(193, 13)
    # Tongue frogs on the steps down, each looking up the river at the hero; planks carry him over.
    L.ground(196, 206, 9)
    tongue_frog(L, 203, 9)
    L.plank(193, 199, 14)
    L.ground(206, 216, 6)
    tongue_frog(L, 213, 6)
    L.plank(204, 210, 11)
    L.coins(194, 15, 4)
    L.coins(205, 12, 4)
    L.ground(216, 232, 4)
    L.guard(225, 4)
    L.coins(218, 5, 4)
    L.knife(221, 4.8)
    # The last test: two frogs in a gully between high banks, leaping at each other.
    L.ground(232, 236, 8)
    L.fill(236, 254, 0, 3, DIRT)
    L.ground(254, 258, 8)
    frog(L, 238, 3, right=False)
    frog(L, 252, 3, right=True)
    L.plank(240, 250, 10)
    L.coins(241, 11, 6, 1.5)
    L.star(245, 4)
    L.ground(258, 300, 5)
    L.coins(262, 6, 5)
    L.bat([(270, 8), (277, 8), (277, 10), (270, 10)])
    L.decor("Tree", 284, 5)
    L.victory(292, 5)
    L.decor("Bush", 297, 5, 1.1, front=True)
    L.write("level13.tmj", "Frog Ford")


def level14():
    """Night: spiders bob on their threads. The first one stops short of the hero's head; then ones that
    reach the ground and must be passed as they climb, spiders over a spiked jump and over a raft, mixed
    with lamps, guards, bats, a frog, a laser and a falling stone. A well off the path leads to a cellar
    hidden behind a false wall, with the blue piece."""
    L = Map(300, 22, "Night")
    L.ground(0, 34, 5)
    L.spawn(3, 5)
    L.lamp(1.5, 5)
    L.decor("Sign", 7, 5, text="Spiders drop on threads: pass as they climb")
    L.coins(10, 6, 3)
    # Taught: this spider stops well above the hero's head.
    L.decor("Tree", 16, 5, 1.4)
    L.spider(16, 11, 3.5)
    L.coins(14.5, 6, 4)
    L.lamp(21, 5)
    # This one reaches the ground.
    L.spider(27, 12, 6.5)
    L.decor("Mushroom", 31, 5)
    L.ground(34, 35, 4)
    L.ground(35, 46, 5)
    L.guard(41, 5)
    L.knife(37, 5.8)
    # A spiked pit with a spider over the middle of the jump.
    L.spike_pit(46, 52, floor=3)
    L.spider(49, 13, 3.0)
    L.coins(47, 8, 4, 1.2)
    L.ground(52, 62, 8)
    L.lamp(55, 8)
    L.coins(57, 9, 4)
    # A frog in a gully wide enough that it meets each bank low down and turns back.
    L.ground(62, 80, 4)
    frog(L, 78.5, 4, right=True)
    L.ground(80, 96, 8)
    L.coins(82, 9, 4)
    L.bat([(86, 11), (93, 11), (93, 13), (86, 13)])
    L.checkpoint(94, 8, 1)
    # A row of spiders over the path: wait for them to climb, then run.
    L.ground(96, 150, 8)
    L.decor("Sign", 98.5, 8, 0.8, "Wait for them all to climb")
    for sx in (103, 106, 109):
        L.spider(sx, 15, 6.6)
    L.coins(102, 9, 9)
    L.lamp(113, 8)
    L.guard(124, 8)
    L.coins(118, 9, 3)
    L.star(140, 9)
    # The well: a drop off the path into a cellar behind a false wall, and a hatch back up.
    L.ground(150, 200, 8)
    L.clear(146, 148, 2, 8)
    L.fill(146, 148, 0, 2, DIRT)
    L.clear(148, 162, 2, 6)
    L.fill(148, 162, 0, 2, DIRT)
    L.obj("PlatformHidden", 148, 2, 14, 4)
    L.coins(150, 3, 5, 1.2)
    L.star(157, 3.2)
    L.blue_piece(160, 3.5, 8)
    L.clear(160, 162, 6, 8)
    L.plank(160, 162, 8)
    L.decor("Mushroom", 145, 8)
    L.lamp(166, 8)
    L.checkpoint(170, 8, 2)
    L.laser(178, 8)
    L.coins(180, 9, 3)
    L.ground(183, 186, 8)
    # A raft over a long spiked gully, spiders hanging over its way.
    L.spike_pit(186, 214, floor=4)
    L.platform(189, 8, 3, [(189, 8), (211, 8)], 2.5)
    L.spider(197, 15.5, 6.1)
    L.spider(204, 15.5, 6.1)
    L.coins(193, 10, 8, 2.0)
    L.ground(214, 262, 8)
    L.checkpoint(217, 8, 3)
    L.guard(226, 8)
    L.lamp(229, 8)
    tongue_frog(L, 240, 8, right=False)
    L.plank(232, 244, 12)
    L.coins(233, 13, 6, 1.6)
    L.guard(252, 8)
    L.knife(246, 8.8)
    # The last test: up the hill on planks, a spider over each.
    L.ground(262, 300, 8)
    L.plank(264, 268, 11)
    L.spider(266, 18, 5.6)
    L.plank(270, 274, 14)
    L.spider(272, 21, 5.6)
    L.ground(276, 300, 14)
    L.star(272, 15.5)
    L.coins(277, 15, 4)
    L.lamp(284, 14)
    L.victory(292, 14)
    L.decor("Tree", 297, 14, 1.1)
    L.write("level14.tmj", "Spider Night")


def trunk(L, x0, x1, top):
    """A tree trunk standing on the forest floor, leafy on top."""
    L.trunks.append((x0, x1))
    L.fill(x0, x1, 0, top - 1, DIRT)
    L.fill(x0, x1, top - 1, top, GRASS)


def squirrel(L, x, y, right=False):
    L.foe("Squirrel", x, y, facingRight=right)


def floor_thorns(L):
    """The forest floor below the branches: a dirt bed with thorns between the trunks, the price of a
    fall; a double jump climbs back out."""
    L.fill(0, L.width, 0, 4, DIRT)
    edge = 0
    for x0, x1 in sorted(L.trunks):
        if x0 > edge:
            L.spikes(edge, x0, 4)
        edge = max(edge, x1)
    if edge < L.width:
        L.spikes(edge, L.width, 4)


def level15():
    """Treetops: squirrels throw nuts in an arc from the branches. The first throws from high above at
    the path behind the hero, then one stands on the path (close in, its nuts fly over), then squirrels
    over rafts, on a canopy road reached by a spring and on a stair of branches at the end; guards,
    spiders and bats on the way, thorns on the forest floor below."""
    L = Map(300, 24, "Treetops", camera=6.5)
    L.trunks = []
    trunk(L, 0, 14, 8)
    L.spawn(3, 8)
    L.decor("Tree", 1.5, 8, 1.2)
    L.decor("Sign", 7, 8, text="Squirrels throw nuts in an arc")
    L.plank(14, 21, 8)
    L.coins(15, 9, 5)
    trunk(L, 21, 34, 8)
    # Taught: this squirrel sits high and its nuts land behind a hero who keeps going.
    L.plank(27, 33, 12)
    squirrel(L, 31, 12)
    L.coins(23, 9, 3)
    L.decor("Bush", 33, 8, 0.8)
    L.platform(37, 8, 3, [(37, 8), (40, 8)], 1.5)
    trunk(L, 43, 58, 9)
    L.guard(51, 9)
    L.knife(45, 9.8)
    L.coins(47, 10, 3)
    # Plank bridges with a spider hanging from the branch above.
    L.plank(58, 62, 9)
    L.plank(63, 67, 9)
    L.spider(62.5, 14, 4.3)
    L.coins(58.5, 10, 8)
    trunk(L, 67, 90, 10)
    L.decor("Sign", 69.5, 10, 0.8, "Up close, the nuts fly over you")
    squirrel(L, 78, 10)
    L.coins(72, 11, 4)
    L.checkpoint(85, 10, 1)
    # Rafts over a long drop, a squirrel throwing from the branch above them.
    L.platform(93, 10, 3, [(93, 10), (100, 10)], 2.0)
    L.plank(101, 105, 15)
    squirrel(L, 103, 15)
    L.platform(108, 10, 3, [(105, 10), (112, 10)], 2.0)
    L.coins(92, 12, 7, 2.2)
    trunk(L, 115, 130, 8)
    L.star(103, 16.5)
    # A spring up the tall trunk to the canopy road.
    L.decor("Sign", 118, 8, 0.8, "The canopy road: up!")
    L.spring(129, 8, 11)
    L.coins(129, 11, 4, 0, 1.4)
    trunk(L, 130, 136, 17)
    L.plank(136, 142, 17)
    L.plank(144, 150, 17)
    L.plank(152, 158, 17)
    L.plank(139, 143, 20)
    squirrel(L, 141, 20)
    L.plank(149, 153, 20)
    squirrel(L, 151, 20)
    L.coins(137, 18, 5)
    L.coins(145, 18, 5)
    L.coins(153, 18, 5)
    L.bat([(146, 21), (152, 21), (152, 22.5), (146, 22.5)])
    trunk(L, 158, 172, 17)
    L.checkpoint(162, 17, 2)
    L.star(170, 18)
    # Down the branch stair, spiders on the way.
    L.plank(172, 177, 14)
    L.spider(175, 19, 4.0)
    L.plank(178, 183, 11)
    L.spider(181, 16, 4.0)
    L.coins(173, 15, 4)
    L.coins(179, 12, 4)
    trunk(L, 184, 214, 8)
    L.guard(196, 8)
    L.guard(206, 8)
    L.checkpoint(211, 8, 3)
    L.plank(197, 202, 12)
    squirrel(L, 200, 12)
    L.coins(188, 9, 4)
    L.knife(199, 8.8)
    # The last test: a stair of branches up to the tree house, a squirrel on each landing.
    L.platform(217, 8, 3, [(217, 8), (222, 8)], 1.5)
    trunk(L, 225, 236, 9)
    L.plank(236, 242, 12)
    squirrel(L, 240, 12)
    L.plank(244, 250, 15)
    squirrel(L, 248, 15)
    L.plank(252, 258, 18)
    squirrel(L, 256, 18)
    L.coins(237, 13, 3)
    L.coins(245, 16, 3)
    L.coins(253, 19, 3)
    L.star(232, 10)
    trunk(L, 258, 300, 18)
    L.bat([(264, 21), (270, 21), (270, 22.5), (264, 22.5)])
    L.coins(262, 19, 5)
    L.decor("Fence", 280, 18)
    L.victory(290, 18)
    L.decor("Tree", 296, 18, 1.3)
    floor_thorns(L)
    L.write("level15.tmj", "Squirrel Treetops")

if __name__ == "__main__":
    write_all(sys.argv[1:] or ["level12", "level13", "level14", "level15"])
