#!/usr/bin/env python3
"""Writes the boss test arenas' recorded runs (assets/levels/bosses/*-win.replay and *-lose.replay).

A run is a list of steps of the hero's input: hold a direction for some frames, tap jump (J), attack (A) or
throw (T). The winning runs beat each boss with the sword and the arena's knives; the losing runs walk into
it. Check a run by playing it: quorrel --headless --play-replay FILE.
"""
import os
import sys

LEVEL20 = (20, 0, 0, 0, 0)  # the forest boss's fights are played as Level 20
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "levels", "bosses")


class Run:
    def __init__(self, scene, seed=7, handover=None):
        self.scene, self.seed, self.handover = scene, seed, handover
        self.lines = []

    def hold(self, frames, dx=0, buttons="-"):
        if frames > 0:
            self.lines.append((frames, dx, 0, buttons))
        return self

    def wait(self, seconds):
        return self.hold(round(seconds * 60))

    def walk(self, seconds, dx):
        return self.hold(round(seconds * 60), dx)

    def tap(self, buttons, dx=0, after=0.0):
        """A press of a few frames, then `after` seconds still."""
        self.hold(6, dx, buttons)
        return self.hold(round(after * 60), dx)

    def jump(self, dx=0, air=0.7):
        return self.hold(12, dx, "J").hold(round(air * 60) - 12, dx)

    def high_jump(self, dx=0, after=0.3):
        """Three jumps pressed back to back: the highest the hero gets."""
        for _ in range(3):
            self.hold(20, dx, "J").hold(2, dx)
        return self.hold(round(after * 60), dx)

    def swings(self, count, gap=0.5, dx=0):
        for _ in range(count):
            self.hold(8, dx, "A").hold(round(gap * 60) - 8, dx)
        return self

    def throws(self, count, gap=0.45, dx=0):
        for _ in range(count):
            self.hold(6, dx, "T").hold(round(gap * 60) - 6, dx)
        return self

    def timeline(self, total, events):
        """Input laid out by frame: events are (first frame, frames, dx, dy, buttons), later ones winning."""
        frames = [(0, 0, "-")] * total
        for start, count, dx, dy, buttons in events:
            for i in range(start, min(total, start + count)):
                frames[i] = (dx, dy, buttons)
        for frame in frames:
            if self.lines and self.lines[-1][1:] == frame:
                self.lines[-1] = (self.lines[-1][0] + 1,) + frame
            else:
                self.lines.append((1,) + frame)
        return self

    def frames(self):
        return sum(n for n, *_ in self.lines)

    def text(self):
        total = sum(n for n, *_ in self.lines)
        head = ["quorrel-replay 1", "scene " + self.scene, "seed %d" % self.seed]
        if self.handover:
            head.append("handover " + " ".join(str(v) for v in self.handover))
        head.append("frames %d" % total)
        return "\n".join(head + ["%d %s %d %s" % (n, fmt(dx), dy, b) for n, dx, dy, b in self.lines]) + "\n"

    def write(self, name, folder=OUT):
        with open(os.path.join(folder, name), "w") as f:
            f.write(self.text())


def fmt(v):
    return str(int(v)) if float(v).is_integer() else str(v)


def lose(scene, handover=None):
    """Straight into the boss and on, until the hero falls."""
    return Run(scene, handover=handover).wait(0.2).walk(12, 1).wait(3)


def frog_win():
    """Knives and then the sword from just outside its reach: the sprayed frogs sail over the hero and hop
    away, and the boss falls before its first leap."""
    r = Run("BossTest Frog").wait(0.2).walk(3.25, 1).wait(0.2).throws(5)
    for _ in range(4):
        r.swings(3).wait(0.6)
    return r.wait(5)


def desert_win():
    """Knives at its charge, up onto the plank before it arrives; down beside it when it stops to shoot,
    and the sword before it runs again."""
    r = Run("BossTest Desert").wait(0.2).walk(0.55, 1).wait(0.1).throws(5).wait(0.2).high_jump(0, 0.33)
    r.wait(2.5).walk(0.4, 1).wait(0.5).hold(2, -1)
    for _ in range(3):
        r.swings(3).wait(0.5)
    return r.wait(4)


def forest5_win():
    """Knives while it stalks, slowly; when it comes back out of thin air beside the hero it stands a while,
    and the sword finds it there."""
    r = Run("BossTest Forest5").wait(0.2).walk(1.2, 1).wait(0.1).throws(5)
    r.hold(425 - r.frames()).hold(2, -1)
    for _ in range(4):
        r.swings(3).wait(0.5)
    return r.wait(4)


def winter_win():
    """Knives as it hops in, over it before it lands on the hero, knives at its back as it slides to the
    wall; up out of the wave it sends back, and the sword as it comes again."""
    r = Run("BossTest Winter").wait(0.2).walk(1.3, 1).throws(5)
    r.hold(226 - r.frames()).high_jump(1, 0.3).wait(0.2).hold(2, -1).throws(5)
    r.hold(478 - r.frames()).high_jump(0, 0.2)
    r.hold(595 - r.frames()).swings(3).wait(0.5).swings(3)
    return r.wait(5)


def island_win():
    """Knives from mid-arena while it rests, then in beside its hand and the sword at its body; its rocks
    fall behind the hero and its spikes rise short of it."""
    r = Run("BossTest Island").wait(0.2).walk(2.0, 1).throws(5).walk(1.15, 1)
    for _ in range(6):
        r.swings(3).wait(0.5)
    return r.wait(5)


def flying_win():
    """Halfway in to meet it as it swoops down to the hero's head: every knife, then the sword, taking two
    of its fireballs."""
    r = Run("BossTest Flying").wait(0.2).walk(2.0, 1)
    r.hold(235 - r.frames()).throws(5)
    for _ in range(4):
        r.swings(3).wait(0.5)
    return r.wait(4)


def level140_win():
    """It walks in slowly and its fan opens over a hero kept a dozen units off: every knife, from there."""
    return Run("BossTest Level 140").wait(0.2).walk(1.0, 1).throws(10).wait(3)


def level100_win():
    """Both stages from a dozen units off, each while it hangs low to shoot: a knife from the top of each
    hop, and a crouch under every aimed volley as it arrives."""
    events = [(12, 60, 1, 0, "-")]
    for arrival in (282, 384, 492, 1191, 1292, 1395):
        events.append((arrival - 22, 38, 0, -1, "-"))
    for hop in (195, 235, 300, 340, 400, 1005, 1045, 1085, 1125, 1210, 1310, 1420):
        events += [(hop, 10, 0, 0, "J"), (hop + 16, 6, 0, 0, "T")]
    return Run("BossTest Level 100").timeline(1800, events)


def forest_win():
    """Knives while it lands and roars, straight up and over it as it comes, and the sword at its back
    while it stands at its first stop firing its fans the other way."""
    r = Run("BossTest Forest", handover=LEVEL20).wait(0.2).walk(200 / 60, 1).throws(5)
    r.hold(345 - r.frames()).hold(20, 0, "J").hold(2, 0).hold(20, 0, "J").hold(2, 1).hold(20, 1, "J").hold(30, 1)
    r.wait(0.5).hold(9, -1)
    for _ in range(5):
        r.swings(3).wait(0.5)
    return r.wait(6)


def level20_win():
    """Level 20's own recorded run, played in its test scene."""
    with open(os.path.join(OUT, "..", "level20.replay")) as f:
        text = f.read()
    r = Run("BossTest Level 20", handover=LEVEL20)
    for line in text.splitlines():
        parts = line.split()
        if len(parts) == 4 and parts[0].isdigit():
            r.lines.append((int(parts[0]), float(parts[1]), int(float(parts[2])), parts[3]))
    return r


RUNS = {
    "forest": (forest_win, "BossTest Forest", LEVEL20),
    # Its losing run (the story, then the hero falls to the boss) is recorded by hand and kept.
    "level20": (level20_win, None, LEVEL20),
    "level100": (level100_win, "BossTest Level 100", None),
    "level140": (level140_win, "BossTest Level 140", None),
    "flying": (flying_win, "BossTest Flying", None),
    "island": (island_win, "BossTest Island", None),
    "winter": (winter_win, "BossTest Winter", None),
    "forest5": (forest5_win, "BossTest Forest5", None),
    "desert": (desert_win, "BossTest Desert", None),
    "frog": (frog_win, "BossTest Frog", None),
}


if __name__ == "__main__":
    for name, (win, scene, handover) in RUNS.items():
        win().write(name + "-win.replay")
        if scene:
            lose(scene, handover).write(name + "-lose.replay")
