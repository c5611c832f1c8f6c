#!/usr/bin/env python3
"""Finds a winning run of a level by search and writes it as a replay.

The game is deterministic for a given seed and input, so a run can be built piece by piece: each step
tries a handful of short moves (run, the three jump heights, double and triple jumps, a sword swing, a
knife, a wait, a step back) after each of the best runs so far, plays every try headless from the start
(`quorrel --headless --play-replay TRY --frames N`, a few hundredths of a second each) and keeps the runs
whose hero got furthest without dying, hurt least and fought most. It stops at the victory point.

    tools/levels/find_run.py "Level 6" assets/levels/level06.replay
    tools/levels/find_run.py "Level 6" out.replay --prefix start.replay   # go on from a hand-made start

The result is checked by playing it in full, the way the tests do, before it is written. A numbered level
is played with the hand-over values the map gives it (a `handover` line: the level number sets how strong
its enemies are) and the hero of a new player who bought every upgrade the map gold afforded on the way
(`hero N`), so the run holds when the level is started from the map in the campaign scenario.
"""
import argparse
import concurrent.futures
import functools
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

# A frame of input: (horizontal, vertical, buttons), buttons a string of J (jump), A (attack), T (throw).
R, L, S = (1, 0, ""), (-1, 0, ""), (0, 0, "")


def frames(*parts):
    out = []
    for count, frame in parts:
        out += [frame] * count
    return out


def jump(h, dx=1, after=14):
    return frames((h, (dx, 0, "J")), (after, (dx, 0, "")))


def multi_jump(holds, dx=1, gap=5, after=10):
    out = []
    for h in holds:
        out += frames((h, (dx, 0, "J")), (gap, (dx, 0, "")))
    return out + frames((after, (dx, 0, "")),)


MOVES = {
    "run": frames((15, R)),
    "run-long": frames((40, R)),
    "hop": jump(5),
    "jump": jump(12),
    "jump-high": jump(20, after=20),
    "jump-stand": jump(14, dx=0, after=8) + frames((14, R)),
    "double": multi_jump([12, 12]),
    "double-high": multi_jump([18, 18], after=16),
    "triple": multi_jump([14, 14, 14], after=14),
    "slash": frames((3, (0, 0, "A")), (14, S)),
    "slash-run": frames((3, (1, 0, "A")), (12, R)),
    "slash-combo": frames((3, (0, 0, "A")), (28, S), (3, (0, 0, "A")), (18, S)),
    "knife": frames((3, (0, 0, "T")), (20, S)),
    "wait": frames((20, S)),
    "wait-long": frames((60, S)),
    "back": frames((12, L)),
    "back-jump": jump(12, dx=-1),
    "drop": frames((12, (0, -1, "J")), (8, S)),
}


def encode(inputs):
    lines, prev, count = [], None, 0
    for f in inputs:
        if f == prev:
            count += 1
            continue
        if prev is not None:
            lines.append(f"{count} {prev[0]} {prev[1]} {prev[2] or '-'}")
        prev, count = f, 1
    if prev is not None:
        lines.append(f"{count} {prev[0]} {prev[1]} {prev[2] or '-'}")
    return lines


def upgrade_price(detail, level):
    """What the map hero's next upgrade costs at its level (the hero popup's price)."""
    return detail["Gold"] + detail["Gold_Upgrade"] * (level - 1) + (level // 5) * 200


@functools.lru_cache(maxsize=None)
def campaign_heroes(last=20):
    """For each level 2..last, (hero level played with, upgrades bought just before it) of a new player who
    buys every upgrade the map gold affords on the way: the first launch pays 100, each first win of level
    n pays 50 n + 50, and nothing else is spent."""
    with open(os.path.join(ROOT, "assets", "Json", "HeroDetail.json")) as f:
        detail = json.load(f)[0]
    gold, hero, plan = 100, 1, {}
    for n in range(2, last + 1):
        bought = 0
        while gold >= upgrade_price(detail, hero):
            gold -= upgrade_price(detail, hero)
            hero += 1
            bought += 1
        plan[n] = (hero, bought)
        gold += n * 50 + 50
    return plan


def hand_over(scene):
    """What the map hands a level it starts (PopupLevel's first-win values): the level number sets the
    enemies' strength, so a run must be found against it to hold when the level is played from the map."""
    words = scene.split()
    if len(words) != 2 or words[0] != "Level" or not words[1].isdigit():
        return None
    n = int(words[1])
    # The hero of a player who bought every upgrade the map gold afforded (what the campaign scenario does).
    hero = campaign_heroes(max(n, 2))[n][0] if n >= 2 else 1
    return f"handover {n} {n * 50 + 50} {n + 5 - n % 5} 0 0\nhero {hero}"


HANDOVER = True


def replay_text(scene, seed, inputs):
    head = ["quorrel-replay 1", f"scene {scene}", f"seed {seed}"]
    if HANDOVER and hand_over(scene):
        head.append(hand_over(scene))
    return "\n".join(head + [f"frames {len(inputs)}"] + encode(inputs)) + "\n"


def read_prefix(path):
    inputs = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 4 and parts[0].isdigit():
                b = "" if parts[3] == "-" else parts[3]
                inputs += [(int(float(parts[1])), int(float(parts[2])), b)] * int(parts[0])
    return inputs


class Game:
    def __init__(self, binary, scene, seed):
        self.binary, self.scene, self.seed = binary, scene, seed
        self.home = tempfile.mkdtemp(prefix="find-run-")

    def state(self, inputs):
        """Plays the inputs from the start; returns the hero's state after the last of them."""
        fd, path = tempfile.mkstemp(suffix=".replay", dir=self.home)
        with os.fdopen(fd, "w") as f:
            f.write(replay_text(self.scene, self.seed, inputs))
        data = tempfile.mkdtemp(dir=self.home)
        env = dict(os.environ, HOME=data, XDG_DATA_HOME=data)
        try:
            out = subprocess.run([self.binary, "--headless", "--mute", "--data-dir", data, "--play-replay", path,
                                  "--frames", str(len(inputs))], capture_output=True, text=True, env=env,
                                 timeout=120).stdout
            for line in out.splitlines():
                if line.startswith("state "):
                    w = line.split()
                    return {w[i]: w[i + 1] for i in range(1, len(w) - 1, 2)}
            # A try the game could not play is kept for a look and counted as a dead end.
            kept = os.path.join(tempfile.gettempdir(), "find-run-failed.replay")
            subprocess.run(["cp", path, kept])
            print(f"the game printed no state for a try (kept as {kept})", file=sys.stderr)
            return {"deaths": "1", "reached": "0", "failed": "1"}
        finally:
            os.unlink(path)
            subprocess.run(["rm", "-rf", data])

    def full_run(self, inputs):
        path = os.path.join(self.home, "final.replay")
        with open(path, "w") as f:
            f.write(replay_text(self.scene, self.seed, inputs))
        data = tempfile.mkdtemp(dir=self.home)
        env = dict(os.environ, HOME=data, XDG_DATA_HOME=data)
        r = subprocess.run([self.binary, "--headless", "--mute", "--data-dir", data, "--play-replay", path],
                           capture_output=True, text=True, env=env, timeout=300)
        return r.returncode == 0, r.stdout.strip().splitlines()[-1] if r.stdout.strip() else r.stderr


def score(s, length):
    health, _ = s["health"].split("/")
    return (float(s["x"]) * 10 + float(health) * 0.6 + int(s["kills"]) * 8 + int(s["coins"]) * 0.8
            + int(s["stars"]) * 6 - length * 0.004)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("scene")
    ap.add_argument("out")
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--prefix", help="a replay whose input the run starts with")
    ap.add_argument("--beam", type=int, default=4, help="runs kept each step")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("--max-seconds", type=float, default=240, help="give up past this much simulated time")
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "quorrel"))
    ap.add_argument("--no-handover", action="store_true",
                    help="play the level as started by its scene, not from the map (no hand-over line)")
    ap.add_argument("--moves", help="comma-separated subset of: " + ",".join(MOVES))
    args = ap.parse_args()

    global HANDOVER
    HANDOVER = not args.no_handover
    game = Game(args.binary, args.scene, args.seed)
    moves = {k: MOVES[k] for k in args.moves.split(",")} if args.moves else MOVES
    start = read_prefix(args.prefix) if args.prefix else []
    # Landing check: a move is judged by where the hero is once it has settled, not in mid-air over a pit.
    settle = frames((40, S))
    if "failed" in game.state(start + settle):
        print(f"cannot play {args.scene!r} with {args.binary} (no such level, or the game failed)", file=sys.stderr)
        return 2
    beam = [(0.0, start)]
    best_x, stale, step = -1.0, 0, 0
    pool = concurrent.futures.ThreadPoolExecutor(args.jobs)
    while True:
        step += 1
        tries = [(name, run + inputs) for _, run in beam for name, inputs in moves.items()]
        states = list(pool.map(lambda t: game.state(t[1] + settle), tries))
        scored = []
        for (name, run), s in zip(tries, states):
            if s["reached"] == "1" and s["deaths"] == "0":
                ok, summary = game.full_run(run + settle)
                if ok:
                    with open(args.out, "w") as f:
                        f.write(replay_text(args.scene, args.seed, run + settle))
                    print(f"found: {summary} -> {args.out}")
                    return 0
                print(f"reached but the full run says: {summary}", file=sys.stderr)
            if s["deaths"] != "0":
                continue
            if s["grounded"] != "1":
                continue
            scored.append((score(s, len(run)), name, run, s))
        if not scored:
            print("every try died: widen the moves or give a --prefix past this spot", file=sys.stderr)
            return 1
        scored.sort(key=lambda t: -t[0])
        # Keep different places, not the same spot reached by near-copies of one run.
        kept, seen = [], set()
        for sc, name, run, s in scored:
            key = (round(float(s["x"]) * 2), round(float(s["y"]) * 2), s["kills"], s["health"])
            if key in seen:
                continue
            seen.add(key)
            kept.append((sc, run))
            if len(kept) >= args.beam + min(stale, 8):
                break
        beam = kept
        top = scored[0]
        x = float(top[3]["x"])
        stale = 0 if x > best_x + 0.5 else stale + 1
        best_x = max(best_x, x)
        print(f"step {step}: {top[1]:<12} x {x:7.2f} y {float(top[3]['y']):6.2f} health {top[3]['health']:>6} "
              f"kills {top[3]['kills']} coins {top[3]['coins']} t {len(top[2]) / 60:6.1f} s", flush=True)
        if len(top[2]) / 60 > args.max_seconds:
            print("gave up: the run grew past --max-seconds", file=sys.stderr)
            return 1


if __name__ == "__main__":
    sys.exit(main())
