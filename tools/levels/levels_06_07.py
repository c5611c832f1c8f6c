#!/usr/bin/env python3
"""Writes Levels 6 and 7 (assets/levels/level06.tmj, level07.tmj) with the Level class of make_levels.py.

Level 6 brings the first flyers and springs to a river; Level 7 takes moving platforms and walkers into
the deep woods at night and ends with a long spiked test. Coordinates are world units, y up.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_levels import DIRT, STONE, Level  # noqa: E402


def guard(L, x, y, **props):
    L.enemy("EnemyMeleeAttack", x, y, h=1.1, AttackBase=5, **props)


def river(L, x0, x1, floor=2):
    """A stretch of river: a thorny bed two rows under its lower bank, in sight from the banks and the
    rafts, so a slip hurts and the hero can climb out."""
    L.spike_pit(x0, x1, floor)


def bat_loop(L, x0, x1, y0, y1, speed=2.0):
    """A bat circling the box x0..x1, y0..y1, turning at the far corner."""
    L.bat([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], speed, ListFlipPoint="3", AttackBase=5)


def bat_line(L, a, b, speed=2.0):
    """A bat flying back and forth between two points."""
    L.bat([a, b], speed, AttackBase=5)


def level6():
    """River: the first bats. One loops high over the meadow where it cannot reach the path, then bats over
    the rafts and the springs that throw the hero up the high banks; a chasing bat to strike, then the
    river's last stretch where springs, rafts and bats come together."""
    L = Level(330, 22, "River")
    L.ground(0, 26, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.1)
    L.decor("Sign", 7, 4, text="Bats fly rounds: duck or strike")
    L.coins(9, 5, 3)
    # The first bat circles above a low fence: watched from the path, out of the way of a walking hero.
    bat_loop(L, 15, 21, 8.5, 10.5)
    L.coins(15, 5, 6, 1.0)
    L.decor("Fence", 23, 4)
    # The first river: a raft across it.
    river(L, 26, 40)
    L.platform(29, 4, 3, [(29, 4), (37, 4)], 2.5)
    L.coins(29, 6.5, 7, 1.2)
    L.ground(40, 56, 4)
    L.checkpoint(43, 4, 1)
    L.decor("Sign", 47, 4, 0.9, "Springs throw you high!")
    L.spring(52, 4, 9)
    L.coins(52, 7, 5, 0, 1.4)
    # The high bank: a bat patrols its length at head height, to be struck or ducked under its turn.
    L.ground(56, 74, 12)
    L.fill(56, 74, 0, 4, DIRT)
    bat_line(L, (60, 13.8), (71, 13.8), 2.0)
    L.coins(59, 13, 3)
    L.star(65, 16.5)
    L.knife(72, 12.8)
    L.decor("Bush", 57.5, 12)
    # Down to the river again: a rock in the water carries a spring up to the next bank.
    L.ground(74, 92, 5)
    L.fill(74, 92, 0, 4, DIRT)
    L.decor("Rock", 77, 5)
    L.coins(80, 6, 5)
    guard(L, 88, 5)
    river(L, 92, 108, 3)
    L.ground(97, 100, 5, STONE)
    L.spring(98.5, 5, 9)
    L.coins(98.5, 8, 3, 0, 1.4)
    bat_line(L, (94, 9), (104, 9), 1.6)
    L.ground(108, 126, 11)
    L.fill(108, 126, 0, 4, DIRT)
    L.checkpoint(112, 11, 2)
    L.coins(115, 12, 4)
    L.decor("Tree", 121, 11, 0.9)
    # Planks stepping down the bank, bats rising and falling between them.
    L.plank(127, 131, 9)
    L.plank(134, 138, 7)
    bat_line(L, (132.5, 6.5), (132.5, 11), 1.5)
    bat_line(L, (139.5, 6.5), (139.5, 10.5), 1.5)
    L.coins(127.5, 10, 3)
    L.coins(134.5, 8, 3)
    river(L, 126, 141, 4)
    L.ground(141, 168, 6)
    L.fill(141, 168, 0, 4, DIRT)
    L.decor("Sign", 144, 6, 0.9, "This one chases you: strike it!")
    L.flyer("EnemyFly", 156, 10, AttackBase=5, sleepDistance=10.0, Speed=2.0)
    L.knife(149, 6.8)
    L.knife(151, 6.8)
    L.coins(158, 7, 5)
    L.decor("Mushroom", 165, 6)
    # The wide river: a raft to a rock, a spring on it to a plank bridge high over the water.
    river(L, 168, 198, 4)
    L.platform(172, 6, 3, [(171, 6), (180, 6)], 2.5)
    L.ground(183, 187, 6, STONE)
    L.spring(185, 6, 8)
    L.plank(188, 198, 12)
    L.coins(188.5, 13, 8, 1.2)
    bat_loop(L, 189, 196, 14.5, 16, 1.8)
    L.star(192.5, 17.5)
    L.ground(198, 228, 8)
    L.fill(198, 228, 0, 4, DIRT)
    L.checkpoint(202, 8, 3)
    L.flyer("EnemyFly", 214, 12, AttackBase=5, sleepDistance=11.0, Speed=2.2)
    L.flyer("EnemyFly", 222, 11, AttackBase=5, sleepDistance=11.0, Speed=2.2)
    L.coins(206, 9, 4)
    L.coins(216, 9, 4)
    guard(L, 225, 8)
    # The last stretch: two springs from rocks in the water, bats over each, a raft to the far bank.
    river(L, 228, 262, 6)
    L.ground(233, 236, 6, STONE)
    L.spring(234.5, 6, 7)
    bat_line(L, (238, 11), (246, 11), 1.8)
    L.ground(244, 247, 8, STONE)
    L.spring(245.5, 8, 7)
    L.coins(234.5, 9, 3, 0, 1.2)
    L.coins(245.5, 11, 3, 0, 1.2)
    L.platform(254, 10, 3, [(251, 10), (258, 10)], 2.5)
    bat_line(L, (250, 14), (259, 14), 1.8)
    L.ground(262, 281, 8)
    L.fill(262, 281, 0, 4, DIRT)
    L.coins(265, 9, 4)
    L.decor("Flower", 270, 8)
    # The far bank climbs: a spring to the top, a bat circling over it, a guard on the way down.
    L.spring(277, 8, 8)
    L.coins(277, 11, 3, 0, 1.3)
    L.ground(281, 297, 14)
    L.fill(281, 297, 0, 4, DIRT)
    bat_loop(L, 284, 292, 16, 17.5, 1.8)
    L.star(288, 15.2)
    guard(L, 293, 14)
    L.ground(297, 302, 11)
    L.fill(297, 302, 0, 4, DIRT)
    L.ground(302, 330, 8)
    L.fill(302, 330, 0, 4, DIRT)
    L.flyer("EnemyFly", 310, 12, AttackBase=5, sleepDistance=11.0, Speed=2.2)
    L.coins(305, 9, 5)
    L.knife(299.5, 11.8)
    L.victory(322, 8)
    L.decor("Tree", 327, 8, 1.2)
    L.decor("Grass", 268, 8, front=True)
    L.write("level06.tmj", "River Bats")


def reset_raft(L, x, y, w, path, speed=2.0):
    """A raft back at its first point, heading for the second, each time the hero respawns at a flag."""
    pid = L.path([(px, py - 0.25) for px, py in path])
    L.obj("MovingPlatformResetPosition", x - w / 2, y - 0.5, w, 0.5, props=[
        {"name": "Speed", "type": "float", "value": speed},
        {"name": "Loop", "type": "bool", "value": True},
        {"name": "Path", "type": "object", "value": pid}])


def level7():
    """Deep woods at night: rafts over thorn beds with guards on the islands between them, a lift up to
    the canopy, walkers pouring down a hollow, and a long spiked test crossed raft by raft. The hand piece
    hides on a canopy ledge back over the path, reached by a lift that only goes there."""
    L = Level(336, 24, "Night")
    L.ground(0, 22, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.2)
    L.decor("Sign", 7, 4, text="Rafts and guards: mind both")
    L.coins(10, 5, 4)
    L.decor("Mushroom", 17, 4)
    # A raft over a thorn bed to an island where a guard waits.
    L.spike_pit(22, 40)
    L.platform(26, 4, 3, [(25, 4), (36, 4)], 2.5)
    L.coins(25.5, 6.5, 8, 1.3)
    L.ground(40, 54, 4)
    guard(L, 48, 4)
    L.coins(43, 5, 3)
    L.checkpoint(42, 4, 1)
    # A lift to the canopy over a second bed, a tortoise walking the ledge above.
    L.spike_pit(54, 62)
    L.platform(58, 4, 3, [(58, 4), (58, 11)], 2.0)
    L.coins(58, 12.5, 1)
    L.ground(62, 84, 11)
    L.fill(62, 84, 0, 4, DIRT)
    L.enemy("TortoiseThorn", 74, 11, w=1.4, h=0.8, AttackBase=5)
    L.decor("Sign", 64.5, 11, 0.9, "Its shell has thorns: strike from the side")
    L.coins(67, 12, 4)
    L.knife(81, 11.8)
    # The hidden lift: from the ledge's far end a raft rises alone to a canopy ledge back over the path.
    L.spike_pit(84, 88, floor=6)
    L.platform(86, 11, 2, [(86, 11), (86, 18)], 1.6)
    L.plank(76, 85, 19)
    L.coins(78, 20, 4)
    L.hand_piece(77.5, 20.2, 4)
    L.star(80.5, 21.5)
    # Down off the ledge: islands in a thorn bed, linked by rafts, a guard on each island.
    L.ground(88, 96, 8)
    L.fill(88, 96, 0, 4, DIRT)
    L.spike_pit(96, 134, floor=4)
    L.platform(100, 8, 3, [(99, 8), (105, 8)], 2.2)
    L.ground(108, 115, 8, STONE)
    guard(L, 111.5, 8)
    L.platform(119, 8, 3, [(118, 8), (124, 8)], 2.2)
    L.ground(127, 134, 8, STONE)
    guard(L, 130.5, 8)
    L.coins(100, 10, 5, 1.3)
    L.coins(119, 10, 5, 1.3)
    L.ground(134, 160, 6)
    L.fill(134, 160, 0, 4, DIRT)
    L.checkpoint(137, 6, 2)
    # A hollow: walkers pour down it toward the hero, who meets them with the sword (or a knife).
    L.decor("Sign", 141, 6, 0.9, "Walkers keep coming: strike them down")
    L.knife(143, 6.8)
    L.knife(145, 6.8)
    L.ground(160, 186, 5)
    L.fill(160, 186, 0, 4, DIRT)
    L.fill(166, 182, 8, 24, DIRT)
    for x in (172, 177, 182):
        L.enemy("EnemyWalk", x, 5, h=0.7, AttackBase=5, sleepDistance=9.0)
    L.coins(167, 6, 4)
    L.coins(175, 6, 4)
    L.ground(186, 204, 7)
    L.fill(186, 204, 0, 4, DIRT)
    L.decor("Tree", 195, 7, 1.0, flip=True)
    guard(L, 199, 7)
    L.coins(188, 8, 4)
    L.checkpoint(190, 7, 3)
    # The spiked test: one long bed, rafts that wait at the flag each time, a guard on the rock between.
    L.spike_pit(204, 262, floor=5)
    reset_raft(L, 208, 7, 3, [(208, 7), (218, 7)], 2.4)
    L.ground(221, 226, 7, STONE)
    guard(L, 223.5, 7)
    reset_raft(L, 230, 7, 3, [(230, 7), (230, 9.5), (238, 9.5)], 2.2)
    L.plank(241, 246, 9)
    L.coins(241.5, 10, 4)
    L.star(243.5, 12)
    reset_raft(L, 249, 9, 3, [(249, 9), (258, 8)], 2.2)
    L.coins(209, 9, 7, 1.3)
    L.coins(232, 11.5, 5, 1.3)
    L.ground(262, 278, 8)
    L.fill(262, 278, 0, 4, DIRT)
    L.coins(265, 9, 4)
    guard(L, 273, 8)
    L.knife(270, 8.8)
    # A last lift over thorns to a ledge where a tortoise walks, then the way out of the woods.
    L.spike_pit(278, 284, floor=6)
    reset_raft(L, 281, 8, 2.5, [(281, 8), (281, 13)], 2.0)
    L.ground(284, 298, 13)
    L.fill(284, 298, 0, 4, DIRT)
    L.enemy("TortoiseThorn", 292, 13, w=1.4, h=0.8, AttackBase=5)
    L.coins(286, 14, 3)
    L.star(295, 14.5)
    L.ground(298, 336, 8)
    L.fill(298, 336, 0, 4, DIRT)
    L.coins(302, 9, 4)
    guard(L, 312, 8)
    L.victory(327, 8)
    L.decor("Tree", 333, 8, 1.2)
    L.decor("Grass", 266, 8, front=True)
    L.write("level07.tmj", "Moonlit Thicket")


if __name__ == "__main__":
    level6()
    level7()
