#!/usr/bin/env python3
"""The sim's raw finger input, through the real binary: a touch that goes down and up on a
buy button buys as a finger's does, a drag that starts on it and lifts on it buys, a flick
that only crosses it buys nothing; on the apiary a pinch and the wheel zoom the camera and
two quick taps set tapTap; and lines the sim cannot read fail the run.
Usage: finger_input.py path/to/buzzwork-sim"""
import json
import subprocess
import sys

SIM = sys.argv[1]
BUY = "UI/MainUI/UpgradePanel/Hiring/BuyButton"
# Meadow's second bee fills it, so the flick and the drag try the flower row, which buys
# many times over.
FLOWER = "UI/MainUI/UpgradePanel/Flower/BuyButton"


def run(script):
    got = subprocess.run([SIM, "--tutorial-done", "--script", "-"], input=script, capture_output=True, text=True, timeout=120)
    return got.returncode, [json.loads(line) for line in got.stdout.splitlines()], got.stderr


def bees(state):
    return state["levels"]["bees"]


def flowers(state):
    return state["levels"]["flowers"]


def main():
    failures = []
    rc, lines, err = run("advance 8\ncontrols\n")
    buy = next(c for c in lines[0] if c["path"] == BUY)
    x, y = buy["centre"]
    flower = next(c for c in lines[0] if c["path"] == FLOWER)
    fx, fy = flower["centre"]
    rect = flower["rect"]
    left, right = rect["x"] - 40, rect["x"] + rect["w"] + 40
    # The flick comes first, while the money would buy; the drag after it shows it would.
    rc, (start, touched, flicked, dragged), err = run(f"""advance 8
state
touch {x} {y} began
touch {x} {y} ended
state
advance 60
swipe {left} {fy} {right} {fy} 0.1
state
drag {fx} {fy} {fx + 3} {fy - 2} 0.2
state
""")
    if rc != 0:
        failures.append(f"exit {rc}: {err[-300:]}")
    if bees(touched) != bees(start) + 1:
        failures.append("a touch down and up on the buy button did not buy")
    if flowers(flicked) != flowers(touched):
        failures.append("a flick across the buy button bought")
    if not flicked["buttons"][FLOWER]:
        failures.append("the flower row could not buy when the flick crossed it")
    if flowers(dragged) != flowers(flicked) + 1:
        failures.append("a drag that stayed on the buy button did not buy")
    rc, (home, pinched, unwound, tapped), err = run("""advance 8
state
pinch 270 520 2 0.3
state
wheel -1
state
touch 270 520 began
touch 270 520 ended
touch 270 520 began
touch 270 520 ended
state
""")
    if rc != 0:
        failures.append(f"exit {rc}: {err[-300:]}")
    if home["camera"]["zoom"] != 1 or home["tapTap"]:
        failures.append(f"the game starts with the camera at {home['camera']} and tapTap {home['tapTap']}")
    if abs(pinched["camera"]["zoom"] - 2) > 0.01:
        failures.append(f"a pinch spreading the fingers twice as far zoomed to {pinched['camera']['zoom']}")
    if unwound["camera"] != home["camera"]:
        failures.append(f"a wheel step down left the camera at {unwound['camera']}, home {home['camera']}")
    if not tapped["tapTap"]:
        failures.append("two quick taps on the apiary did not make the bees hurry")
    for bad in ["touch 10 10 sideways", "touch 10 began", "touch 10 10 began -1", "pinch 10 10 0 1",
                "swipe 1 2 3", "wheel", "drag 1 2 3 4 -1"]:
        rc, _, err = run(f"advance 1\n{bad}\n")
        if rc == 0 or "line 2" not in err:
            failures.append(f"'{bad}' was taken")
    for failure in failures:
        print("FAIL:", failure)
    print("finger input:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
