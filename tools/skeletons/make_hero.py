#!/usr/bin/env python3
"""Writes the hero's skeleton (assets/Skeletons/Hero.json): bones, shapes and the CharacterAnimSet animations.

The poses are small functions of time below; each animation is sampled into linear keyframes so that the
motion (running legs with knees, the streaming scarf, the sword swing) survives as plain keyframe data.
"""
import json
import math
import os

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Skeletons",
                                    "Hero.json"))

SKIN, HAIR, TUNIC, TUNIC_DARK = "#FFD6B4", "#5C3A28", "#4084E6", "#285AB4"
SCARF, SCARF_DARK, BOOT, BOOT_BACK = "#FF8828", "#EC6E1E", "#6E422C", "#503020"
PANTS, PANTS_BACK, INK, BELT = "#3C3C5A", "#2C2C46", "#281E32", "#784C2E"

BONES = [
    ("root", None, (0, 0)), ("hip", "root", (0, 0.52)), ("torso", "hip", (0, 0)),
    ("legBack", "hip", (-0.06, 0)), ("kneeBack", "legBack", (0, -0.26)),
    ("legFront", "hip", (0.07, 0)), ("kneeFront", "legFront", (0, -0.26)),
    ("armBack", "torso", (-0.04, 0.40)), ("armFront", "torso", (0.10, 0.40)), ("sword", "armFront", (0, -0.38)),
    ("head", "torso", (0.05, 0.78)),
    ("scarf1", "torso", (-0.10, 0.48)), ("scarf2", "scarf1", (-0.14, 0)), ("scarf3", "scarf2", (-0.13, 0)),
]


def rect(offset, size, radius):
    return {"type": "rect", "offset": list(offset), "size": list(size), "radius": radius}


def circle(offset, radius):
    return {"type": "circle", "offset": list(offset), "radius": radius}


def poly(points):
    return {"type": "polygon", "points": [list(p) for p in points]}


def ellipse(cx, cy, rx, ry, n=12):
    return poly([(cx + math.cos(2 * math.pi * i / n) * rx, cy + math.sin(2 * math.pi * i / n) * ry) for i in range(n)])


SLOTS = [
    ("shadow", "root", "#00000029", ellipse(0, 0, 0.4, 0.08)),
    ("glow", "torso", "#FFF28000", circle((0, 0.3), 0.95)),
    ("armBack", "armBack", TUNIC_DARK, rect((0, -0.19), (0.15, 0.42), 0.07)),
    ("handBack", "armBack", SKIN, circle((0, -0.38), 0.075)),
    ("thighBack", "legBack", PANTS_BACK, rect((0, -0.13), (0.19, 0.32), 0.09)),
    ("shinBack", "kneeBack", PANTS_BACK, rect((0, -0.11), (0.17, 0.3), 0.08)),
    ("bootBack", "kneeBack", BOOT_BACK, rect((0.04, -0.25), (0.28, 0.14), 0.06)),
    ("thighFront", "legFront", PANTS, rect((0, -0.13), (0.19, 0.32), 0.09)),
    ("shinFront", "kneeFront", PANTS, rect((0, -0.11), (0.17, 0.3), 0.08)),
    ("bootFront", "kneeFront", BOOT, rect((0.04, -0.25), (0.28, 0.14), 0.06)),
    ("tunic", "torso", TUNIC, rect((0, 0.22), (0.54, 0.56), 0.18)),
    ("hem", "torso", TUNIC_DARK, rect((0, 0.01), (0.54, 0.14), 0.07)),
    ("belt", "torso", BELT, rect((0, 0.12), (0.56, 0.08), 0.03)),
    ("buckle", "torso", "#FACE50", rect((0.05, 0.12), (0.1, 0.1), 0.02)),
    ("scarfTail3", "scarf3", SCARF_DARK, rect((-0.06, 0), (0.14, 0.08), 0.04)),
    ("scarfTail2", "scarf2", SCARF, rect((-0.07, 0), (0.16, 0.1), 0.05)),
    ("scarfTail1", "scarf1", SCARF_DARK, rect((-0.07, 0), (0.16, 0.11), 0.05)),
    ("scarfBand", "torso", SCARF, rect((0.02, 0.48), (0.4, 0.13), 0.06)),
    ("head", "head", SKIN, circle((0, 0), 0.34)),
    ("hairBack", "head", HAIR, circle((-0.22, 0.08), 0.16)),
    ("hairCap", "head", HAIR, poly([(-0.36, 0.02), (0.1, 0.16), (0.34, 0.12), (0.2, 0.33), (-0.08, 0.37), (-0.3, 0.24)])),
    ("tuft", "head", HAIR, poly([(-0.02, 0.33), (0.1, 0.36), (-0.1, 0.5)])),
    ("cheek", "head", "#FF9696A0", circle((0.24, -0.1), 0.06)),
    ("eyeWhite", "head", "#FFFFFF", rect((0.1, 0.005), (0.1, 0.17), 0.05)),
    ("pupil", "head", INK, rect((0.12, 0), (0.06, 0.12), 0.03)),
    ("eyeShine", "head", "#FFFFFF", circle((0.125, 0.03), 0.018)),
    ("eyeClosed", "head", INK + "00", rect((0.1, -0.012), (0.12, 0.035), 0.015)),
    ("mouth", "head", "#B45A50", rect((0.18, -0.185), (0.08, 0.03), 0.015)),
    ("blade", "sword", "#E2ECFA00", poly([(-0.05, 0), (0.05, 0), (0.015, -0.75), (-0.015, -0.75)])),
    ("guard", "sword", "#E6B43200", rect((0, 0), (0.3, 0.07), 0.03)),
    ("armFront", "armFront", TUNIC, rect((0, -0.19), (0.15, 0.42), 0.07)),
    ("handFront", "armFront", SKIN, circle((0, -0.38), 0.075)),
]


def base():
    return dict(bob=0, lean=0, head=0, legF=0, legB=0, kneeF=0, kneeB=0, armF=0, armB=0, squash=1, turn=0,
                scarf=0.15, blink=0, blade=0, glow=0)


def idle(t):
    p = base()
    s = math.sin(t * 2.4)
    p.update(bob=0.025 * s, armF=6 + 4 * s, armB=-6 - 4 * s, head=2 * math.sin(t * 1.2))
    p["blink"] = 1 if 2.45 < t < 2.55 else 0
    return p


def run(t, speed=7):
    p = base()
    rate = 8 + speed * 0.9
    s = math.sin(t * rate)
    p.update(legF=42 * s, legB=-42 * s, kneeF=-50 * s if s < 0 else 8, kneeB=50 * s if s > 0 else 8,
             armF=-38 * s, armB=38 * s, bob=0.07 * abs(math.cos(t * rate)), lean=6 + speed * 0.8, scarf=1)
    return p


def jump(t):
    p = base()
    u = min(1, t / 0.45)
    rise = dict(legF=40, kneeF=70, legB=-20, kneeB=30, armF=150, armB=-40, squash=1.05)
    fall = dict(legF=20, kneeF=20, legB=-30, kneeB=10, armF=110, armB=80, squash=1)
    for k in rise:
        p[k] = rise[k] + (fall[k] - rise[k]) * u
    p.update(lean=4, scarf=0.9)
    return p


def attack(step):
    length = 0.5 if step == 3 else 0.3

    def pose(t):
        p = idle(0)
        u = min(1, t / length)
        p.update(blade=1, legF=20, legB=-20, lean=10 * math.sin(u * math.pi))
        p["armF"] = -60 + 230 * (1 - u) if step == 2 else 170 - 230 * u
        return p
    return pose, length


def throw(t):
    p = idle(0)
    u = min(1, t / 0.3)
    p.update(armF=150 if u < 0.4 else 150 - (u - 0.4) / 0.6 * 80, lean=8 * u)
    return p


def death(t):
    p = base()
    u = min(1, t / 0.45)
    p.update(turn=-90 * u, armF=120 * u, armB=100 * u, legF=20 * u, blink=1)
    return p


def win(t):
    p = base()
    p.update(bob=0.15 * abs(math.sin(t * 5)), armF=160 + 15 * math.sin(t * 10), armB=-160 - 15 * math.sin(t * 10),
             scarf=0.6)
    return p


def push(t):
    p = run(t * 0.45, 1)
    p.update(lean=22, armF=85, armB=85)
    return p


def upgrade(t):
    p = win(t * 0.5)
    p["glow"] = 0.5 + 0.5 * math.sin(t * 6)
    return p


def alpha(hex6, a):
    return "#" + hex6.lstrip("#")[:6] + "%02X" % max(0, min(255, int(round(a * 255))))


def sample(pose, duration, steps):
    keys = {}
    for i in range(steps + 1):
        t = duration * i / steps
        p = pose(t)
        for name, value in p.items():
            keys.setdefault(name, []).append((round(t, 4), value))
    bones, slots = {}, {}

    def rot(bone, name, sign=1.0, add=0.0):
        bones.setdefault(bone, {})["rotate"] = [{"time": t, "angle": round(sign * v + add, 3)} for t, v in keys[name]]

    rot("legFront", "legF")
    rot("legBack", "legB")
    rot("kneeFront", "kneeF", -1)
    rot("kneeBack", "kneeB", -1)
    rot("armFront", "armF")
    rot("armBack", "armB")
    rot("head", "head")
    rot("torso", "lean", -1)
    rot("root", "turn")
    bones.setdefault("hip", {})["translate"] = [{"time": t, "value": [0, round(v, 4)]} for t, v in keys["bob"]]
    bones.setdefault("root", {})["scale"] = [{"time": t, "value": [1, round(v, 4)]} for t, v in keys["squash"]]
    for i, bone in enumerate(("scarf1", "scarf2", "scarf3")):
        bones.setdefault(bone, {})["rotate"] = [
            {"time": t, "angle": round(-(1 - s) * 55 + (8 + 6 * i) * s * math.sin(t * 12 - i * 1.3), 3)}
            for t, s in keys["scarf"]]
    eyes = {"eyeWhite": "#FFFFFF", "pupil": INK, "eyeShine": "#FFFFFF"}
    for slot, color in eyes.items():
        slots[slot] = {"color": [{"time": t, "color": alpha(color, 1 - b)} for t, b in keys["blink"]]}
    slots["eyeClosed"] = {"color": [{"time": t, "color": alpha(INK, b)} for t, b in keys["blink"]]}
    slots["blade"] = {"color": [{"time": t, "color": alpha("#E2ECFA", b)} for t, b in keys["blade"]]}
    slots["guard"] = {"color": [{"time": t, "color": alpha("#E6B432", b)} for t, b in keys["blade"]]}
    slots["glow"] = {"color": [{"time": t, "color": alpha("#FFF280", 0.3 * g)} for t, g in keys["glow"]]}
    return {"bones": bones, "slots": slots, "duration": duration}


def main():
    attack1, l1 = attack(1)
    attack2, l2 = attack(2)
    attack3, l3 = attack(3)
    run_period = 2 * math.pi / (8 + 7 * 0.9)
    animations = {
        "Idle": sample(idle, 2 * math.pi / 2.4 * 1.0, 24),
        "Run": sample(run, run_period, 12),
        "Jump": sample(jump, 0.45, 9),
        "Push": sample(push, 2 * math.pi / ((8 + 0.9) * 0.45), 12),
        "Attack": sample(attack1, l1, 8),
        "Attack1": sample(attack2, l2, 8),
        "Attack2": sample(attack3, l3, 10),
        "Shoot": sample(throw, 0.3, 6),
        "Shoot1": sample(throw, 0.3, 6),
        "Death": sample(death, 0.45, 9),
        "Win": sample(win, 2 * math.pi / 5, 16),
        "Upgrade": sample(upgrade, 2 * math.pi / 3, 16),
    }
    data = {
        "name": "Hero",
        "bones": [dict({"name": n, "position": list(p)}, **({"parent": parent} if parent else {})) for n, parent, p in BONES],
        "slots": [{"name": n, "bone": b, "color": c, "shape": s} for n, b, c, s in SLOTS],
        "animations": animations,
    }
    with open(OUT, "w") as f:
        json.dump(data, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
