#!/usr/bin/env bash
# Plays a level's recorded run with the on-screen touch buttons in the real window and records what the
# game read: each arrow and button the run holds is pressed by a finger of its own at the control's
# centre (a mouse is one finger only, and a run needs an arrow held while Jump is tapped). Without a
# display it opens a virtual one (Xvfb). The recording is then replayed headless and must win; the frame
# intervals of the window run are reported.
#
#   tools/levels/touch_run.sh SOURCE.replay OUT.replay [WIDTHxHEIGHT]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
game=${QUORREL_BINARY:-$here/build/release/quorrel}
source=$1 out=$2 size=${3:-1280x720}
[[ -x $game ]] || { echo "touch_run: build the game first ($game)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true' EXIT
if [[ -z ${DISPLAY:-} ]]; then
    command -v Xvfb >/dev/null || { echo "touch_run: no display and no Xvfb" >&2; exit 2; }
    for n in $(seq 90 120); do [[ -e /tmp/.X11-unix/X$n ]] || break; done
    Xvfb ":$n" -screen 0 2560x1440x24 >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    sleep 1
fi
mkdir -p "$work/save" "$work/check"
HOME=$work/save XDG_DATA_HOME=$work/save QUORREL_FRAME_LOG=$work/frames \
    "$game" --data-dir "$work/save" --mute --size "$size" --touch-replay "$source" --record-replay "$out" >/dev/null
python3 - "$work/frames" <<'PY'
import sys
t = [float(x) for x in open(sys.argv[1])]
d = sorted(b - a for a, b in zip(t[180:], t[181:]))  # after the first three seconds
if d:
    print("window: %.1f fps, frame interval median %.2f ms, p99 %.2f ms, %d over 25 ms in %.1f s"
          % (1000 * len(d) / (t[-1] - t[180]), d[len(d) // 2], d[int(len(d) * 0.99)], sum(x > 25 for x in d),
             (t[-1] - t[180]) / 1000))
PY
HOME=$work/check XDG_DATA_HOME=$work/check "$game" --headless --mute --data-dir "$work/check" --play-replay "$out" | tail -1
