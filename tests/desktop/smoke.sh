#!/bin/sh
# Desktop smoke test: the game starts on a fresh data folder, the screenshot after loading
# is a real picture (not one flat colour), and a click on the Hire Bee buy button hires a
# bee. Run under Xvfb:
#   xvfb-run -a -s "-screen 0 1024x1024x24" tests/desktop/smoke.sh build/dev/buzzwork [build/dev/buzzwork-sim]
set -eu
GAME=${1:-build/render/buzzwork}
SIM=${2:-$(dirname "$GAME")/buzzwork-sim}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
AT=12

# Statistics of a PNG region (x0 y0 x1 y1, top-left origin): distinct colours and a digest.
png_region() {
    python3 - "$@" <<'PY'
import hashlib, struct, sys, zlib
path, x0, y0, x1, y1 = sys.argv[1], *map(int, sys.argv[2:6])
data = open(path, 'rb').read()
pos, idat, w, h = 8, b'', 0, 0
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8]); body = data[pos + 8:pos + 8 + n]; pos += 12 + n
    if kind == b'IHDR': w, h = struct.unpack('>II', body[:8])
    if kind == b'IDAT': idat += body
raw, bpp, rows, prev = zlib.decompress(idat), 4, [], bytearray(w * 4)
for y in range(h):
    f, line = raw[y * (w * 4 + 1)], bytearray(raw[y * (w * 4 + 1) + 1:(y + 1) * (w * 4 + 1)])
    for i in range(len(line)):
        a = line[i - bpp] if i >= bpp else 0; b = prev[i]; c = prev[i - bpp] if i >= bpp else 0
        p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        pred = [0, a, b, (a + b) // 2, a if pa <= pb and pa <= pc else (b if pb <= pc else c)][f]
        line[i] = (line[i] + pred) & 255
    rows.append(line); prev = line
region = b''.join(bytes(r[x0 * 4:x1 * 4]) for r in rows[y0:y1])
colours = {region[i:i + 3] for i in range(0, len(region), 4)}
print(len(colours), hashlib.sha1(region).hexdigest())
PY
}

# 1. Fresh start, screenshot after the loading panel has gone.
"$GAME" --data-dir "$WORK/fresh" --screenshot "$WORK/fresh.png" --at $AT >"$WORK/fresh.log" 2>&1
set -- $(png_region "$WORK/fresh.png" 0 0 540 960)
echo "fresh start: $1 colours"
[ "$1" -gt 50 ] || { echo "FAIL: the screenshot is (nearly) one flat colour"; exit 1; }

# 2. The same start with clicks on the Hire Bee buy button once loading is over. Its place
# comes from the sim's layout of the same 540x960 screen (pixels from the bottom left).
HIRE=$(printf 'advance 1\ncontrols\n' | "$SIM" --memory --script - 2>/dev/null | python3 -c '
import json, sys
for line in sys.stdin:
    if line.startswith("["):
        for control in json.loads(line):
            if control["path"] == "UI/MainUI/UpgradePanel/Hiring/BuyButton":
                print(control["centre"][0], 960 - control["centre"][1])')
[ -n "$HIRE" ] || { echo "FAIL: the sim does not know the Hire Bee button"; exit 1; }
HIRE_X=${HIRE% *}
HIRE_Y=${HIRE#* }
"$GAME" --data-dir "$WORK/click" --screenshot "$WORK/click.png" --at 24 >"$WORK/click.log" 2>&1 &
PID=$!
WID=""
for _ in $(seq 1 100); do
    WID=$(xdotool search --name "^Buzzwork$" 2>/dev/null | head -1) && [ -n "$WID" ] && break
    sleep 0.1
done
[ -n "$WID" ] || { echo "FAIL: no game window"; kill $PID; exit 1; }
# A slow machine plays slower than the clock, so keep tapping: the starting money buys
# exactly one bee, and the next costs far more.
sleep 8
for _ in $(seq 1 12); do
    xdotool mousemove --window "$WID" "$HIRE_X" "$HIRE_Y" click 1 2>/dev/null || true
    sleep 1
done
wait $PID
# The click hired a bee: the stored count went from 1 to 2.
BEES=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get("beeCount0"))' "$WORK/click/preferences.json")
[ "$BEES" = 2 ] || { echo "FAIL: the click on the buy button hired no bee (beeCount0=$BEES)"; exit 1; }
echo "smoke: ok"
