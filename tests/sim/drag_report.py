#!/usr/bin/env python3
"""The sim's drag, through the real binary: a press on a buy button that slides off it
before the release buys nothing, one that stays on it buys, and each line says how far
the finger moved and what it went down on.
Usage: drag_report.py path/to/buzzwork-sim"""
import json
import subprocess
import sys

SIM = sys.argv[1]
BUY = "UI/MainUI/UpgradePanel/Hiring/BuyButton"
SCRIPT = f"advance 8\nstate\ndrag {BUY} 0 300\nstate\ndrag {BUY} 3 -4.5\nstate\n"


def main():
    got = subprocess.run([SIM, "--tutorial-done", "--script", "-"], input=SCRIPT, capture_output=True, text=True, timeout=120)
    failures = []
    if got.returncode != 0:
        failures.append(f"exit {got.returncode}: {got.stderr[-300:]}")
    else:
        before, off, after_off, on, after_on = (json.loads(line) for line in got.stdout.splitlines())
        if off != {"drag": BUY, "by": [0.0, 300.0], "took": BUY}:
            failures.append(f"the slide off reads {off}")
        if after_off["levels"] != before["levels"] or after_off["money"] != before["money"]:
            failures.append("a press that slid off the button bought")
        if on != {"drag": BUY, "by": [3.0, -4.5], "took": BUY}:
            failures.append(f"the drag within the button reads {on}")
        if after_on["levels"]["bees"] != before["levels"]["bees"] + 1:
            failures.append("a press that stayed on the button did not buy")
    for failure in failures:
        print("FAIL:", failure)
    print("drag report:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
