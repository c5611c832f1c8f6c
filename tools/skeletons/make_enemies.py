#!/usr/bin/env python3
"""Writes the enemies' skeletons (assets/Skeletons/<Kind>.json): one creature per enemy kind.

Every creature is drawn facing left (its horizontal scale 1 looks left) and has Idle, Run (also as
"Running"), Attack, Attack2, Hit and Death; flyers also Fly. An attack starts with a wind-up that a player
can read: the creature rears back, its eyes flare and a bright "!" pops over its head, and only then it
strikes. Poses are small functions of time sampled into linear keyframes, as for the hero.
"""
import json
import math
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Skeletons"))
INK, WHITE, TELL = "#281E32", "#FFFFFF", "#FFE14A"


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


def eyes(bone, x, y, r, pupil=INK, glow="#FF3B3B"):
    """Two eyes looking left; the 'glow' ring shows in the wind-up, 'shut' in death."""
    return [
        ("eyeGlow", bone, alpha(glow, 0), circle((x - r * 0.6, y), r * 2.0)),
        ("eyeWhiteB", bone, WHITE, circle((x + r * 1.5, y + r * 0.2), r * 0.85)),
        ("pupilB", bone, pupil, circle((x + r * 1.3, y + r * 0.1), r * 0.45)),
        ("eyeWhite", bone, WHITE, circle((x - r * 0.4, y), r)),
        ("pupil", bone, pupil, circle((x - r * 0.65, y - r * 0.05), r * 0.55)),
        ("shine", bone, WHITE, circle((x - r * 0.5, y + r * 0.3), r * 0.2)),
        ("shut", bone, alpha(INK, 0), rect((x + r * 0.4, y), (r * 3.8, r * 0.45), r * 0.2)),
    ]


def tell(bone, y):
    """The '!' that pops over the head in every wind-up."""
    return [
        ("tellBack", bone, alpha("#B4281E", 0), circle((0, y + 0.26), 0.32)),
        ("tellBar", bone, alpha(TELL, 0), rect((0, y + 0.34), (0.13, 0.34), 0.06)),
        ("tellDot", bone, alpha(TELL, 0), circle((0, y + 0.08), 0.075)),
    ]


def shadow(rx):
    return [("shadow", "root", "#00000030", ellipse(0, 0, rx, rx * 0.2))]


class Creature:
    """Bones, slots and a pose function pose(animation, u, t) -> (bone channels, slot alphas)."""

    def __init__(self, name, bones, slots, pose, lengths, base_colors):
        self.name, self.bones, self.slots, self.pose, self.lengths = name, bones, slots, pose, lengths
        self.colors = base_colors

    def sample(self, anim, steps=12):
        length = self.lengths[anim]
        bones, slots = {}, {}
        for i in range(steps + 1):
            t = length * i / steps
            chan, fade = self.pose(anim, t / length, t)
            for bone, values in chan.items():
                b = bones.setdefault(bone, {})
                if "r" in values:
                    b.setdefault("rotate", []).append({"time": round(t, 4), "angle": round(values["r"], 3)})
                if "t" in values:
                    b.setdefault("translate", []).append(
                        {"time": round(t, 4), "value": [round(values["t"][0], 4), round(values["t"][1], 4)]})
                if "s" in values:
                    b.setdefault("scale", []).append(
                        {"time": round(t, 4), "value": [round(values["s"][0], 4), round(values["s"][1], 4)]})
            for slot, a in fade.items():
                slots.setdefault(slot, {"color": []})["color"].append(
                    {"time": round(t, 4), "color": alpha(self.colors[slot], a)})
        return {"bones": bones, "slots": slots, "duration": length}

    def write(self):
        animations = {a: self.sample(a) for a in self.lengths}
        if "Run" in animations:
            animations["Running"] = animations["Run"]
        data = {
            "name": self.name,
            "bones": [dict({"name": n, "position": list(p)}, **({"parent": parent} if parent else {}))
                      for n, parent, p in self.bones],
            "slots": [{"name": n, "bone": b, "color": c, "shape": s} for n, b, c, s in self.slots],
            "animations": animations,
        }
        with open(os.path.join(OUT, self.name + ".json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))


def tell_fade(u, until):
    """0 → 1 over the wind-up (the first `until` of an attack), then gone during the strike."""
    if u < until:
        return min(1.0, u / (until * 0.3))
    return max(0.0, 1 - (u - until) / 0.2)


def common_fade(anim, u, strike_at):
    f = {"eyeGlow": 0, "tellBack": 0, "tellBar": 0, "tellDot": 0, "shut": 0}
    if anim in ("Attack", "Attack2"):
        a = tell_fade(u, strike_at)
        f.update(eyeGlow=0.55 * a, tellBack=a, tellBar=a, tellDot=a)
    if anim == "Death":
        f["shut"] = min(1, u * 3)
        for k in ("eyeWhite", "pupil", "shine", "eyeWhiteB", "pupilB"):
            f[k] = max(0, 1 - u * 3)
    else:
        for k in ("eyeWhite", "pupil", "shine", "eyeWhiteB", "pupilB"):
            f[k] = 1
    return f


def base_colors(slots):
    return {n: c[:7] for n, _, c, _ in slots}


def ease_strike(u, at):
    """-1 rearing back through the wind-up, then a fast swing to +1, easing back."""
    if u < at:
        return -math.sin(u / at * math.pi / 2)
    v = (u - at) / (1 - at)
    return -1 + 2 * min(1, v * 3) - 0.8 * max(0, v - 0.33)


def death_pose(u, fall=80):
    k = min(1, u * 2.2)
    return {"root": {"r": -fall * k, "t": (0.25 * k, 0), "s": (1 + 0.1 * k, 1 - 0.2 * k)}}


def hit_pose(u):
    k = math.sin(u * math.pi)
    return {"root": {"r": -14 * k, "t": (0.12 * k, 0), "s": (1 + 0.12 * k, 1 - 0.1 * k)}}


# ---------------------------------------------------------------- bipeds: goblin, ogre, wizard, squirrel

def biped(name, size, skin, dark, cloth, cloth_dark, extra_slots, weapon_slots, strike_at=0.65, head_r=0.3,
          ears=True, run_rate=11, attack_len=0.3):
    h = size
    bones = [("root", None, (0, 0)), ("body", "root", (0, 0.42 * h)), ("legF", "body", (-0.1 * h, 0)),
             ("legB", "body", (0.1 * h, 0)), ("armB", "body", (0.16 * h, 0.4 * h)),
             ("head", "body", (-0.02 * h, 0.62 * h)), ("armF", "body", (-0.16 * h, 0.4 * h)),
             ("weapon", "armF", (0, -0.3 * h)), ("tail", "body", (0.25 * h, 0.1 * h))]
    slots = shadow(0.42 * h)
    slots += extra_slots.get("back", [])
    slots += [
        ("armB", "armB", dark, rect((0, -0.15 * h), (0.13 * h, 0.32 * h), 0.06 * h)),
        ("legB", "legB", cloth_dark, rect((0, -0.2 * h), (0.16 * h, 0.42 * h), 0.07 * h)),
        ("footB", "legB", dark, rect((-0.05 * h, -0.4 * h), (0.24 * h, 0.1 * h), 0.05 * h)),
        ("legF", "legF", cloth_dark, rect((0, -0.2 * h), (0.16 * h, 0.42 * h), 0.07 * h)),
        ("footF", "legF", dark, rect((-0.05 * h, -0.4 * h), (0.24 * h, 0.1 * h), 0.05 * h)),
        ("torso", "body", cloth, rect((0, 0.25 * h), (0.5 * h, 0.56 * h), 0.18 * h)),
        ("belly", "body", cloth_dark, rect((-0.04 * h, 0.12 * h), (0.36 * h, 0.16 * h), 0.07 * h)),
    ]
    if ears:
        slots += [("earB", "head", dark, poly([(0.12 * h, 0.1 * h), (0.42 * h, 0.3 * h), (0.2 * h, -0.02 * h)])),
                  ("earF", "head", skin, poly([(-0.1 * h, 0.12 * h), (-0.42 * h, 0.32 * h), (-0.2 * h, -0.02 * h)]))]
    slots += [("headShape", "head", skin, circle((0, 0), head_r * h))]
    slots += extra_slots.get("head", [])
    slots += eyes("head", -0.12 * h, 0.04 * h, 0.07 * h)
    slots += [("mouth", "head", INK, rect((-0.14 * h, -0.14 * h), (0.14 * h, 0.035 * h), 0.015 * h))]
    slots += weapon_slots
    slots += [("armF", "armF", skin, rect((0, -0.15 * h), (0.13 * h, 0.32 * h), 0.06 * h)),
              ("handF", "armF", skin, circle((0, -0.3 * h), 0.075 * h))]
    slots += tell("head", head_r * h + 0.15)
    colors = base_colors(slots)

    def pose(anim, u, t):
        c = {}
        if anim in ("Idle", "Idle2"):
            s = math.sin(u * 2 * math.pi)
            c = {"body": {"t": (0, 0.02 * h * s)}, "armF": {"r": 8 + 5 * s}, "armB": {"r": -8 - 5 * s},
                 "head": {"r": 3 * s}, "tail": {"r": 10 * s}}
            if anim == "Idle2":
                c["head"] = {"r": 12 * math.sin(u * 4 * math.pi)}
        elif anim == "Run":
            s = math.sin(u * 2 * math.pi)
            c = {"legF": {"r": -38 * s}, "legB": {"r": 38 * s}, "armF": {"r": 35 * s}, "armB": {"r": -35 * s},
                 "body": {"t": (0, 0.05 * h * abs(math.cos(u * 2 * math.pi))), "r": 6},
                 "tail": {"r": 20 * s}}
        elif anim in ("Attack", "Attack2"):
            k = ease_strike(u, strike_at)
            up = 1 if anim == "Attack" else -1
            c = {"armF": {"r": -120 * k * up + (30 if up < 0 else 0)}, "body": {"r": -12 * k, "t": (0, 0)},
                 "head": {"r": -8 * k}, "legF": {"r": -15 * max(0, k)}, "legB": {"r": 15 * max(0, k)}}
        elif anim == "Hit":
            c = hit_pose(u)
        elif anim == "Death":
            c = death_pose(u)
        return c, common_fade(anim, u, strike_at)

    lengths = {"Idle": 1.6, "Idle2": 1.2, "Run": 2 * math.pi / run_rate, "Attack": attack_len,
               "Attack2": attack_len, "Hit": 0.25, "Death": 0.6}
    return Creature(name, bones, slots, pose, lengths, colors)


def goblin():
    knife = [("blade", "weapon", "#E2ECFA", poly([(-0.04, 0), (0.04, 0), (0.01, -0.5), (-0.01, -0.5)])),
             ("hilt", "weapon", "#784C2E", rect((0, 0.03), (0.2, 0.06), 0.02))]
    extra = {"head": [("nose", "head", "#5AA03C", circle((-0.3, -0.03), 0.07)),
                      ("helm", "head", "#8C6440", poly([(-0.3, 0.12), (0.3, 0.12), (0.22, 0.34), (-0.2, 0.34)]))]}
    # Telegraph the stab over 0.2 s of its 0.3 s: the wind-up is what EnableDmg waits for.
    return biped("Goblin", 1.15, "#7CC850", "#4E8C32", "#9C6A3C", "#70482A", extra, knife, strike_at=0.67)


def ogre():
    club = [("club", "weapon", "#8C5A32", poly([(-0.06, 0.05), (0.06, 0.05), (0.16, -0.75), (-0.16, -0.75)])),
            ("clubKnot", "weapon", "#6A4022", circle((0, -0.7), 0.16)),
            ("nail", "weapon", "#C8CCD8", rect((0.12, -0.55), (0.12, 0.04), 0.01))]
    extra = {"head": [("tusk", "head", "#FFF4DC", poly([(-0.28, -0.16), (-0.2, -0.18), (-0.26, -0.02)])),
                      ("brow", "head", "#4A3050", rect((-0.12, 0.14), (0.3, 0.07), 0.03, -10))]}
    return biped("Ogre", 1.6, "#A87CC0", "#7A5890", "#6E5038", "#4E3826", extra, club, strike_at=0.5, head_r=0.27,
                 ears=False, run_rate=8, attack_len=0.5)


def wizard():
    staff = [("staff", "weapon", "#7A4C2C", rect((0, 0.25), (0.07, 1.2), 0.03)),
             ("orbGlow", "weapon", "#E678FF66", circle((0, 0.9), 0.2)),
             ("orb", "weapon", "#D66EFF", circle((0, 0.9), 0.11))]
    extra = {"head": [("beard", "head", "#EDEDF5", poly([(-0.3, -0.05), (0.05, -0.12), (-0.1, -0.55), (-0.28, -0.4)])),
                      ("hat", "head", "#5A3CB4", poly([(-0.42, 0.12), (0.4, 0.12), (0.25, 0.3), (0.3, 0.85), (-0.15, 0.3)])),
                      ("hatBand", "head", "#FACE50", rect((0, 0.16), (0.66, 0.08), 0.03)),
                      ("star", "head", "#FFE680", circle((0.05, 0.45), 0.06))]}
    c = biped("Wizard", 1.45, "#FFD6B4", "#D6A078", "#6446C8", "#4A32A0", extra, staff, strike_at=0.85, ears=False,
              attack_len=0.9)
    return c


def squirrel():
    extra = {"back": [("tailBig", "tail", "#E0782A", ellipse(0.22, 0.35, 0.24, 0.42)),
                      ("tailTip", "tail", "#F6B46A", ellipse(0.3, 0.65, 0.14, 0.18))],
             "head": [("snout", "head", "#F6C89A", circle((-0.2, -0.08), 0.1)),
                      ("noseTip", "head", INK, circle((-0.29, -0.06), 0.035))]}
    acorn = [("acorn", "weapon", "#B06C34", ellipse(0, -0.05, 0.09, 0.11)),
             ("acornCap", "weapon", "#6E4224", rect((0, 0.05), (0.2, 0.07), 0.03))]
    return biped("Squirrel", 0.85, "#E8883A", "#B45A20", "#E8883A", "#F6C89A", extra, acorn, strike_at=0.6,
                 head_r=0.32, attack_len=1.0)


# ---------------------------------------------------------------- crawlers: worm, tortoise, frog, froglet, beetle

def crawler(name, body_slots, head_slots, front_slots, body_h, strike_at=0.6, lengths=None, attack_pose=None,
            rx=0.5, eye=(0, 0.0, 0.08), run_rate=9, extra_fade=None):
    bones = [("root", None, (0, 0)), ("body", "root", (0, body_h)), ("head", "body", (-0.35, 0.15)),
             ("front", "head", (-0.2, 0)), ("legF", "body", (-0.25, -body_h + 0.12)),
             ("legB", "body", (0.25, -body_h + 0.12))]
    slots = shadow(rx) + body_slots + head_slots
    slots += eyes("head", eye[0], eye[1], eye[2])
    slots += front_slots
    slots += tell("head", 0.45)
    colors = base_colors(slots)

    def pose(anim, u, t):
        c = {}
        if anim in ("Idle",):
            s = math.sin(u * 2 * math.pi)
            c = {"body": {"s": (1 + 0.03 * s, 1 - 0.03 * s)}, "head": {"r": 3 * s}}
        elif anim == "Run":
            s = math.sin(u * 2 * math.pi)
            c = {"body": {"s": (1 + 0.08 * s, 1 - 0.06 * s), "t": (0, 0.03 * abs(s))}, "head": {"r": 5 * s},
                 "legF": {"r": 30 * s}, "legB": {"r": -30 * s}}
        elif anim in ("Attack", "Attack2"):
            c = attack_pose(u) if attack_pose else {"head": {"r": -20 * ease_strike(u, strike_at)}}
        elif anim == "Hit":
            c = hit_pose(u)
        elif anim == "Death":
            c = death_pose(u, 160)
        f = common_fade(anim, u, strike_at)
        if extra_fade:
            f.update(extra_fade(anim, u))
        return c, f

    lens = {"Idle": 1.4, "Run": 2 * math.pi / run_rate, "Attack": 0.6, "Attack2": 0.6, "Hit": 0.25, "Death": 0.6}
    lens.update(lengths or {})
    return Creature(name, bones, slots, pose, lens, colors)


def worm():
    body = [("seg3", "body", "#E46E9A", circle((0.42, -0.12), 0.24)), ("seg2", "body", "#F08CB0", circle((0.12, -0.04), 0.3))]
    head = [("headShape", "head", "#F8A0C0", circle((0, 0.05), 0.34)),
            ("helmet", "head", "#5A7A4A", poly([(-0.3, 0.2), (0.3, 0.2), (0.2, 0.42), (-0.2, 0.42)]))]
    gun = [("gun", "front", "#464C5E", rect((-0.12, -0.1), (0.42, 0.16), 0.05)),
           ("muzzle", "front", "#2C3040", rect((-0.34, -0.1), (0.08, 0.2), 0.03)),
           ("flash", "front", "#FFD24A00", circle((-0.48, -0.1), 0.16))]

    def attack(u):
        k = math.sin(u * math.pi * 6) if u > 0.3 else 0
        return {"head": {"r": -6 + 4 * k, "t": (0.08 * abs(k), 0)}, "body": {"s": (1.05, 0.95)}}

    def fade(anim, u):
        if anim == "Attack":
            return {"flash": 1 if (u > 0.3 and math.sin(u * math.pi * 6) > 0.6) else 0}
        return {"flash": 0}
    return crawler("Worm", body, head, gun, 0.34, strike_at=0.3, lengths={"Attack": 1.0}, attack_pose=attack,
                   eye=(-0.06, 0.08, 0.085), extra_fade=fade)


def tortoise():
    spikes = []
    for i in range(7):
        a = math.pi * (0.1 + 0.8 * i / 6)
        cx, cy = math.cos(a) * 0.62, 0.05 + math.sin(a) * 0.5
        tip = (math.cos(a) * 0.98, 0.05 + math.sin(a) * 0.86)
        spikes.append(("spike%d" % i, "body", "#F0F0F8", poly([(cx - 0.1 * math.sin(a), cy + 0.1 * math.cos(a)), tip,
                                                               (cx + 0.1 * math.sin(a), cy - 0.1 * math.cos(a))])))
    body = spikes + [("legBack", "legB", "#6EA04A", rect((0, -0.05), (0.2, 0.22), 0.08)),
                     ("legFront", "legF", "#6EA04A", rect((0, -0.05), (0.2, 0.22), 0.08)),
                     ("shell", "body", "#3C8C50", ellipse(0, 0.05, 0.66, 0.52)),
                     ("shellRim", "body", "#E6C878", rect((0, -0.08), (1.3, 0.16), 0.07)),
                     ("plate", "body", "#58AA62", ellipse(0, 0.15, 0.3, 0.24)),
                     ("plateL", "body", "#58AA62", ellipse(-0.38, 0.08, 0.14, 0.16)),
                     ("plateR", "body", "#58AA62", ellipse(0.38, 0.08, 0.14, 0.16))]
    head = [("headShape", "head", "#7CB85A", circle((-0.25, -0.02), 0.22))]
    spike_names = ["spike%d" % i for i in range(7)]

    def fade(anim, u):
        # Spikes peek and tremble in the wind-up, stand out at its end and stay out (the pose holds).
        if anim == "Attack":
            a = 0.35 + 0.3 * abs(math.sin(u * 40)) if u < 0.8 else 1
        else:
            a = 0
        return {n: a for n in spike_names}

    def attack(u):
        tremble = 0.02 * math.sin(u * 60) if u < 0.8 else 0
        return {"body": {"t": (tremble, 0), "s": (1 + 0.06 * min(1, u / 0.8), 1 - 0.05 * min(1, u / 0.8))},
                "head": {"t": (0.18 * min(1, u / 0.5), 0)}}

    c = crawler("Tortoise", body, head, [], 0.3, strike_at=0.8, lengths={"Attack": 0.6}, attack_pose=attack,
                rx=0.75, eye=(-0.3, 0.05, 0.06), extra_fade=fade, run_rate=5)
    for n in spike_names:
        c.colors[n] = "#F0F0F8"
    return c


def frog(name="Frog", size=1.0, skin="#58B448", belly="#C8EC8C"):
    s = size
    body = [("legBack", "legB", skin, ellipse(0.1 * s, -0.02, 0.26 * s, 0.16 * s)),
            ("bodyShape", "body", skin, ellipse(0, 0.05 * s, 0.5 * s, 0.36 * s)),
            ("belly", "body", belly, ellipse(-0.12 * s, -0.05 * s, 0.28 * s, 0.2 * s)),
            ("legFront", "legF", skin, ellipse(-0.05 * s, -0.04, 0.16 * s, 0.1 * s))]
    head = [("headShape", "head", skin, ellipse(0, 0.1 * s, 0.3 * s, 0.24 * s)),
            ("mouth", "head", "#2E5A22", rect((-0.1 * s, -0.02 * s), (0.36 * s, 0.04 * s), 0.02 * s))]
    tongue = [("tongue", "front", "#FF6E8C00", rect((-1.4, -0.1 * s), (2.8, 0.16), 0.08)),
              ("tongueTip", "front", "#FF4A70", circle((-0.05, -0.1 * s), 0.0001))]

    def attack(u):
        return {"head": {"r": -10 * min(1, u * 4)}, "body": {"s": (1.06, 0.94)}}

    def fade(anim, u):
        return {"tongue": 1 if anim == "Attack" else 0}

    c = crawler(name, body, head, tongue, 0.32 * s, strike_at=0.15, lengths={"Attack": 0.5}, attack_pose=attack,
                rx=0.5 * s, eye=(-0.02 * s, 0.3 * s, 0.085 * s), extra_fade=fade)
    c.colors["tongue"] = "#FF6E8C"
    return c


def froglet():
    c = frog("Froglet", 0.7, "#46A0DC", "#B4E6FA")
    base = c.pose

    def pose(anim, u, t):
        ch, f = base(anim, u, t)
        if anim == "Run":  # a hop: crouch, stretch, tuck
            k = math.sin(u * math.pi)
            ch = {"body": {"s": (1 - 0.15 * k, 1 + 0.25 * k)}, "legB": {"r": -50 * k}, "legF": {"r": 40 * k}}
        f["tongue"] = 0
        return ch, f
    c.pose = pose
    c.lengths["Run"] = 0.6
    return c


def beetle():
    body = [("legBack", "legB", INK, rect((0, -0.02), (0.08, 0.24), 0.03)),
            ("legFront", "legF", INK, rect((0, -0.02), (0.08, 0.24), 0.03)),
            ("shellShape", "body", "#DC3C3C", ellipse(0.05, 0.08, 0.46, 0.32)),
            ("split", "body", "#8C1E1E", rect((0.05, 0.1), (0.04, 0.6), 0.02)),
            ("dot1", "body", INK, circle((-0.12, 0.2), 0.07)), ("dot2", "body", INK, circle((0.22, 0.18), 0.07)),
            ("dot3", "body", INK, circle((0.06, -0.05), 0.06))]
    head = [("headShape", "head", "#3C3446", circle((0, 0), 0.2)),
            ("antenna", "head", INK, rect((-0.1, 0.22), (0.04, 0.2), 0.02, 25))]
    return crawler("Beetle", body, head, [], 0.26, eye=(-0.04, 0.02, 0.06), rx=0.45, run_rate=14)


# ---------------------------------------------------------------- flyers: bat, wasp

def flyer(name, body_slots, wing_color, wing_shape, extra_front, strike_at=0.4, eye=(-0.08, 0.05, 0.08)):
    bones = [("root", None, (0, 0)), ("body", "root", (0, 0)), ("head", "body", (0, 0)),
             ("wingB", "body", (0.05, 0.12)), ("wingF", "body", (-0.05, 0.12)), ("front", "body", (0, 0))]
    slots = shadow(0.0001)
    slots += [("wingBack", "wingB", wing_color + "C0", wing_shape(1))]
    slots += body_slots
    slots += eyes("head", eye[0], eye[1], eye[2])
    slots += extra_front
    slots += [("wingFront", "wingF", wing_color, wing_shape(-1))]
    slots += tell("head", 0.35)
    colors = base_colors(slots)

    def pose(anim, u, t):
        flap = math.sin(u * 2 * math.pi * (2 if anim in ("Fly", "Idle", "Run") else 1))
        c = {"wingF": {"r": 40 * flap}, "wingB": {"r": -40 * flap}, "body": {"t": (0, 0.06 * flap)}}
        if anim in ("Attack", "Attack2"):
            k = ease_strike(u, strike_at)
            c["body"] = {"r": 18 * k, "t": (0.1 * k, 0)}
        elif anim == "Hit":
            c.update(hit_pose(u))
        elif anim == "Death":
            k = min(1, u * 2)
            c = {"root": {"r": 180 * k}, "wingF": {"r": 70}, "wingB": {"r": -70}}
        return c, common_fade(anim, u, strike_at)

    lengths = {"Idle": 0.36, "Fly": 0.36, "Run": 0.36, "Attack": 1.667, "Attack2": 1.0, "Hit": 0.25, "Death": 0.7}
    return Creature(name, bones, slots, pose, lengths, colors)


def bat():
    def wing(side):
        return poly([(0, 0), (0.75 * side * -1, 0.35), (0.6 * side * -1, 0.05), (0.45 * side * -1, 0.15),
                     (0.3 * side * -1, -0.05)])
    body = [("bodyShape", "body", "#5A3C78", ellipse(0, 0, 0.3, 0.32)),
            ("earL", "head", "#5A3C78", poly([(-0.22, 0.18), (-0.14, 0.45), (-0.04, 0.24)])),
            ("earR", "head", "#5A3C78", poly([(0.04, 0.24), (0.14, 0.45), (0.22, 0.18)])),
            ("bellyShape", "body", "#8C6AAA", ellipse(-0.02, -0.1, 0.16, 0.16))]
    fangs = [("fangs", "head", WHITE, poly([(-0.14, -0.12), (-0.08, -0.24), (-0.04, -0.12)]))]
    return flyer("Bat", body, "#3E2858", wing, fangs)


def wasp():
    def wing(side):
        return ellipse(0.08 * side, 0.24, 0.12, 0.2)
    body = [("abdomen", "body", "#F0C828", ellipse(0.32, -0.08, 0.3, 0.22)),
            ("stripe1", "body", INK, rect((0.25, -0.08), (0.08, 0.4), 0.03)),
            ("stripe2", "body", INK, rect((0.42, -0.08), (0.08, 0.34), 0.03)),
            ("sting", "body", INK, poly([(0.58, -0.12), (0.78, -0.2), (0.6, -0.02)])),
            ("thorax", "body", "#4A3A2A", circle((0, 0), 0.2)),
            ("headShape", "head", "#F0C828", circle((-0.22, 0.04), 0.2))]
    return flyer("Wasp", body, "#DCF0FF", wing, [], eye=(-0.28, 0.06, 0.07))


def main():
    for creature in (goblin(), ogre(), wizard(), squirrel(), worm(), tortoise(), frog(), froglet(), beetle(), bat(),
                     wasp()):
        creature.write()


if __name__ == "__main__":
    main()
