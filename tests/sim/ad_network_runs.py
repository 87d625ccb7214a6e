#!/usr/bin/env python3
"""The ad network draws from a random stream of its own: the bot's run into mode 1 ends
in the same game at every fill rate and load time (only the ads' own state and the time
and taps spent under ad screens differ), and
the same seed at a fill rate of 0.5 repeats to the last line.
Usage: ad_network_runs.py path/to/buzzwork-sim"""
import json
import subprocess
import sys

SIM = sys.argv[1]


def bots(*flag_sets):
    """The bot's printed records for each set of flags, the runs side by side."""
    runs = [subprocess.Popen([SIM, "--tutorial-done", "--memory", "--seed", "1", "--bot", "--until-mode", "1", *flags],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            for flags in flag_sets]
    results = []
    for run in runs:
        out, _ = run.communicate(timeout=600)
        if run.returncode != 0:
            sys.exit(f"FAIL: the bot exited with {run.returncode}")
        records = [json.loads(line) for line in out.splitlines() if line.startswith("{")]
        for record in records:
            record.pop("wallSeconds", None)
        results.append(records)
    return results


def without_ads(records):
    """The records without the ads' own state (the ad network itself and the readiness of
    the watch-ad buttons) and with the frames and taps spent under ad
    screens (the game is paused there) taken off; the seconds follow from the frames."""
    def strip(value, key=""):
        if isinstance(value, dict):
            return {k: strip(v, k) for k, v in value.items() if k not in ("ads", "time")}
        # Whether a watch-ad button can be tapped is whether an ad is ready: the ads' own
        # state. That it shows still counts.
        if key.endswith("WatchAdButton") and isinstance(value, bool):
            return "shown"
        return value
    stripped = []
    for record in records:
        record = strip(dict(record))
        record["frames"] -= record.pop("adFrames", 0)
        record["taps"] -= record.pop("adTaps", 0)
        record.pop("gameSeconds", None)
        record.pop("gameMinutes", None)
        # The statistics count the ads watched, and the time under them as played.
        for stat in ("adsWatched", "timePlayed"):
            record.get("state", {}).get("stats", {}).pop(stat, None)
        stripped.append(record)
    return stripped


def main():
    full, half, again, none = bots([], ["--ad-fill", "0.5"], ["--ad-fill", "0.5"],
                                   ["--ad-fill", "0", "--ad-load-seconds", "4"])
    failures = []
    if without_ads(half) != without_ads(full):
        failures.append("the game at fill rate 0.5 differs from the one at fill rate 1")
    if without_ads(none) != without_ads(full):
        failures.append("the game without ads differs from the one with them")
    if again != half:
        failures.append("the same seed at fill rate 0.5 did not repeat")
    for failure in failures:
        print("FAIL:", failure)
    print("ad network runs:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
