#!/bin/sh
# The sim end to end: from a fresh data folder the bot plays mode 0 to its goal and enters
# mode 1; a script run on the same folder restarts and finds mode 1 with mode 0's earning
# and prices kept. Neither run reads a stored value out of its range.
# Usage: bot_then_restart.sh path/to/buzzwork-sim
set -eu
SIM=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$SIM" --tutorial-done --data-dir "$WORK" --bot --until-mode 1 >"$WORK/bot.json" 2>"$WORK/bot.log" ||
    { echo "FAIL: the bot did not reach mode 1"; tail -c 600 "$WORK/bot.json"; exit 1; }
# Every value the game stores while the bot plays reads back in range.
if grep -q "Stored value" "$WORK/bot.log"; then
    echo "FAIL: the bot's run stored values out of range:"; grep "Stored value" "$WORK/bot.log" | head; exit 1
fi
python3 - "$WORK/bot.json" <<'PY'
import json, sys
report = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])
minutes = report["gameMinutes"]
print(f"bot: mode 1 after {minutes:.1f} game minutes, {report['wallSeconds']:.2f} s wall, {report['purchases']} purchases")
assert 20 <= minutes <= 60, f"mode 0 should take 20 to 60 game minutes, took {minutes:.1f}"
PY

printf 'restart\nadvance 3\nstate\nexpect /mode 1\nexpect /scene "GamePlay"\n' |
    "$SIM" --tutorial-done --data-dir "$WORK" --script - >"$WORK/after.json" 2>"$WORK/after.log" ||
    { echo "FAIL: the restart script did not hold"; cat "$WORK/after.json"; exit 1; }
if grep -q "Stored value" "$WORK/after.log"; then
    echo "FAIL: the restart read values out of range:"; grep "Stored value" "$WORK/after.log" | head; exit 1
fi
python3 - "$WORK/bot.json" "$WORK/after.json" <<'PY'
import json, sys
before = json.loads(open(sys.argv[1]).read().strip().splitlines()[-1])["state"]
after = next(json.loads(line) for line in open(sys.argv[2]) if line.startswith('{"scene"'))
assert after["levels"]["perHeadEarn"] == before["levels"]["perHeadEarn"], (after["levels"], before["levels"])
assert after["prices"] == before["prices"], (after["prices"], before["prices"])
print("restart: mode", after["mode"], "earning", after["levels"]["perHeadEarn"], "prices kept")
PY
echo "sim: ok"
