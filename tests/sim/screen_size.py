#!/usr/bin/env python3
"""The sim's screen, through the real binary: --size 540x960 is the default, and on a small
phone, a tall phone and a landscape window every control's rectangle lies on that screen
with its centre where `controls` says a tap lands, the interface reaching its far corners
(on a landscape window, its top and a column in its middle).
Usage: screen_size.py path/to/buzzwork-sim"""
import json
import subprocess
import sys

SIM = sys.argv[1]
SCRIPT = "advance 8\ncontrols\nstate\n"


def run(*flags):
    got = subprocess.run([SIM, "--tutorial-done", "--script", "-", *flags], input=SCRIPT, capture_output=True, text=True,
                         timeout=120)
    if got.returncode != 0:
        raise SystemExit(f"FAIL: {' '.join(flags)} exited {got.returncode}: {got.stderr[-300:]}")
    return got.stdout.splitlines()


def check(size, lines, failures):
    width, height = (int(side) for side in size.split("x"))
    shown = [c for c in json.loads(lines[0]) if c["active"] and "rect" in c]
    if not shown:
        failures.append(f"{size}: no control on screen")
        return
    for control in shown:
        r, (cx, cy) = control["rect"], control["centre"]
        where = f"{size} {control['path']} {r}"
        if abs(r["x"] + r["w"] / 2 - cx) > 0.51 or abs(r["y"] + r["h"] / 2 - cy) > 0.51:
            failures.append(f"{where}: centre {control['centre']} is not the rectangle's")
        if r["w"] <= 0 or r["h"] <= 0 or r["x"] < -0.01 or r["y"] < -0.01 or \
                r["x"] + r["w"] > width + 0.01 or r["y"] + r["h"] > height + 0.01:
            failures.append(f"{where}: off the screen")
    # Laid out on this screen, not on the default one: the controls reach its top and its
    # right edge, or on a window wider than a phone they stand in a column in its middle.
    left = min(c["rect"]["x"] for c in shown)
    right = max(c["rect"]["x"] + c["rect"]["w"] for c in shown)
    if width > height:
        if abs((left + right) / 2 - width / 2) > 0.05 * width:
            failures.append(f"{size}: the controls are not centred on the window")
    elif right < 0.9 * width:
        failures.append(f"{size}: the controls stay clear of the screen's right edge")
    if max(c["rect"]["y"] + c["rect"]["h"] for c in shown) < 0.75 * height:
        failures.append(f"{size}: the controls stay clear of the screen's top")


def main():
    failures = []
    if run() != run("--size", "540x960"):
        failures.append("--size 540x960 is not the default screen")
    for size in ["360x640", "390x844", "1280x720"]:
        check(size, run("--size", size), failures)
    for failure in failures:
        print("FAIL:", failure)
    print("screen size:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
