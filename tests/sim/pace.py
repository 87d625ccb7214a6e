#!/usr/bin/env python3
"""The game's pace as the shipped content sets it, played by the bot through the balance
report (release build only: the whole game in seconds). Without ads: Meadow's goal in 15
to 30 game minutes, each later apiary 1.2 to 2 times the one before, the last goal within
10 game hours, and every apiary's level goal above the level the player arrives with.
With ads and boosters the whole game takes at least 30 % less.
Usage: pace.py path/to/buzzwork-sim"""
import json
import pathlib
import subprocess
import sys
import tempfile

SIM = sys.argv[1]


def report(folder, *flags):
    subprocess.run([SIM, "--report", str(folder), *flags], capture_output=True, text=True, timeout=900)
    return json.loads((folder / "report.json").read_text())


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        plain = report(pathlib.Path(work) / "plain")
        ads = report(pathlib.Path(work) / "ads", "--bot-ads")
    for run in (plain, ads):
        if not run["finished"]:
            failures.append(f"{'ads' if run['watchAds'] else 'plain'}: {run['message']}")
    modes = plain["modes"]
    minutes = [m["minutes"]["played"] for m in modes]
    print("pace: " + ", ".join(f"{m['name']} {t} min (level {m['arrivalLevel']} -> {m['levelGoal']})"
                               for m, t in zip(modes, minutes)))
    if minutes[0] is None or not 15 <= minutes[0] <= 30:
        failures.append(f"Meadow takes {minutes[0]} game minutes, not 15 to 30")
    for before, now, mode in zip(minutes, minutes[1:], modes[1:]):
        if before and now and not 1.2 <= now / before <= 2.0:
            failures.append(f"{mode['name']} takes {now / before:.2f} times the apiary before, not 1.2 to 2")
    for mode in modes:
        if mode["levelGoal"] <= mode["arrivalLevel"]:
            failures.append(f"{mode['name']} asks for level {mode['levelGoal']}, met on arrival at "
                            f"{mode['arrivalLevel']}")
    total, with_ads = plain["end"]["played"], ads["end"]["played"]
    print(f"pace: the whole game {total / 60:.2f} game hours, with ads {with_ads / 60:.2f}")
    if total > 600:
        failures.append(f"the last goal takes {total:.0f} game minutes, more than 10 hours")
    if with_ads > 0.7 * total:
        failures.append(f"with ads the game takes {with_ads:.0f} minutes, not 30 % less than {total:.0f}")
    for failure in failures:
        print("FAIL: " + failure)
    sys.exit(1 if failures else 0)


main()
