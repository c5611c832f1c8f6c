#!/usr/bin/env python3
"""Writes the opening levels as Tiled maps (assets/levels/level0N.tmj) with their terrain tileset.

Each level is described below in world units (one unit per tile, y up from the bottom of the map) as
ground fills and objects. Run it again after changing a layout; a map edited by hand in Tiled afterwards
should be kept and this script's layout for it updated or left alone.
"""
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "levels"))
TILE = 64

# Local tile ids of terrain.tsj (gid = id + 1).
GRASS, STONE, DIRT, WOOD, LEDGE = 0, 1, 2, 3, 4
TILES = [
    (GRASS, "grass", "Solid", (118, 214, 84), (196, 128, 78)),
    (STONE, "stone", "Solid", (170, 178, 198), (110, 118, 142)),
    (DIRT, "dirt", "Solid", (196, 128, 78), (150, 90, 56)),
    (WOOD, "wood", "OneWay", (214, 150, 86), (132, 84, 44)),
    (LEDGE, "ledge", "OneWay", (170, 178, 198), (110, 118, 142)),
]


def prop(name, kind, value, ptype=None):
    """A Tiled property; `ptype` names its custom type (an enum or class of the project)."""
    p = {"name": name, "type": kind, "value": value}
    if ptype:
        p["propertytype"] = ptype
    return p


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def tile_pixel(x, y):
    index = x // TILE
    _, _, collision, top, body = TILES[index]
    ly = y % TILE
    if collision == "OneWay":
        if ly < 6:
            return (*top, 255)
        if ly < 24:
            return (*body, 255)
        return (0, 0, 0, 0)
    return (*(top if ly < 14 else body), 255)


def write_tileset():
    tiles = [{"id": i, "properties": [
        {"name": "collision", "type": "string", "propertytype": "TileCollision", "value": c},
        {"name": "material", "type": "string", "value": m}]} for i, m, c, _, _ in TILES]
    tileset = {"columns": len(TILES), "image": "terrain.png", "imageheight": TILE, "imagewidth": TILE * len(TILES),
               "margin": 0, "name": "terrain", "spacing": 0, "tilecount": len(TILES), "tiledversion": "1.10.2",
               "tileheight": TILE, "tilewidth": TILE, "tiles": tiles, "type": "tileset", "version": "1.10"}
    with open(os.path.join(OUT, "terrain.tsj"), "w") as f:
        json.dump(tileset, f, indent=1)
    with open(os.path.join(OUT, "terrain.png"), "wb") as f:
        f.write(png(TILE * len(TILES), TILE, tile_pixel))


class Level:
    def __init__(self, width, height, theme, camera=6.0):
        self.width, self.height, self.theme, self.camera = width, height, theme, camera
        self.cells = [[0] * width for _ in range(height)]  # [y][x], y up; 0 empty, else gid
        self.objects = []
        self.next_id = 1

    def fill(self, x0, x1, y0, y1, tile=GRASS):
        """Cells x0..x1-1, y0..y1-1 (world units, y up)."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.cells[y][x] = tile + 1

    def clear(self, x0, x1, y0, y1):
        """Empties cells x0..x1-1, y0..y1-1: a room cut into a fill."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.cells[y][x] = 0

    def ground(self, x0, x1, top, tile=GRASS):
        self.fill(x0, x1, 0, top, tile)

    def plank(self, x0, x1, y, tile=WOOD):
        self.fill(x0, x1, y - 1, y, tile)

    def obj(self, cls, x, y, w=0.0, h=0.0, point=False, props=None, **extra):
        """(x, y) is the bottom-left corner in world units, or the point itself."""
        o = {"id": self.next_id, "name": "", "type": cls, "rotation": 0, "visible": True,
             "x": x * TILE, "y": (self.height - y - h) * TILE, "width": w * TILE, "height": h * TILE}
        if point:
            o["point"] = True
            o["y"] = (self.height - y) * TILE
        if props:
            o["properties"] = props
        o.update(extra)
        self.objects.append(o)
        self.next_id += 1
        return o["id"]

    def spawn(self, x, y):
        self.obj("Spawn", x, y, point=True)

    def coin(self, x, y):
        self.obj("Coin", x, y, point=True)

    def coins(self, x0, y, count, step=1.0, dy=0.0):
        for i in range(count):
            self.coin(x0 + i * step, y + i * dy)

    def star(self, x, y):
        self.obj("StarItem", x, y, point=True)

    def knife(self, x, y):
        """A throwing knife for the hero's throw counter: a Coin of the Bullet kind."""
        self.obj("Coin", x, y, point=True,
                 props=[{"name": "typeItem", "type": "string", "propertytype": "TypeItem", "value": "Bullet"}])

    def checkpoint(self, x, y, ident):
        self.obj("CheckPointPlus", x - 0.5, y, 1, 3, props=[{"name": "id", "type": "int", "value": ident}])

    def spring(self, x, y, boost):
        self.obj("Jumper", x - 0.5, y, 1, 0.5, props=[{"name": "JumpPlatformBoost", "type": "float", "value": boost}])

    def platform(self, x, y, w, path, speed=2.0, one_way=True):
        """A moving platform of width w whose top is at y, following path points (world units)."""
        pid = self.obj("Path", 0, 0, point=False)
        o = self.objects[-1]
        path = [(px, py - 0.25) for px, py in path]  # the path is followed by the platform's centre
        ox, oy = path[0]
        o.update({"x": ox * TILE, "y": (self.height - oy) * TILE, "width": 0, "height": 0,
                  "polyline": [{"x": (px - ox) * TILE, "y": -(py - oy) * TILE} for px, py in path]})
        self.obj("MovingPlatform", x - w / 2, y - 0.5, w, 0.5, props=[
            {"name": "Speed", "type": "float", "value": speed},
            {"name": "OneWay", "type": "bool", "value": one_way},
            {"name": "Path", "type": "object", "value": pid}])

    def path(self, points):
        """A polyline of world points; returns its object id for a Path property."""
        pid = self.obj("Path", 0, 0)
        ox, oy = points[0]
        self.objects[-1].update({"x": ox * TILE, "y": (self.height - oy) * TILE, "width": 0, "height": 0,
                                 "polyline": [{"x": (px - ox) * TILE, "y": -(py - oy) * TILE} for px, py in points]})
        return pid

    def bat(self, points, speed=2.0, loop=True, **props):
        """A bat (EnemyFlyPath) flying its path points (world units) round and round."""
        pid = self.path(points)
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [{"name": "Path", "type": "object", "value": pid}, {"name": "Speed", "type": "float", "value": speed},
                 {"name": "Loop", "type": "bool", "value": loop}]
        plist += [{"name": k, "type": kinds[type(v)], "value": v} for k, v in props.items()]
        return self.obj("EnemyFlyPath", points[0][0], points[0][1], point=True, props=plist)

    def flyer(self, cls, x, y, **props):
        """A free flyer (EnemyFly chases the hero once awake, EnemyFlyShoot shoots from a distance)."""
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [{"name": k, "type": kinds[type(v)], "value": v} for k, v in props.items()]
        return self.obj(cls, x, y, point=True, props=plist or None)

    def enemy(self, cls, x, y, w=1.0, h=1.0, **props):
        """An enemy standing on y, centred on x; props are its class's fields."""
        kinds = {bool: "bool", int: "int", float: "float", str: "string"}
        plist = [{"name": k, "type": kinds[type(v)], "value": v} for k, v in props.items()]
        return self.obj(cls, x - w / 2, y, w, h, props=plist or None)

    def hand_piece(self, x, y, ident, colour="Red"):
        self.obj("PieceHand", x, y, point=True, props=[
            {"name": "Id", "type": "int", "value": ident},
            {"name": "typePiece", "type": "string", "propertytype": "TypePieceHand", "value": colour}])

    def spike_pit(self, x0, x1, floor=2, damage=10):
        """A pit whose bottom is a dirt floor lined with spikes: it hurts and reads as a pit, and the hero
        can still jump out of it."""
        self.fill(x0, x1, 0, floor, DIRT)
        self.obj("DamageOnTouch", x0, floor, x1 - x0, 0.5,
                 props=[{"name": "DamageCaused", "type": "float", "value": float(damage)}])

    def spikes(self, x0, x1, y, damage=10):
        """A thorn strip lying on the ground at height y."""
        self.obj("DamageOnTouch", x0, y, x1 - x0, 0.5,
                 props=[{"name": "DamageCaused", "type": "float", "value": float(damage)}])

    def victory(self, x, y):
        self.obj("VictoryPoint", x - 1, y, 2, 4)

    def decor(self, kind, x, y, scale=1.0, text="", flip=False, front=False):
        props = [{"name": "kind", "type": "string", "propertytype": "DecorKind", "value": kind}]
        if scale != 1.0:
            props.append({"name": "scale", "type": "float", "value": scale})
        if text:
            props.append({"name": "text", "type": "string", "value": text})
        if flip:
            props.append({"name": "flip", "type": "bool", "value": True})
        if front:
            props.append({"name": "front", "type": "bool", "value": True})
        self.obj("Decor", x, y, point=True, props=props)

    def slope(self, points):
        ox, oy = points[0]
        self.obj("Slope", 0, 0, point=False)
        self.objects[-1].update({"x": ox * TILE, "y": (self.height - oy) * TILE, "width": 0, "height": 0,
                                 "polygon": [{"x": (px - ox) * TILE, "y": -(py - oy) * TILE} for px, py in points]})

    def write(self, name, title):
        # The camera stops one and a half rows above the map's bottom so the ground never fills the screen.
        self.obj("LevelBounds", 0, 1.5, self.width, self.height - 1.5)
        data = [self.cells[self.height - 1 - row][x] for row in range(self.height) for x in range(self.width)]
        tmj = {"compressionlevel": -1, "height": self.height, "width": self.width, "infinite": False,
               "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.10.2",
               "tileheight": TILE, "tilewidth": TILE, "type": "map", "version": "1.10",
               "nextlayerid": 3, "nextobjectid": self.next_id,
               "properties": [
                   {"name": "cameraSize", "type": "float", "value": self.camera},
                   {"name": "theme", "type": "string", "propertytype": "Theme", "value": self.theme},
                   {"name": "title", "type": "string", "value": title}],
               "tilesets": [{"firstgid": 1, "source": "terrain.tsj"}],
               "layers": [
                   {"id": 1, "name": "Ground", "type": "tilelayer", "width": self.width, "height": self.height,
                    "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data},
                   {"id": 2, "name": "Objects", "type": "objectgroup", "draworder": "topdown", "x": 0, "y": 0,
                    "opacity": 1, "visible": True, "objects": self.objects}]}
        with open(os.path.join(OUT, name), "w") as f:
            json.dump(tmj, f, indent=1)


def level1():
    """Meadow: run, jump, the triple jump over a tall wall, coins, a flag, the finish gate."""
    L = Level(112, 18, "Meadow")
    L.ground(0, 22, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.1)
    L.decor("Sign", 6, 4, text="Run with the arrow keys")
    L.coins(9, 5, 6, 1.2)
    L.decor("Bush", 16, 4)
    L.decor("Flower", 18.5, 4)
    # Two steps, then a small pit.
    L.ground(22, 26, 5)
    L.ground(26, 30, 6)
    L.coins(23, 6, 3)
    L.coins(27, 7, 3)
    L.decor("Sign", 20, 4, 0.9, "Jump with Space")
    L.ground(33, 46, 4)
    L.coins(30.5, 8, 3, 0.8)
    L.decor("Rock", 35, 4)
    L.decor("Grass", 38, 4)
    # The wall: taller than any single jump, a column of coins shows the way up.
    L.decor("Sign", 40, 4, 1.0, "Press jump again in the air: up to 3 jumps!")
    L.ground(46, 52, 11, STONE)
    L.fill(46, 52, 0, 4, DIRT)
    L.coins(44.6, 7, 4, 0, 1.0)
    L.ground(52, 64, 11)
    L.decor("Bush", 54, 11, 0.8)
    L.checkpoint(57, 11, 1)
    L.coins(59, 12, 4, 1)
    # Down again and across floating planks; they let the hero jump up through them.
    L.ground(64, 68, 8)
    L.ground(68, 74, 4)
    L.plank(70, 74, 8)
    L.plank(75, 79, 11)
    L.coins(75.5, 12, 3)
    L.star(77, 14)
    L.ground(74, 80, 4)
    L.decor("Flower", 71, 4)
    L.decor("Mushroom", 73, 4)
    # A wide pit: a double jump carries the hero across.
    L.ground(88, 112, 4)
    L.coins(81.5, 6.5, 5, 1.3, 0.4)
    L.decor("Fence", 92, 4)
    L.decor("Tree", 97, 4, 1.2, flip=True)
    L.coins(98, 5, 5)
    # Knives on the way and two more stars: one on the wall top, one before the gate.
    L.knife(19, 4.8)
    L.knife(38, 4.8)
    L.knife(91, 4.8)
    L.star(49, 12)
    L.star(103.5, 5.2)
    L.victory(106, 4)
    L.decor("Bush", 110, 4, 1.1, front=True)
    L.decor("Grass", 88.5, 4, front=True)
    L.write("level01.tmj", "Meadow Run")


def level2():
    """Forest: one-way planks to climb, a room reached only by dropping through its plank roof, a spring."""
    L = Level(110, 22, "Forest")
    L.ground(0, 20, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1, 4, 1.2)
    L.decor("Sign", 7, 4, text="Planks: jump up through them")
    L.plank(10, 14, 7)
    L.plank(14, 18, 10)
    L.coins(14.5, 11, 3)
    L.ground(20, 30, 4)
    L.plank(20, 30, 11)
    L.coins(21, 12, 8)
    L.decor("Mushroom", 22, 4)
    L.ground(30, 34, 11, STONE)
    L.fill(30, 34, 0, 4, DIRT)
    # On the plank before the block: seen from the planks, and off screen from the room below, where a
    # sign on the block would sit under the HUD.
    L.decor("Sign", 27.5, 11, 0.9, "Hold down and jump to drop through")
    # A room under a plank roof: dropping through is the way in, jumping up through it the way out.
    L.plank(34, 44, 11)
    L.ground(34, 44, 4)
    L.coins(35.5, 5, 7, 1.2)
    L.star(39, 8)
    L.ground(44, 48, 11, STONE)
    L.fill(44, 48, 0, 4, DIRT)
    L.checkpoint(46, 11, 1)
    L.ground(48, 62, 4)
    L.decor("Sign", 51, 4, text="Springs throw you high!")
    L.spring(56, 4, 9)
    L.coins(56, 7, 5, 0, 1.4)
    L.ground(62, 66, 15, STONE)
    L.fill(62, 66, 0, 4, DIRT)
    L.ground(66, 80, 15)
    L.decor("Bush", 68, 15)
    L.decor("Tree", 75, 15, 0.9)
    L.coins(70, 16, 4)
    L.plank(80, 84, 12)
    L.plank(85, 89, 9)
    L.ground(89, 110, 4)
    L.coins(90, 5, 6)
    L.decor("Tree", 95, 4, 1.0)
    L.decor("Flower", 99, 4)
    L.knife(37, 4.8)
    L.knife(93, 4.8)
    L.star(72, 16.2)
    L.victory(104, 4)
    L.decor("Bush", 108, 4, front=True)
    L.write("level02.tmj", "Forest Floors")


def level3():
    """Dusk: rafts that carry the hero over wide thorn pits and up a cliff, a gentle slope, and a last test of
    a raft, a rock and a climbing raft. The first red hand piece waits on a high ledge above the cliff, off
    the running line."""
    L = Level(166, 20, "Dusk")
    L.ground(0, 16, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.1)
    L.decor("Sign", 7, 4, text="Ride the moving rafts")
    L.coins(9, 5, 4)
    # Every pit has a thorn floor about two rows under its lower rim, in sight from the rafts: it reads as a
    # pit, and a hero who slips can still climb out.
    L.spike_pit(16, 34)
    L.platform(20, 4, 3, [(20, 4), (30, 4)], 2.5)
    L.coins(21, 6.5, 8, 1.2)
    L.ground(34, 44, 4)
    L.decor("Rock", 36, 4)
    L.slope([(40, 4), (44, 4), (44, 6)])
    L.ground(44, 52, 6)
    L.checkpoint(48, 6, 1)
    L.decor("Sign", 50.5, 6, 0.9, "Rafts go up too")
    L.spike_pit(52, 60, floor=4)
    L.platform(56, 6, 3, [(56, 6), (56, 12)], 2.0)
    L.coins(56, 13.5, 1)
    L.ground(60, 70, 12, STONE)
    L.fill(60, 70, 0, 6, DIRT)
    L.star(65, 14)
    L.coins(62, 13, 3)
    # The hand piece: a plank high over the cliff's far end, shown by a column of coins for a triple jump.
    L.plank(66, 70, 17)
    L.coins(67.5, 14, 3, 0, 1.0)
    L.hand_piece(68.5, 18, 1)
    L.star(66.8, 18.2)
    L.spike_pit(70, 88, floor=4)
    L.platform(76, 12, 3, [(74, 12), (84, 12)], 3.0)
    L.coins(74, 14, 8, 1.3)
    L.ground(88, 110, 6)
    L.plank(92, 96, 9)
    L.coins(92.5, 10, 3)
    L.decor("Fence", 99, 6)
    L.checkpoint(103, 6, 2)
    L.decor("Sign", 107, 6, 0.9, "Raft, rock, raft!")
    # The last test: a raft to a rock in the thorns, then a raft that climbs to the far bank.
    L.spike_pit(110, 140, floor=4)
    L.platform(113, 6, 3, [(113, 6), (121, 6)], 2.5)
    L.coins(113, 8, 6, 1.3)
    L.ground(124, 127, 7, STONE)
    L.platform(130, 7, 3, [(130, 7), (136, 10)], 2.0)
    L.coins(130, 9.5, 5, 1.3, 0.5)
    L.ground(140, 166, 10)
    L.decor("Bush", 144, 10)
    L.knife(12, 4.8)
    L.knife(90.5, 6.8)
    L.star(148, 10.8)
    L.victory(156, 10)
    L.decor("Tree", 163, 10, 1.1)
    L.decor("Grass", 159, 10, front=True)
    L.write("level03.tmj", "Dusk Rafts")


def guard(L, x, y):
    L.enemy("EnemyMeleeAttack", x, y, h=1.1, AttackBase=5)


def tunnel(L, x0, x1, floor, clearance=3, tile=STONE):
    """A rock the path runs through: a ceiling `clearance` tiles over the floor up to the map's top, so the
    guards inside have to be fought, not jumped."""
    L.fill(x0, x1, floor + clearance, L.height, tile)


def level4():
    """Deep woods: the first guards. One dozes alone on a ledge to learn the sword on, then pairs on
    islands, a tunnel where three must be fought, a ridge, a spiked pit or two, and a trio at the end.
    A room under the plateau's plank floor hides a star; the hand piece waits on planks over a clearing."""
    L = Level(300, 20, "Forest")
    L.ground(0, 30, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1, 4, 1.2)
    L.decor("Sign", 7, 4, text="Swing your sword with J")
    L.coins(10, 5, 4)
    # The first guard stands on a dip-bounded island of its own: it cannot walk off to meet the hero.
    L.ground(30, 31, 3)
    L.ground(31, 40, 4)
    guard(L, 36, 4)
    L.decor("Mushroom", 33, 4)
    L.ground(40, 41, 3)
    L.ground(41, 56, 4)
    L.coins(43, 5, 5)
    L.decor("Bush", 50, 4)
    L.decor("Sign", 53, 4, 0.9, "Guards drop coins")
    L.ground(56, 57, 3)
    L.ground(57, 70, 5)
    guard(L, 62, 5)
    guard(L, 67, 5)
    L.knife(59, 5.8)
    L.ground(70, 71, 4)
    L.ground(71, 82, 5)
    L.checkpoint(75, 5, 1)
    L.decor("Tree", 79, 5, 0.9, flip=True)
    # A spiked pit; a double jump carries the hero over.
    L.spike_pit(82, 87, floor=3)
    L.coins(83, 8, 4, 1.0)
    L.ground(87, 100, 5)
    guard(L, 95, 5)
    L.decor("Rock", 89, 5)
    L.ground(100, 101, 4)
    L.ground(101, 118, 6, STONE)
    L.fill(101, 118, 0, 5, DIRT)
    # The secret: part of the plateau's floor is a plank over a hollow. Dropping through it finds a star,
    # coins and a knife; a double jump up through the plank is the way out.
    L.clear(106, 113, 2, 5)
    L.plank(106, 113, 6)
    L.star(109.5, 3)
    L.coins(107, 2.6, 3, 1.0)
    L.knife(111.5, 2.8)
    guard(L, 103.5, 6)
    guard(L, 115, 6)
    L.coins(104, 7.5, 3)
    L.ground(118, 136, 5)
    L.checkpoint(121, 5, 2)
    # The hand piece waits on the planks above the clearing, off the running line.
    L.plank(124, 129, 9)
    L.plank(130, 134, 12)
    L.coins(124.5, 10, 4)
    L.hand_piece(132, 13, 2)
    L.spike_pit(136, 140, floor=3)
    L.ground(140, 141, 4)
    L.ground(141, 160, 5)
    guard(L, 148, 5)
    guard(L, 155, 5)
    L.coins(143, 6, 3)
    # The tunnel: no way over, three guards one after the other.
    L.ground(160, 196, 5)
    L.decor("Sign", 162, 5, 0.9, "No way over: fight!")
    tunnel(L, 166, 190, 5)
    guard(L, 172, 5)
    guard(L, 178.5, 5)
    guard(L, 185, 5)
    L.coins(169, 6, 3)
    L.coins(181, 6, 2)
    L.checkpoint(193, 5, 3)
    # Up the steps to a ridge with a pair of guards and coins on planks.
    L.ground(196, 201, 7)
    L.ground(201, 206, 9)
    L.ground(206, 232, 11)
    L.fill(196, 232, 0, 5, DIRT)
    L.decor("Bush", 207.5, 11)
    guard(L, 214, 11)
    guard(L, 225, 11)
    L.plank(217, 222, 14)
    L.coins(217.5, 15, 4)
    L.star(219.5, 17)
    L.knife(229, 11.8)
    # Down over a spiked gap to a lower shelf, and over a second gap to the last clearing.
    L.spike_pit(232, 237, floor=7)
    L.coins(233, 12.5, 4, 1.0, -0.5)
    L.ground(237, 252, 9)
    L.fill(237, 252, 0, 5, DIRT)
    L.decor("Mushroom", 240, 9)
    guard(L, 246, 9)
    L.spike_pit(252, 257, floor=3)
    L.coins(253, 10, 4, 1.0, -0.4)
    L.ground(257, 300, 5)
    L.decor("Sign", 259.5, 5, 0.9, "Three at once!")
    guard(L, 265, 5)
    guard(L, 269, 5)
    guard(L, 273, 5)
    L.coins(277, 6, 4)
    L.star(283, 6)
    L.knife(286, 5.8)
    L.victory(293, 5)
    L.decor("Tree", 298, 5, 1.1)
    L.decor("Grass", 158, 5, front=True)
    L.decor("Grass", 289, 5, front=True)
    L.write("level04.tmj", "Woodland Guards")


def level5():
    """Meadow of thorns: spikes. A short strip to hop first, then strips between coin rows, spiked pits,
    plank bridges over long thorn beds, thorn steps up a hill and a quick run of strips at the end; a few
    guards to keep the sword busy. The hand piece sits on a plank over the second thorn bed."""
    L = Level(336, 20, "Meadow")
    L.ground(0, 26, 4)
    L.spawn(3, 4)
    L.decor("Tree", 1.5, 4, 1.1)
    L.decor("Sign", 7, 4, text="Thorns hurt: jump over them")
    L.coins(10, 5, 3)
    L.spikes(17, 18.5, 4)
    L.coins(16.8, 6.5, 2, 1.0)
    L.decor("Flower", 22, 4)
    L.ground(26, 48, 5)
    L.coins(28, 6, 4)
    L.spikes(34, 35.5, 5)
    L.coins(38, 6, 3)
    L.spikes(42, 43.5, 5)
    L.enemy("EnemyMeleeAttack", 46, 5, h=1.1, AttackBase=5)
    L.decor("Bush", 30, 5)
    L.spike_pit(48, 53, floor=3)
    L.coins(49, 8, 4, 1.0)
    L.ground(53, 74, 5)
    L.checkpoint(56, 5, 1)
    L.knife(60, 5.8)
    L.decor("Fence", 63, 5)
    L.coins(66, 6, 4)
    L.enemy("EnemyMeleeAttack", 71, 5, h=1.1, AttackBase=5)
    # A long thorn bed under planks: the planks are the way, the thorns the price of a slip.
    L.spike_pit(74, 90, floor=3)
    L.plank(76, 80, 7)
    L.plank(83, 87, 7)
    L.coins(76.5, 8, 3)
    L.coins(83.5, 8, 3)
    L.ground(90, 112, 5)
    L.star(92, 6.5)
    L.decor("Rock", 96, 5)
    L.spikes(100, 101.5, 5)
    L.coins(104, 6, 4)
    L.enemy("EnemyMeleeAttack", 109, 5, h=1.1, AttackBase=5)
    L.ground(112, 130, 7)
    L.fill(112, 130, 0, 5, DIRT)
    L.checkpoint(115, 7, 2)
    L.spikes(120, 121.5, 7)
    L.coins(123, 8, 4)
    L.decor("Tree", 127, 7, 0.9, flip=True)
    # The hand piece sits on a high ledge off the path, over the thorns of the second bed.
    L.spike_pit(130, 140, floor=3)
    L.plank(133, 137, 10)
    L.hand_piece(135, 11, 3)
    L.coins(131, 9, 2, 1.0)
    L.ground(140, 168, 5)
    L.coins(142, 6, 5)
    L.spikes(150, 151.5, 5)
    L.star(150.7, 7.5)
    L.coins(156, 6, 4)
    L.enemy("EnemyMeleeAttack", 164, 5, h=1.1, AttackBase=5)
    L.spike_pit(168, 173, floor=3)
    L.ground(173, 204, 5)
    L.checkpoint(176, 5, 3)
    L.coins(179, 6, 4)
    L.spikes(186, 187.5, 5)
    L.coins(190, 6, 4)
    L.enemy("EnemyMeleeAttack", 199, 5, h=1.1, AttackBase=5)
    # Thorn steps: a hill climbed step by step, a strip on every landing.
    L.ground(204, 212, 7)
    L.spikes(208, 209.5, 7)
    L.ground(212, 220, 9)
    L.spikes(216, 217.5, 9)
    L.ground(220, 244, 11)
    L.fill(204, 244, 0, 5, DIRT)
    L.coins(205, 8, 2)
    L.coins(213, 10, 2)
    L.decor("Bush", 222, 11)
    L.spikes(227, 228.5, 11)
    L.coins(226.5, 13, 3, 0.8)
    L.spikes(234, 236, 11)
    L.coins(234, 13.5, 3, 0.8)
    L.enemy("EnemyMeleeAttack", 241, 11, h=1.1, AttackBase=5)
    L.knife(238, 11.8)
    # A third bed, crossed on three short planks stepping down from the hill.
    L.spike_pit(244, 262, floor=6)
    L.plank(246, 249, 11)
    L.plank(251, 255, 10)
    L.plank(257, 260, 9)
    L.coins(246.5, 12, 3)
    L.coins(252, 11, 3)
    L.coins(257.5, 10, 3)
    L.ground(262, 290, 8)
    L.fill(262, 290, 0, 5, DIRT)
    L.checkpoint(265, 8, 4)
    # The last test: strips close together, a hop between each.
    L.spikes(270, 271.5, 8)
    L.spikes(275, 276.5, 8)
    L.spikes(280, 281.5, 8)
    L.coins(272.7, 9, 2, 0.8)
    L.coins(277.7, 9, 2, 0.8)
    L.decor("Flower", 285, 8)
    L.spike_pit(290, 295, floor=3)
    L.coins(291, 10, 4, 1.0, -0.3)
    L.ground(295, 336, 5)
    L.coins(298, 6, 4)
    L.spikes(305, 306.5, 5)
    L.enemy("EnemyMeleeAttack", 312, 5, h=1.1, AttackBase=5)
    L.knife(316, 5.8)
    L.decor("Bush", 319, 5)
    L.star(322, 6)
    L.victory(328, 5)
    L.decor("Tree", 333, 5, 1.2)
    L.decor("Grass", 171, 5, front=True)
    L.write("level05.tmj", "Thorn Meadow")


def pickup_yard():
    """A flat test yard with one of every hero pickup in a row, for the pickup scenario and its replay."""
    L = Level(60, 14, "Meadow")
    L.ground(0, 60, 4)
    L.spawn(3, 4)
    L.coin(7, 4.8)
    L.knife(9, 4.8)
    L.star(11, 4.8)
    L.obj("SwordItem", 13, 4.8, point=True)
    L.obj("PieceHand", 15, 4.8, point=True, props=[{"name": "Id", "type": "int", "value": 3}])
    L.obj("MargnetItem", 17, 4.8, point=True)
    L.obj("MargnetItem", 19, 4.8, point=True)
    L.coins(22, 5.5, 3)
    L.obj("ShieldItem", 27, 4.8, point=True)
    L.obj("ItemPlayerFly", 30, 4.8, point=True)
    L.obj("TimeModifier", 33, 4.8, point=True)
    L.victory(50, 4)
    L.write("pickup_yard.tmj", "Pickup Yard")


if __name__ == "__main__":
    write_tileset()
    level1()
    level2()
    level3()
    level4()
    level5()
    pickup_yard()
