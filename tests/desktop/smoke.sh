#!/bin/sh
# Desktop smoke test: the game starts on a fresh data folder, its log names the sound
# output it opened (SDL's dummy driver on a machine without a sound card), the screenshot
# after loading is a real picture (not one flat colour), a click on the Hire Bee buy button
# hires a bee, and the honey booster bought for an ad by clicks paints the honey in its own
# colour while it runs. Run under Xvfb:
#   xvfb-run -a -s "-screen 0 1024x1024x24" tests/desktop/smoke.sh build/dev/buzzwork [build/dev/buzzwork-sim]
set -eu
GAME=${1:-build/render/buzzwork}
SIM=${2:-$(dirname "$GAME")/buzzwork-sim}
HERE=$(dirname "$0")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
. "$HERE/game_window.sh"
AT=12

# Pixels of a PNG within 40 of an RGB colour in every channel.
png_colour_count() { python3 "$HERE/png_pixels.py" count "$@"; }
# Statistics of a PNG region (x0 y0 x1 y1, top-left origin): distinct colours and a digest.
png_region() { python3 "$HERE/png_pixels.py" region "$@"; }

# Centres of controls in the sim's layout of the same 540x960 screen, as window pixels
# (top-left origin): the sim script's `controls` lines, filtered to the paths given.
centres() {
    SCRIPT=$1
    shift
    printf "$SCRIPT" | "$SIM" --tutorial-done --memory --script - 2>/dev/null | python3 -c '
import json, sys
wanted, found = sys.argv[1:], {}
for line in sys.stdin:
    if line.startswith("["):
        for control in json.loads(line):
            if control["path"] in wanted and control["active"]:
                found[control["path"]] = "%d %d" % (control["centre"][0], 960 - control["centre"][1])
print(" ".join(found.get(path, "") for path in wanted))' "$@"
}

# 1. Fresh start, screenshot after the loading panel has gone.
"$GAME" --data-dir "$WORK/fresh" --screenshot "$WORK/fresh.png" --at $AT >"$WORK/fresh.log" 2>&1
set -- $(png_region "$WORK/fresh.png" 0 0 540 960)
echo "fresh start: $1 colours"
[ "$1" -gt 50 ] || { echo "FAIL: the screenshot is (nearly) one flat colour"; exit 1; }
grep -q 'Sound output: SDL driver "[^"]*", device "[^"]*"' "$WORK/fresh.log" ||
    { echo "FAIL: the log names no sound output"; cat "$WORK/fresh.log"; exit 1; }
grep 'Sound output' "$WORK/fresh.log"

# 2. The same start with clicks on the Hire Bee buy button once loading is over. Its place
# comes from the sim's layout of the same 540x960 screen (pixels from the bottom left).
HIRE=$(printf 'advance 1\ncontrols\n' | "$SIM" --tutorial-done --memory --script - 2>/dev/null | python3 -c '
import json, sys
for line in sys.stdin:
    if line.startswith("["):
        for control in json.loads(line):
            if control["path"] == "UI/MainUI/UpgradePanel/Hiring/BuyButton":
                print(control["centre"][0], 960 - control["centre"][1])')
[ -n "$HIRE" ] || { echo "FAIL: the sim does not know the Hire Bee button"; exit 1; }
HIRE_X=${HIRE% *}
HIRE_Y=${HIRE#* }
# The starts that click have seen the tutorial, which would lie over the buttons.
seen_tutorial() { mkdir -p "$1" && echo '{"FirstTimePutorialPlay": 1}' >"$1/preferences.json"; }
# Starts the game in a window with its live state in $LIVE; sets PID and WID.
start_game() {
    LIVE=$WORK/$1.live.json
    start_window "$WORK/$1.log" --data-dir "$WORK/$1" --screenshot "$WORK/$1.png" --at "$2" --live-state "$LIVE"
}
click() { xdotool mousemove --window "$WID" "$1" "$2" click 1 2>/dev/null || true; }
# Clicks at x y until the condition holds, waiting on the game a while after each click.
click_until() {
    for _ in 1 2 3 4 5 6; do
        click "$1" "$2"
        wait_state "$3" 10 >/dev/null && return 0
    done
    wait_state "$3" 1
}
LOADED='s["time"] >= 8 and "UI/GameLoadingPanel" not in s["panels"]'
seen_tutorial "$WORK/click"
start_game click 24
wait_state "$LOADED" || { kill $PID; exit 1; }
# The starting money buys exactly one bee, and the next costs far more.
click_until "$HIRE_X" "$HIRE_Y" 's["levels"]["bees"] == 2' || { kill $PID; exit 1; }
wait $PID
# The click hired a bee: the stored count went from 1 to 2.
BEES=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("beeCount0"))' "$WORK/click/preferences.json")
[ "$BEES" = 2 ] || { echo "FAIL: the click on the buy button hired no bee (beeCount0=$BEES)"; exit 1; }

# 3. The honey booster: open the speed booster store, watch the honey's ad and close it,
# then a screenshot while the booster runs (it runs 11 s from the close). The booster's
# honey is pink, which the fresh start shows almost none of.
STORE=UI/MainUI/SpeedStoreButton HONEY=UI/SpeedStorePanel/HoneyOffer/WatchAdButton AD=UI/AdScreen/CloseButton
set -- $(centres "advance 8\ncontrols\ntap $STORE\nadvance 2\ncontrols\ntap $HONEY\nadvance 6\ncontrols\n" \
    "$STORE" "$HONEY" "$AD")
[ $# -eq 6 ] || { echo "FAIL: the sim does not know the honey booster's buttons"; exit 1; }
seen_tutorial "$WORK/honey"
start_game honey 20
# The rewarded ad is loaded a second after the start and counts down 5 s before its close
# button takes a click.
wait_state "$LOADED"' and s["ads"]["rewardedReady"]' || { kill $PID; exit 1; }
click_until "$1" "$2" '"UI/SpeedStorePanel" in s["panels"]' || { kill $PID; exit 1; }
click_until "$3" "$4" 's["ads"]["showing"] == "rewarded"' || { kill $PID; exit 1; }
wait_state 's["ads"]["secondsLeft"] == 0' || { kill $PID; exit 1; }
click_until "$5" "$6" 's["ads"]["showing"] is None' || { kill $PID; exit 1; }
wait_state 's["boosters"]["honey"]["seconds"] > 0' || { kill $PID; exit 1; }
wait $PID
grep -q "CalculateValue : [1-9]" "$WORK/honey.log" || { echo "FAIL: the clicks paid no honey booster"; exit 1; }
PINK_FRESH=$(png_colour_count "$WORK/fresh.png" 242 89 153)
PINK_HONEY=$(png_colour_count "$WORK/honey.png" 242 89 153)
echo "honey booster: $PINK_HONEY pink pixels, $PINK_FRESH at the fresh start"
[ "$PINK_HONEY" -gt $((PINK_FRESH + 300)) ] || { echo "FAIL: the honey is not in the booster's colour"; exit 1; }
echo "smoke: ok"
