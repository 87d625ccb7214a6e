#!/bin/sh
# Desktop check of the hand: in a real window under Xvfb, one wheel step up zooms the
# camera to twice home, a mouse drag then pans it, and quick clicks on the apiary make
# the bees hurry. The window's state at the end says so (--state). Run under Xvfb:
#   xvfb-run -a -s "-screen 0 1024x1024x24" tests/desktop/hand.sh build/dev/buzzwork [build/dev/buzzwork-sim]
set -eu
GAME=${1:-build/dev/buzzwork}
SIM=${2:-$(dirname "$GAME")/buzzwork-sim}
HERE=$(dirname "$0")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
. "$HERE/game_window.sh"

# Home's camera x on the same 540x960 screen, from the sim.
HOME_X=$(printf 'advance 9\nstate\n' | "$SIM" --memory --script - 2>/dev/null | python3 -c '
import json, sys
print(json.loads(sys.stdin.read().splitlines()[-1])["camera"]["x"])')

# A player who has read the tutorial: its panel would take the wheel, the drag and the clicks.
mkdir -p "$WORK/data" && echo '{"FirstTimePutorialPlay": 1}' >"$WORK/data/preferences.json"
LIVE=$WORK/live.json
start_window "$WORK/hand.log" --data-dir "$WORK/data" --screenshot "$WORK/hand.png" --state "$WORK/hand.json" \
    --at 24 --live-state "$LIVE"
# Waits until the game's state makes a condition true, or ends the check.
expect_state() { wait_state "$@" || { kill $PID; exit 1; }; }
# Waits until the game has played on from now (at least one frame, so that it has read
# the events sent so far).
played_on() {
    expect_state "s['time'] > $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["time"])' "$LIVE")"
}
# Past the loading panel, on the middle of the apiary (window pixels from the top left).
expect_state 's["time"] >= 10 and "UI/GameLoadingPanel" not in s["panels"]'
xdotool mousemove --window "$WID" 270 430 click 4
expect_state 's["camera"]["zoom"] == 2'
xdotool mousemove --window "$WID" 270 430 mousedown 1
played_on
for x in 250 230 210 190 170; do
    xdotool mousemove --window "$WID" "$x" 430
    played_on
done
xdotool mouseup 1
expect_state "abs(s['camera']['x'] - $HOME_X) >= 0.01"
# Clicks every tenth of a second until the game has written its state and ended.
while running $PID; do
    xdotool mousemove --window "$WID" 270 430 click --repeat 10 --delay 100 1 2>/dev/null || true
done
wait $PID
python3 - "$WORK/hand.json" "$HOME_X" <<'PY'
import json, sys
state, home_x = json.load(open(sys.argv[1])), float(sys.argv[2])
camera, failures = state["camera"], []
if camera["zoom"] != 2:
    failures.append(f"one wheel step up zoomed to {camera['zoom']}")
if abs(camera["x"] - home_x) < 0.01:
    failures.append(f"a drag left the camera at x {camera['x']}, where home has it")
if not state["tapTap"]:
    failures.append("quick clicks on the apiary did not make the bees hurry")
for failure in failures:
    print("FAIL:", failure)
print("hand:", "ok" if not failures else f"{len(failures)} failures", camera)
sys.exit(1 if failures else 0)
PY
