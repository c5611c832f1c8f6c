#!/usr/bin/env python3
"""Writes the roster heroes 2 to 8 (assets/Skeletons/Hero2.json ... Hero8.json) from the hero's skeleton.

Every roster hero shares the hero's bones and animations, so each one moves the same in a level; what tells
them apart at a glance is theirs alone: colours, hair, headgear and what they wear over the tunic. Run
make_hero.py first when the hero itself changes.
"""
import copy
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SKELETONS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Skeletons"))


def rect(offset, size, radius):
    return {"type": "rect", "offset": list(offset), "size": list(size), "radius": radius}


def circle(offset, radius):
    return {"type": "circle", "offset": list(offset), "radius": radius}


def poly(points):
    return {"type": "polygon", "points": [list(p) for p in points]}


def ellipse(cx, cy, rx, ry, n=12):
    return poly([(cx + math.cos(2 * math.pi * i / n) * rx, cy + math.sin(2 * math.pi * i / n) * ry) for i in range(n)])


# Per hero: slot colours to change, slots to hide, and new slots as (name, bone, colour, shape, placed
# before this slot). "behind" goes under the back arm, "hat" over the hair, "face" over the mouth.
HEROES = {
    2: {  # Mira Swiftblade: rose tunic, a long golden ponytail and a teal scarf.
        "colors": {"tunic": "#F05A96", "hem": "#C83C78", "armFront": "#F05A96", "armBack": "#C83C78",
                   "hairBack": "#F0C050", "hairCap": "#F0C050", "tuft": "#F0C050", "scarfBand": "#30C8B4",
                   "scarfTail1": "#20A896", "scarfTail2": "#30C8B4", "scarfTail3": "#20A896",
                   "thighFront": "#5A3C6E", "shinFront": "#5A3C6E", "thighBack": "#46305A", "shinBack": "#46305A"},
        "add": [("ponytail", "head", "#E8B440", poly([(-0.2, 0.16), (-0.62, 0.02), (-0.7, -0.3), (-0.3, -0.02)]),
                 "armBack"),
                ("headband", "head", "#30C8B4", rect((0, 0.2), (0.7, 0.08), 0.04), "cheek")],
    },
    3: {  # Bruno Ironfist: steel armour, a horned helmet and a big brown beard.
        "colors": {"tunic": "#8C96AA", "hem": "#646E82", "armFront": "#8C96AA", "armBack": "#646E82",
                   "belt": "#503420", "thighFront": "#4A3A2E", "shinFront": "#4A3A2E", "thighBack": "#382A20",
                   "shinBack": "#382A20", "hairBack": "#6E4628"},
        "hide": ["scarfBand", "scarfTail1", "scarfTail2", "scarfTail3", "hairCap", "tuft"],
        "add": [("helmet", "head", "#A0AABE", poly([(-0.36, 0.12), (0.36, 0.12), (0.3, 0.32), (0, 0.42), (-0.3, 0.32)]),
                 "cheek"),
                ("hornFront", "head", "#FFF0D2", poly([(0.26, 0.26), (0.36, 0.2), (0.5, 0.54)]), "cheek"),
                ("hornBack", "head", "#FFF0D2", poly([(-0.26, 0.26), (-0.36, 0.2), (-0.46, 0.54)]), "cheek"),
                ("beard", "head", "#7A4A2A", poly([(-0.08, -0.12), (0.36, -0.1), (0.3, -0.36), (0.08, -0.44)]),
                 "blade"),
                ("pauldron", "torso", "#B4BED2", ellipse(0.1, 0.42, 0.2, 0.1), "armFront")],
    },
    4: {  # Lin of the Wind: jade tunic, a wide straw hat and a white scarf.
        "colors": {"tunic": "#3CB464", "hem": "#288C4A", "armFront": "#3CB464", "armBack": "#288C4A",
                   "scarfBand": "#F5F5F5", "scarfTail1": "#DCDCE6", "scarfTail2": "#F5F5F5", "scarfTail3": "#DCDCE6",
                   "hairBack": "#1E1E28", "hairCap": "#1E1E28", "tuft": "#1E1E28"},
        "add": [("hatBrim", "head", "#E6C882", poly([(-0.62, 0.16), (0.62, 0.16), (0.4, 0.26), (-0.4, 0.26)]), "cheek"),
                ("hatTop", "head", "#D2AA5A", poly([(-0.3, 0.24), (0.3, 0.24), (0, 0.62)]), "cheek")],
    },
    5: {  # Osk the Frostborn: ice-blue coat under a white fur hood.
        "colors": {"tunic": "#6EC8F0", "hem": "#F0F8FF", "armFront": "#6EC8F0", "armBack": "#4AA0D2",
                   "belt": "#2C6496", "scarfBand": "#F0F8FF", "scarfTail1": "#D2E6F5", "scarfTail2": "#F0F8FF",
                   "scarfTail3": "#D2E6F5", "thighFront": "#2C4A78", "shinFront": "#2C4A78", "bootFront": "#F0F8FF",
                   "bootBack": "#C8DCF0"},
        "hide": ["hairCap", "tuft", "hairBack"],
        "add": [("hood", "head", "#F5FAFF", circle((-0.04, 0.06), 0.44), "head"),
                ("hoodRim", "head", "#D2E6F5", poly([(-0.34, 0.3), (0.1, 0.44), (0.34, 0.3), (0.3, 0.2), (-0.3, 0.22)]),
                 "cheek"),
                ("iceGem", "head", "#50C8FF", poly([(0.0, 0.34), (0.06, 0.42), (0.0, 0.5), (-0.06, 0.42)]), "cheek")],
    },
    6: {  # Rhea Flameheart: ember tunic and flame-red spiky hair.
        "colors": {"tunic": "#E6462D", "hem": "#B42D1E", "armFront": "#E6462D", "armBack": "#B42D1E",
                   "hairBack": "#FF7828", "hairCap": "#FF5A1E", "tuft": "#FFC83C", "scarfBand": "#FFC83C",
                   "scarfTail1": "#F0A028", "scarfTail2": "#FFC83C", "scarfTail3": "#F0A028"},
        "add": [("flame1", "head", "#FF5A1E", poly([(-0.3, 0.2), (-0.1, 0.3), (-0.28, 0.62)]), "cheek"),
                ("flame2", "head", "#FF7828", poly([(-0.08, 0.28), (0.14, 0.3), (0.02, 0.7)]), "cheek"),
                ("flame3", "head", "#FFC83C", poly([(0.1, 0.26), (0.3, 0.18), (0.3, 0.52)]), "cheek")],
    },
    7: {  # Tomo the Shadow: night-black garb, a mask over the face and a long red headband.
        "colors": {"tunic": "#2C2838", "hem": "#1E1A28", "armFront": "#2C2838", "armBack": "#1E1A28",
                   "belt": "#B41E32", "buckle": "#B41E32", "thighFront": "#2C2838", "shinFront": "#2C2838",
                   "thighBack": "#1E1A28", "shinBack": "#1E1A28", "bootFront": "#141018", "bootBack": "#0A080E",
                   "scarfBand": "#D2283C", "scarfTail1": "#B41E32", "scarfTail2": "#D2283C", "scarfTail3": "#B41E32",
                   "hairBack": "#14101C", "hairCap": "#2C2838", "tuft": "#2C2838"},
        "add": [("mask", "head", "#2C2838", poly([(-0.34, -0.02), (0.34, -0.02), (0.3, -0.22), (0, -0.34), (-0.3, -0.22)]),
                 "blade"),
                ("band", "head", "#D2283C", rect((0, 0.16), (0.72, 0.08), 0.03), "cheek"),
                ("bandTail", "head", "#D2283C", poly([(-0.34, 0.18), (-0.7, 0.3), (-0.72, 0.2), (-0.34, 0.12)]),
                 "cheek")],
    },
    8: {  # Vala Bloodthorn: crimson and black with a cape, silver hair and a thorn crown.
        "colors": {"tunic": "#8C1432", "hem": "#5A0A1E", "armFront": "#8C1432", "armBack": "#5A0A1E",
                   "belt": "#28141E", "buckle": "#DCDCE6", "hairBack": "#DCDCEB", "hairCap": "#E6E6F0",
                   "tuft": "#E6E6F0", "thighFront": "#28141E", "shinFront": "#28141E", "thighBack": "#1A0C14",
                   "shinBack": "#1A0C14"},
        "hide": ["scarfBand", "scarfTail1", "scarfTail2", "scarfTail3"],
        "add": [("cape", "torso", "#3C0A1E", poly([(-0.26, 0.5), (0.16, 0.5), (0.04, -0.18), (-0.56, -0.22)]), "armBack"),
                ("longHair", "head", "#DCDCEB", poly([(-0.34, 0.1), (-0.1, 0.1), (-0.16, -0.44), (-0.42, -0.36)]),
                 "armBack"),
                ("crown", "head", "#B4B4C8", rect((0, 0.31), (0.58, 0.08), 0.02), "cheek"),
                ("spike1", "head", "#B4B4C8", poly([(-0.29, 0.33), (-0.17, 0.33), (-0.3, 0.5)]), "cheek"),
                ("spike2", "head", "#B4B4C8", poly([(-0.07, 0.33), (0.07, 0.33), (0, 0.54)]), "cheek"),
                ("spike3", "head", "#B4B4C8", poly([(0.17, 0.33), (0.29, 0.33), (0.3, 0.5)]), "cheek"),
                ("crownGem", "head", "#E6283C", circle((0, 0.36), 0.05), "cheek")],
    },
}


def build(hero, look):
    data = copy.deepcopy(hero)
    slots = data["slots"]
    for slot in slots:
        name = slot["name"]
        if name in look.get("colors", {}):
            slot["color"] = look["colors"][name]
        if name in look.get("hide", []):
            slot["color"] = slot["color"][:7] + "00"
    for name, bone, color, shape, before in look.get("add", []):
        index = next(i for i, s in enumerate(slots) if s["name"] == before)
        slots.insert(index, {"name": name, "bone": bone, "color": color, "shape": shape})
    return data


def main():
    with open(os.path.join(SKELETONS, "Hero.json")) as f:
        hero = json.load(f)
    for hero_id, look in HEROES.items():
        data = build(hero, look)
        data["name"] = "Hero%d" % hero_id
        with open(os.path.join(SKELETONS, "Hero%d.json" % hero_id), "w") as f:
            json.dump(data, f, separators=(",", ":"))


if __name__ == "__main__":
    main()
