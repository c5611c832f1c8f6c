#!/usr/bin/env python3
"""Writes the bosses' skeletons (assets/Skeletons/Boss*.json): bones, shapes and their animations.

Each boss is drawn facing left. Poses are small functions of time sampled into linear keyframes, the same way
make_hero.py does it; every attack has a wind-up pose the player can read before it lands, and every boss
has a "Die" (and the forest boss a "Death") that falls and stays down.
"""
import json
import math
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Skeletons"))


def rect(offset, size, radius, rotation=0):
    s = {"type": "rect", "offset": list(offset), "size": list(size), "radius": radius}
    if rotation:
        s["rotation"] = rotation
    return s


def circle(offset, radius):
    return {"type": "circle", "offset": list(offset), "radius": radius}


def poly(points):
    return {"type": "polygon", "points": [[round(x, 4), round(y, 4)] for x, y in points]}


def ellipse(cx, cy, rx, ry, n=14):
    return poly([(cx + math.cos(2 * math.pi * i / n) * rx, cy + math.sin(2 * math.pi * i / n) * ry) for i in range(n)])


def alpha(hex6, a):
    return "#" + hex6.lstrip("#")[:6] + "%02X" % max(0, min(255, int(round(a * 255))))


class Rig:
    """Bones and slots of one boss, and the pose channels its animations drive."""

    def __init__(self, name):
        self.name, self.bones, self.slots, self.animations = name, [], [], {}
        self.rotations, self.translations, self.scales, self.colors = {}, {}, {}, {}

    def bone(self, name, parent, at):
        self.bones.append(dict({"name": name, "position": [round(at[0], 4), round(at[1], 4)]},
                               **({"parent": parent} if parent else {})))

    def slot(self, name, bone, color, shape):
        self.slots.append({"name": name, "bone": bone, "color": color, "shape": shape})

    def rotate(self, bone, channel, sign=1.0):
        self.rotations[bone] = (channel, sign)

    def translate(self, bone, cx, cy):
        self.translations[bone] = (cx, cy)

    def scale(self, bone, cx, cy):
        self.scales[bone] = (cx, cy)

    def color(self, slot, base, channel, invert=False, peak=1.0):
        self.colors[slot] = (base, channel, invert, peak)

    def add(self, name, pose, duration, steps, events=None):
        keys = []
        for i in range(steps + 1):
            t = duration * i / steps
            keys.append((round(t, 4), pose(t)))
        bones, slots = {}, {}
        for bone, (channel, sign) in self.rotations.items():
            bones.setdefault(bone, {})["rotate"] = [{"time": t, "angle": round(sign * p.get(channel, 0), 3)}
                                                    for t, p in keys]
        for bone, (cx, cy) in self.translations.items():
            bones.setdefault(bone, {})["translate"] = [
                {"time": t, "value": [round(p.get(cx, 0), 4), round(p.get(cy, 0), 4)]} for t, p in keys]
        for bone, (cx, cy) in self.scales.items():
            bones.setdefault(bone, {})["scale"] = [
                {"time": t, "value": [round(p.get(cx, 1), 4), round(p.get(cy, 1), 4)]} for t, p in keys]
        for slot, (base, channel, invert, peak) in self.colors.items():
            slots[slot] = {"color": [{"time": t, "color": alpha(base, peak * ((1 - p.get(channel, 0)) if invert
                                                                              else p.get(channel, 0)))}
                                     for t, p in keys]}
        anim = {"bones": bones, "slots": slots, "duration": duration}
        if events:
            anim["events"] = [{"time": t, "name": n} for t, n in events]
        self.animations[name] = anim

    def write(self, file):
        data = {"name": self.name, "bones": self.bones, "slots": self.slots, "animations": self.animations}
        with open(os.path.join(OUT, file), "w") as f:
            json.dump(data, f, separators=(",", ":"))


def ease(u):
    u = max(0.0, min(1.0, u))
    return u * u * (3 - 2 * u)


def blend(a, b, u):
    return {k: a.get(k, 0) + (b.get(k, 0) - a.get(k, 0)) * u for k in set(a) | set(b)}


# ----------------------------------------------------------------------------------------------------------
# The walking forest boss: an old tree on two root legs, branch arms, a mossy crown and ember eyes. Authored
# about ten units tall; the fight shows it at half that.

BARK, BARK_DARK, BARK_LIGHT = "#7A4E2E", "#5A3620", "#9C6A40"
LEAF, LEAF_DARK, LEAF_LIGHT = "#4FA83A", "#2F7A2A", "#8AD65A"
EMBER, MOSS = "#FFCF3A", "#6FBF4A"


def forest_rig():
    r = Rig("BossForest")
    r.bone("root", None, (0, 0))
    r.bone("hip", "root", (0, 3.0))
    r.bone("trunk", "hip", (0, 0))
    r.bone("legBack", "hip", (0.7, 0.1))
    r.bone("footBack", "legBack", (0, -1.6))
    r.bone("legFront", "hip", (-0.7, 0.1))
    r.bone("footFront", "legFront", (0, -1.6))
    r.bone("armBack", "trunk", (1.2, 4.2))
    r.bone("handBack", "armBack", (0, -2.2))
    r.bone("armFront", "trunk", (-1.3, 4.0))
    r.bone("handFront", "armFront", (0, -2.3))
    r.bone("head", "trunk", (0, 5.2))
    r.bone("jaw", "trunk", (-0.3, 3.0))
    r.bone("crown", "head", (0, 0.6))
    for bone, ch in (("legBack", "legB"), ("footBack", "kneeB"), ("legFront", "legF"), ("footFront", "kneeF"),
                     ("armBack", "armB"), ("handBack", "elbowB"), ("armFront", "armF"), ("handFront", "elbowF"),
                     ("trunk", "lean"), ("head", "head"), ("crown", "sway"), ("root", "fall")):
        r.rotate(bone, ch)
    r.translate("hip", "hipX", "bob")
    r.translate("jaw", "jawX", "jaw")
    r.scale("trunk", "widen", "squash")

    r.slot("shadow", "root", "#00000033", ellipse(0, 0, 2.6, 0.35))
    r.slot("armBack", "armBack", BARK_DARK, rect((0, -1.1), (0.7, 2.4), 0.3))
    r.slot("twigBack", "handBack", BARK_DARK, poly([(-0.1, 0.1), (0.5, -0.9), (0.2, -1.0), (-0.35, -0.1)]))
    r.slot("clawBack", "handBack", BARK_DARK, poly([(-0.4, 0.2), (-0.6, -0.9), (-0.2, -0.9), (0.1, 0.0)]))
    r.slot("thighBack", "legBack", BARK_DARK, rect((0, -0.8), (1.0, 1.9), 0.4))
    r.slot("rootBack", "footBack", BARK_DARK, poly([(-0.6, 0.3), (0.6, 0.3), (1.0, -1.2), (-1.1, -1.2)]))
    r.slot("trunk", "trunk", BARK, poly([(-1.9, 0.2), (1.9, 0.2), (1.6, 4.6), (0.9, 5.6), (-0.9, 5.6),
                                         (-1.7, 4.6)]))
    r.slot("barkLight", "trunk", BARK_LIGHT, poly([(-1.5, 0.6), (-0.9, 0.6), (-0.7, 4.8), (-1.3, 4.4)]))
    r.slot("groove1", "trunk", BARK_DARK, rect((0.6, 2.2), (0.16, 2.6), 0.08, 4))
    r.slot("groove2", "trunk", BARK_DARK, rect((1.2, 1.7), (0.14, 1.8), 0.07, -6))
    r.slot("knot", "trunk", BARK_DARK, ellipse(0.9, 1.0, 0.35, 0.28))
    r.slot("moss", "trunk", MOSS, poly([(-1.9, 0.2), (1.9, 0.2), (1.8, 0.75), (0.6, 0.5), (-0.5, 0.8),
                                        (-1.85, 0.55)]))
    r.slot("mouth", "trunk", "#2A140A", ellipse(-0.3, 3.05, 0.85, 0.42))
    r.slot("mouthGlow", "trunk", "#FF8A2000", ellipse(-0.3, 3.05, 0.6, 0.26))
    r.slot("teethTop", "trunk", "#F4E2B8", poly([(-1.0, 3.3), (0.4, 3.3), (0.15, 3.05), (-0.15, 3.25),
                                                 (-0.45, 3.05), (-0.75, 3.25)]))
    r.slot("lip", "jaw", BARK, poly([(-0.95, 0.05), (0.45, 0.05), (0.25, -0.45), (-0.75, -0.45)]))
    r.slot("teethLow", "jaw", "#F4E2B8", poly([(-0.75, 0.08), (0.3, 0.08), (0.05, 0.32), (-0.25, 0.1),
                                               (-0.5, 0.3)]))
    r.slot("brow", "trunk", BARK_DARK, poly([(-1.7, 4.55), (0.9, 4.45), (0.8, 4.8), (-1.6, 5.0)]))
    r.slot("eyeSocketL", "trunk", "#1E0E06", ellipse(-0.95, 4.1, 0.42, 0.36))
    r.slot("eyeSocketR", "trunk", "#1E0E06", ellipse(0.35, 4.05, 0.38, 0.33))
    r.slot("eyeL", "trunk", EMBER, ellipse(-1.0, 4.08, 0.24, 0.2))
    r.slot("eyeR", "trunk", EMBER, ellipse(0.3, 4.03, 0.22, 0.18))
    r.slot("eyeHot", "trunk", "#FF3A1A00", circle((-0.35, 4.05), 1.3))
    r.slot("crownBack", "crown", LEAF_DARK, ellipse(0.9, 0.9, 2.2, 1.5))
    r.slot("crownMid", "crown", LEAF, ellipse(-0.6, 1.1, 2.0, 1.4))
    r.slot("crownTop", "crown", LEAF, ellipse(0.4, 2.0, 1.6, 1.1))
    r.slot("crownLight", "crown", LEAF_LIGHT, ellipse(-0.9, 1.7, 0.9, 0.55))
    r.slot("berry1", "crown", "#E8443A", circle((1.4, 1.4), 0.22))
    r.slot("berry2", "crown", "#E8443A", circle((-1.6, 0.6), 0.2))
    r.slot("berry3", "crown", "#FF7A3A", circle((0.3, 2.7), 0.18))
    r.slot("thighFront", "legFront", BARK, rect((0, -0.8), (1.1, 1.9), 0.45))
    r.slot("rootFront", "footFront", BARK, poly([(-0.6, 0.3), (0.6, 0.3), (1.0, -1.2), (-1.2, -1.2)]))
    r.slot("toeFront", "footFront", BARK_DARK, poly([(-1.2, -1.2), (-0.5, -1.2), (-0.9, -0.7)]))
    r.slot("armFront", "armFront", BARK, rect((0, -1.15), (0.8, 2.5), 0.35))
    r.slot("leafArm", "armFront", LEAF, ellipse(0.25, -0.4, 0.45, 0.3))
    r.slot("twigFront", "handFront", BARK, poly([(-0.1, 0.1), (0.5, -1.0), (0.2, -1.1), (-0.4, -0.1)]))
    r.slot("clawFront", "handFront", BARK, poly([(-0.45, 0.2), (-0.8, -1.0), (-0.35, -1.05), (0.1, 0.0)]))
    r.slot("clawTip", "handFront", BARK_DARK, poly([(-0.1, 0.1), (-0.2, -0.95), (0.15, -0.9), (0.25, 0.0)]))
    r.color("mouthGlow", "#FF8A20", "glow")
    r.color("eyeHot", "#FF3A1A", "rage", peak=0.35)
    return r


def forest_base():
    return dict(legF=0, legB=0, kneeF=0, kneeB=0, armF=0, armB=0, elbowF=0, elbowB=0, lean=0, head=0, sway=0,
                fall=0, hipX=0, bob=0, jawX=0, jaw=0, widen=1, squash=1, glow=0, rage=0)


def forest_idle(t):
    p = forest_base()
    s = math.sin(t * 2.0)
    p.update(bob=0.06 * s, squash=1 + 0.02 * s, widen=1 - 0.01 * s, sway=3 * math.sin(t * 1.0),
             armF=6 + 5 * s, armB=-4 - 4 * s, elbowF=-8, elbowB=6, jaw=-0.04 * (1 + s), glow=0.25 + 0.15 * s)
    return p


def forest_walk(t, period):
    p = forest_base()
    a = 2 * math.pi * t / period
    s, c = math.sin(a), math.cos(a)
    p.update(legF=26 * s, legB=-26 * s, kneeF=-18 * max(0, -s), kneeB=-18 * max(0, s),
             armF=-22 * s + 10, armB=22 * s - 6, elbowF=-14, elbowB=10, bob=0.22 * abs(c) - 0.1,
             lean=4 + 2 * s, sway=5 * math.sin(a + 1), squash=1 - 0.03 * abs(c), glow=0.2)
    return p


def forest_push(t):
    """The roar before the fans: rears back, arms wide, mouth and eyes flaring, then holds."""
    p = forest_base()
    u = ease(t / 0.9)
    shake = math.sin(t * 40) * 1.5 * ease((t - 0.9) / 0.3)
    p.update(lean=-14 * u + shake, armF=-70 * u, armB=70 * u, elbowF=-30 * u, elbowB=30 * u, jaw=-0.55 * u,
             jawX=0.05 * u, glow=u, rage=u, head=-6 * u, sway=-6 * u, squash=1 + 0.06 * u, widen=1 - 0.02 * u,
             legF=-8 * u, legB=8 * u)
    return p


def forest_shoot(t):
    """A fan of seeds: a snap forward from the rear-back, mouth wide as the seeds leave, then back."""
    p = forest_base()
    if t < 0.25:
        u = ease(t / 0.25)
        p.update(lean=-8 - 6 * u, armF=-40 - 40 * u, armB=40, jaw=-0.3 - 0.2 * u, glow=0.7 + 0.3 * u, rage=0.6)
    else:
        u = ease((t - 0.25) / 0.3)
        v = ease((t - 0.55) / 0.6)
        p.update(lean=-14 + 30 * u - 16 * v, armF=-80 + 150 * u - 70 * v, armB=40 - 60 * u + 20 * v,
                 elbowF=-20 * u, jaw=-0.6 * (1 - v), glow=1 - 0.7 * v, rage=0.6 * (1 - v), squash=1 - 0.04 * u)
    return p


def forest_stomp(t):
    """Attack: lifts its front root high (the wind-up), then brings it down with a jolt."""
    p = forest_base()
    if t < 0.55:
        u = ease(t / 0.55)
        p.update(legF=-45 * u, kneeF=30 * u, lean=-8 * u, armF=-50 * u, armB=40 * u, bob=0.4 * u, glow=0.5 * u)
    else:
        u = ease((t - 0.55) / 0.15)
        v = ease((t - 0.7) / 0.3)
        p.update(legF=-45 + 50 * u, kneeF=30 - 30 * u, lean=-8 + 16 * u - 8 * v, armF=-50 + 80 * u - 30 * v,
                 armB=40 - 40 * u, bob=0.4 - 0.55 * u + 0.15 * v, squash=1 - 0.08 * u * (1 - v), glow=0.5)
    return p


def forest_death(t):
    """Shudders, then topples backwards and lands with a bounce; the eyes go out."""
    p = forest_base()
    shake = math.sin(t * 45) * 3 * (1 - ease(t / 0.5))
    u = ease((t - 0.4) / 0.7)
    bounce = math.sin(ease((t - 1.1) / 0.35) * math.pi) * 4
    p.update(fall=-82 * u + bounce + shake, armF=-60 * u, armB=80 * u, legF=30 * u, legB=-20 * u, jaw=-0.5 * u,
             hipX=0.6 * u, bob=0.5 * u, glow=0, sway=12 * u)
    return p


def forest():
    r = forest_rig()
    r.color("eyeL", EMBER, "dead", invert=True)
    r.color("eyeR", EMBER, "dead", invert=True)
    walk_period = 1.1

    def dead(pose):
        def f(t):
            p = pose(t)
            p["dead"] = ease((t - 0.6) / 0.6)
            return p
        return f

    r.add("Idle", forest_idle, 2 * math.pi / 2.0, 24)
    r.add("Move", lambda t: forest_walk(t, walk_period), walk_period, 16)
    r.add("Run", lambda t: forest_walk(t, walk_period), walk_period, 16)
    r.add("Attack1", lambda t: forest_walk(t, walk_period * 0.8), walk_period * 0.8, 16)
    r.add("Push", forest_push, 1.2, 24)
    r.add("Shoot1", forest_shoot, 1.2, 24)
    r.add("Shoot", forest_shoot, 1.2, 24)
    r.add("Attack", forest_stomp, 1.0, 20)
    r.add("Attack2", forest_stomp, 1.0, 20)
    r.add("Death", dead(forest_death), 1.6, 32)
    r.add("Die", dead(forest_death), 1.6, 32)
    r.write("BossForest.json")


# ----------------------------------------------------------------------------------------------------------
# The other bosses share one creature rig: a round body on two legs, two arms, a head with eyes and a mouth,
# and per boss a palette and a few extras (horns, wings, a tail, a shell). Every attack winds up for a
# readable beat (the body crouches or rears, the eyes and a glow heat up) before it lands.

def beast_rig(name, pal, body=(1.6, 1.4), head=1.0, legs=True, wings=False, horns=False, tail=False,
              shell=False, crest=False):
    r = Rig(name)
    bx, by = body
    hip = 1.2 if legs else 0.2
    r.bone("root", None, (0, 0))
    r.bone("hip", "root", (0, hip))
    r.bone("body", "hip", (0, 0))
    r.bone("head", "body", (-bx * 0.55, by * 1.35))
    r.bone("jaw", "head", (-head * 0.35, -head * 0.35))
    r.bone("armF", "body", (-bx * 0.7, by * 0.9))
    r.bone("armB", "body", (bx * 0.6, by * 1.0))
    r.bone("legF", "hip", (-bx * 0.4, 0.2))
    r.bone("legB", "hip", (bx * 0.4, 0.2))
    r.bone("wingF", "body", (bx * 0.1, by * 1.5))
    r.bone("wingB", "body", (bx * 0.4, by * 1.6))
    r.bone("tail", "body", (bx * 0.9, by * 0.4))
    for bone, ch in (("legF", "legF"), ("legB", "legB"), ("armF", "armF"), ("armB", "armB"), ("head", "head"),
                     ("body", "lean"), ("root", "fall"), ("wingF", "wing"), ("wingB", "wingB"), ("tail", "tail")):
        r.rotate(bone, ch)
    r.translate("hip", "hipX", "bob")
    r.translate("jaw", "jawX", "jaw")
    r.scale("body", "widen", "squash")
    r.slot("shadow", "root", "#00000030", ellipse(0, 0, bx * 1.1, 0.25))
    if wings:
        r.slot("wingB", "wingB", pal["dark"], poly([(0, 0), (2.6, 1.2), (3.0, -0.2), (1.8, -0.9), (0.4, -0.5)]))
    if tail:
        r.slot("tail", "tail", pal["dark"], poly([(0, 0.3), (1.9, 0.9), (2.3, 0.5), (0.2, -0.4)]))
        r.slot("tailTip", "tail", pal["accent"], poly([(1.8, 0.95), (2.7, 1.3), (2.3, 0.45)]))
    r.slot("armB", "armB", pal["dark"], rect((0, -0.7), (0.55, 1.6), 0.27))
    if legs:
        r.slot("legB", "legB", pal["dark"], rect((0, -0.55), (0.7, 1.4), 0.3))
        r.slot("footB", "legB", pal["dark"], ellipse(-0.2, -1.15, 0.55, 0.22))
    r.slot("body", "body", pal["body"], ellipse(0, by * 0.8, bx, by, 18))
    r.slot("belly", "body", pal["belly"], ellipse(-bx * 0.25, by * 0.65, bx * 0.6, by * 0.7, 16))
    if shell:
        r.slot("shell", "body", pal["dark"], ellipse(bx * 0.35, by * 1.0, bx * 0.75, by * 0.8, 16))
        r.slot("shellRim", "body", pal["accent"], ellipse(bx * 0.35, by * 1.0, bx * 0.5, by * 0.55, 14))
    r.slot("glow", "body", pal["glow"] + "00", circle((-bx * 0.3, by * 0.9), bx * 1.5))
    if legs:
        r.slot("legF", "legF", pal["body"], rect((0, -0.55), (0.8, 1.4), 0.35))
        r.slot("footF", "legF", pal["dark"], ellipse(-0.25, -1.15, 0.6, 0.24))
    r.slot("head", "head", pal["body"], ellipse(0, 0, head, head * 0.85, 16))
    if horns:
        r.slot("hornF", "head", pal["accent"], poly([(-0.5, head * 0.6), (-0.1, head * 0.7), (-0.7, head * 1.6)]))
        r.slot("hornB", "head", pal["accent"], poly([(0.2, head * 0.7), (0.6, head * 0.6), (0.7, head * 1.6)]))
    if crest:
        r.slot("crest", "head", pal["accent"], poly([(-0.6, head * 0.7), (0.6, head * 0.75), (0.1, head * 1.5)]))
    r.slot("mouth", "head", "#2A1020", ellipse(-head * 0.4, -head * 0.32, head * 0.45, head * 0.22))
    r.slot("jaw", "jaw", pal["body"], ellipse(0, -0.05, head * 0.5, head * 0.2))
    r.slot("tooth", "head", "#FFFFFF", poly([(-head * 0.7, -head * 0.22), (-head * 0.55, -head * 0.22),
                                            (-head * 0.62, -head * 0.42)]))
    r.slot("eyeWhite", "head", "#FFFFFF", ellipse(-head * 0.35, head * 0.18, head * 0.3, head * 0.32))
    r.slot("eye", "head", pal["eye"], ellipse(-head * 0.45, head * 0.16, head * 0.15, head * 0.2))
    r.slot("eyeShine", "head", "#FFFFFF", circle((-head * 0.5, head * 0.26), head * 0.06))
    r.slot("brow", "head", pal["dark"], poly([(-head * 0.75, head * 0.48), (-head * 0.05, head * 0.62),
                                             (-head * 0.05, head * 0.72), (-head * 0.8, head * 0.6)]))
    r.slot("armF", "armF", pal["body"], rect((0, -0.75), (0.65, 1.7), 0.32))
    r.slot("fist", "armF", pal["dark"], circle((0, -1.6), 0.42))
    if wings:
        r.slot("wingF", "wingF", pal["accent"], poly([(0, 0), (2.4, 1.5), (2.9, 0.1), (1.6, -0.8), (0.3, -0.4)]))
    r.color("glow", pal["glow"], "glow", peak=0.45)
    r.color("eye", pal["eye"], "dead", invert=True)
    return r


def beast_base():
    return dict(legF=0, legB=0, armF=0, armB=0, head=0, lean=0, fall=0, wing=0, wingB=0, tail=0, hipX=0, bob=0,
                jawX=0, jaw=0, widen=1, squash=1, glow=0, dead=0)


def b_idle(t):
    p = beast_base()
    s = math.sin(t * 2.6)
    p.update(bob=0.05 * s, squash=1 + 0.03 * s, widen=1 - 0.02 * s, armF=8 + 6 * s, armB=-6 - 5 * s,
             head=3 * math.sin(t * 1.3), wing=10 * s, wingB=-8 * s, tail=8 * s, glow=0.1)
    return p


def b_walk(period, lean=6):
    def f(t):
        p = beast_base()
        a = 2 * math.pi * t / period
        s, c = math.sin(a), math.cos(a)
        p.update(legF=32 * s, legB=-32 * s, armF=-28 * s, armB=28 * s, bob=0.18 * abs(c), lean=lean,
                 squash=1 - 0.04 * abs(c), tail=12 * s, wing=20 * s)
        return p
    return f


def b_attack(t, length=1.0, windup=0.45):
    """Rears back with the glow rising (the tell), then lunges forward with the mouth open."""
    p = beast_base()
    if t < windup:
        u = ease(t / windup)
        p.update(lean=-16 * u, armF=-70 * u, armB=50 * u, squash=1 - 0.12 * u, widen=1 + 0.08 * u, glow=u,
                 jaw=-0.15 * u, head=-10 * u, wing=-30 * u)
    else:
        u = ease((t - windup) / 0.15)
        v = ease((t - windup - 0.2) / max(0.1, length - windup - 0.2))
        p.update(lean=-16 + 36 * u - 20 * v, armF=-70 + 160 * u - 90 * v, armB=50 - 70 * u + 20 * v,
                 squash=0.88 + 0.2 * u - 0.08 * v, widen=1.08 - 0.1 * u + 0.02 * v, glow=1 - v, jaw=-0.45 * (1 - v),
                 head=8 * u * (1 - v), wing=40 * u * (1 - v))
    return p


def b_jump(t):
    p = beast_base()
    if t < 0.3:
        u = ease(t / 0.3)
        p.update(squash=1 - 0.25 * u, widen=1 + 0.15 * u, legF=30 * u, legB=-30 * u, armF=-40 * u, glow=0.6 * u)
    else:
        u = ease((t - 0.3) / 0.3)
        p.update(squash=0.75 + 0.4 * u - 0.15 * ease((t - 0.7) / 0.4), widen=1.15 - 0.2 * u, legF=-20 * u,
                 legB=20 * u, armF=120 * u, armB=-100 * u, glow=0.6 * (1 - u))
    return p


def b_spray(t):
    p = beast_base()
    u = ease(t / 0.35)
    v = ease((t - 0.35) / 0.5)
    p.update(widen=1 + 0.22 * u - 0.22 * v, squash=1 + 0.1 * u - 0.1 * v, jaw=-0.55 * v * (1 - ease((t - 0.8) / 0.3)),
             head=-12 * u + 20 * v, glow=u * (1 - v))
    return p


def b_fly(t):
    p = beast_base()
    a = t * 2 * math.pi / 0.5
    p.update(wing=45 * math.sin(a), wingB=-40 * math.sin(a + 0.4), bob=0.15 * math.sin(a), armF=20, armB=-20,
             legF=20, legB=25, tail=10 * math.sin(a * 0.5))
    return p


def b_dash(t):
    p = b_fly(t)
    p.update(lean=28, wing=-60, wingB=-55, widen=1.12, squash=0.9, glow=0.8, armF=-80)
    return p


def b_smash(t):
    """Both arms high (the tell), then slammed into the ground."""
    p = beast_base()
    if t < 0.7:
        u = ease(t / 0.7)
        p.update(armF=160 * u, armB=-150 * u, lean=-10 * u, squash=1 + 0.08 * u, glow=u, bob=0.25 * u)
    else:
        u = ease((t - 0.7) / 0.15)
        p.update(armF=160 - 220 * u, armB=-150 + 200 * u, lean=-10 + 30 * u, squash=1.08 - 0.2 * u, glow=1 - u,
                 bob=0.25 - 0.4 * u)
    return p


def b_call(t):
    p = beast_base()
    s = math.sin(t * 12)
    p.update(armF=150 + 10 * s, armB=-140 - 10 * s, head=15, jaw=-0.4, glow=0.7 + 0.3 * s, bob=0.1 * abs(s))
    return p


def b_die(t):
    p = beast_base()
    shake = math.sin(t * 45) * 4 * (1 - ease(t / 0.4))
    u = ease((t - 0.35) / 0.6)
    bounce = math.sin(ease((t - 0.95) / 0.3) * math.pi) * 5
    p.update(fall=-85 * u + bounce + shake, armF=90 * u, armB=70 * u, legF=40 * u, legB=-30 * u, jaw=-0.4 * u,
             hipX=0.4 * u, bob=0.3 * u, dead=ease((t - 0.5) / 0.5), wing=-50 * u, tail=-30 * u)
    return p


def b_revive(t):
    p = b_die(max(0.0, 1.4 - t))
    p["glow"] = math.sin(min(1.0, t / 2.0) * math.pi)
    p["dead"] = 1 - ease(t / 1.0)
    return p


def beast(name, file, pal, **extras):
    r = beast_rig(name, pal, **extras)
    walk = b_walk(0.7)
    r.add("Idle", b_idle, 2 * math.pi / 2.6, 24)
    for n in ("Walking", "Running", "Moving", "Move"):
        r.add(n, walk, 0.7, 14)
    r.add("Attack", b_attack, 1.0, 24)
    r.add("Melee_attack", lambda t: b_attack(t, 0.8, 0.3), 0.8, 20)
    r.add("Jumping", b_jump, 1.1, 22)
    r.add("SprayFrog", b_spray, 1.0, 20)
    r.add("Fly", b_fly, 0.5, 12)
    r.add("Flying", b_fly, 0.5, 12)
    r.add("Dash", b_dash, 0.5, 12)
    r.add("Smash", b_smash, 1.2, 24)
    r.add("Skill_attack", b_smash, 1.2, 24)
    r.add("Skill_call", b_call, 1.0, 20)
    r.add("Die", b_die, 1.4, 28)
    r.add("Revive", b_revive, 2.0, 30)
    r.write(file)


PALETTES = {
    "BossIsland": dict(body="#3FA9A0", dark="#256F6A", belly="#F2D7A0", accent="#F28C38", eye="#FFE14A",
                       glow="#7FFFF0"),
    "BossHand": dict(body="#3FA9A0", dark="#256F6A", belly="#F2D7A0", accent="#F28C38", eye="#FFE14A",
                     glow="#7FFFF0"),
    "BossForest5": dict(body="#6A4FA0", dark="#3E2C66", belly="#B9A6E0", accent="#9DE05A", eye="#FF5AC8",
                        glow="#C98CFF"),
    "BossDesert": dict(body="#D9A048", dark="#9A6A28", belly="#F6DFA6", accent="#C0402A", eye="#2A1A10",
                       glow="#FFB040"),
    "BossFrog": dict(body="#5CC05A", dark="#2E8A3A", belly="#E8F2A0", accent="#FF8A3A", eye="#201A10",
                     glow="#B8FF6A"),
    "BossWinter": dict(body="#CFE8FF", dark="#7FA8D8", belly="#FFFFFF", accent="#6AC8FF", eye="#20305A",
                       glow="#A8F0FF"),
    "Boss5": dict(body="#C0463A", dark="#7A2620", belly="#F6B070", accent="#FFCF3A", eye="#FFF0A0",
                  glow="#FF7A2A"),
    "Boss100": dict(body="#4A4A6A", dark="#26263E", belly="#9A9AC0", accent="#E84AE0", eye="#6AF0FF",
                    glow="#B06AFF"),
    "Boss100End": dict(body="#6A2A5A", dark="#3A1232", belly="#E07AC0", accent="#FFD23A", eye="#FF3A3A",
                       glow="#FF4AA0"),
    "Boss140": dict(body="#7A7A82", dark="#4A4A52", belly="#B8B0A0", accent="#D03A2A", eye="#FFCF3A",
                    glow="#FF6A3A"),
}


def beasts():
    beast("BossIsland", "BossIsland.json", PALETTES["BossIsland"], body=(2.2, 1.8), head=1.3, legs=False,
          shell=True, crest=True)
    beast("BossHand", "BossHand.json", PALETTES["BossHand"], body=(0.9, 0.8), head=0.5, legs=False)
    beast("BossForest5", "BossForest5.json", PALETTES["BossForest5"], body=(1.4, 1.5), head=1.0, horns=True)
    beast("BossDesert", "BossDesert.json", PALETTES["BossDesert"], body=(1.6, 1.3), head=1.0, tail=True,
          horns=True)
    beast("BossFrog", "BossFrog.json", PALETTES["BossFrog"], body=(2.0, 1.4), head=1.2)
    beast("BossWinter", "BossWinter.json", PALETTES["BossWinter"], body=(1.7, 1.6), head=1.1, crest=True)
    beast("Boss5", "Boss5.json", PALETTES["Boss5"], body=(1.3, 1.1), head=0.9, legs=False, wings=True, tail=True,
          horns=True)
    beast("Boss100", "Boss100.json", PALETTES["Boss100"], body=(1.6, 1.3), head=1.0, legs=False, wings=True,
          horns=True)
    beast("Boss100End", "Boss100End.json", PALETTES["Boss100End"], body=(1.8, 1.4), head=1.1, legs=False,
          wings=True, horns=True, tail=True)
    beast("Boss140", "Boss140.json", PALETTES["Boss140"], body=(1.7, 1.6), head=1.0, horns=True, shell=True)


if __name__ == "__main__":
    forest()
    beasts()
