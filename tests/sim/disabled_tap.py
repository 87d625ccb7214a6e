#!/usr/bin/env python3
"""The sim's tap report, through the real binary: a tap on a dimmed buy button is taken by
that button and reported as disabled, buys nothing and leaves the money alone; a tap that
buys reports no such key.
Usage: disabled_tap.py path/to/buzzwork-sim"""
import json
import subprocess
import sys

SIM = sys.argv[1]
ROWS = "UI/MainUI/UpgradePanel/"
SCRIPT = f"""advance 8
state
tap {ROWS}Speed/BuyButton
state
tap {ROWS}Hiring/BuyButton
state
"""


def main():
    got = subprocess.run([SIM, "--tutorial-done", "--script", "-"], input=SCRIPT, capture_output=True, text=True, timeout=120)
    failures = []
    if got.returncode != 0:
        failures.append(f"exit {got.returncode}: {got.stderr[-300:]}")
    else:
        before, dimmed, after_dimmed, bought, after_bought = (json.loads(l) for l in got.stdout.splitlines())
        if dimmed != {"tap": ROWS + "Speed/BuyButton", "took": ROWS + "Speed/BuyButton", "disabled": True}:
            failures.append(f"the dimmed button's tap reads {dimmed}")
        if after_dimmed["money"] != before["money"] or after_dimmed["levels"] != before["levels"]:
            failures.append(f"the dimmed tap changed the state: {before} -> {after_dimmed}")
        if bought != {"tap": ROWS + "Hiring/BuyButton", "took": ROWS + "Hiring/BuyButton"}:
            failures.append(f"the buying tap reads {bought}")
        if after_bought["levels"] == after_dimmed["levels"]:
            failures.append("the buying tap bought nothing")
    for failure in failures:
        print("FAIL:", failure)
    print("disabled tap:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
