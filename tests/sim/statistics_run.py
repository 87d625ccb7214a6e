#!/usr/bin/env python3
"""The statistics through the real binary on a real data folder: a bee hired, a level-up
collected and the drops of the minutes played are in `state.stats`; the settings' More
page opens the statistics panel, whose controls `controls` lists; a restart keeps every
count and the time played goes on from where it was.
Usage: statistics_run.py path/to/buzzwork-sim"""
import json
import subprocess
import sys
import tempfile

SCRIPT = """
advance 8
tap UI/MainUI/UpgradePanel/Hiring/BuyButton
advance 200
tap UI/MainUI/TopBar/CollectButton
tap UI/LevelUpPanel/CollectButton
advance 2
state
tap UI/MainUI/SettingsButton
tap UI/SettingsPanel/MoreButton
tap UI/SettingsPanel/StatisticsRow/StatisticsButton
advance 1
state
controls
restart
advance 8
state
"""

FIELDS = ["timePlayed", "dropsDelivered", "moneyEarned", "beesHired", "upgradesBought", "levelsReached",
          "apiariesCompleted", "adsWatched", "bestPerMinute"]


def main():
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([sys.argv[1], "--tutorial-done", "--data-dir", data, "--seed", "1", "--script", "-"],
                             input=SCRIPT, capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        sys.exit(f"FAIL: the script did not hold\n{run.stderr[-500:]}")
    lines = [json.loads(line) for line in run.stdout.splitlines()]
    played, opened, restarted = (line for line in lines if "scene" in line)
    controls = next(line for line in lines if isinstance(line, list))
    failures = []
    stats = played["stats"]
    if list(stats) != FIELDS:
        failures.append(f"the fields read {list(stats)}")
    if (stats["beesHired"], stats["upgradesBought"], stats["levelsReached"]) != (1, 1, 1):
        failures.append(f"one bee, one upgrade and one level were counted as {stats}")
    if not 200 <= stats["timePlayed"] <= 215:
        failures.append(f"{stats['timePlayed']} seconds played in about 210")
    if stats["dropsDelivered"] < 10:
        failures.append(f"only {stats['dropsDelivered']} drops in 200 seconds")
    earned, best = int(stats["moneyEarned"]), int(stats["bestPerMinute"])
    # Every drop pays at least the starting 500, and the level-up's reward is money earned too.
    if earned < 500 * stats["dropsDelivered"] + 500:
        failures.append(f"{earned} earned for {stats['dropsDelivered']} drops and a level-up")
    if not 0 < best < earned:
        failures.append(f"the best minute {best} of {earned} earned")
    if "UI/StatisticsPanel" not in opened["panels"]:
        failures.append(f"the statistics panel is not open: {opened['panels']}")
    listed = {c["path"]: c["active"] for c in controls}
    if not listed.get("UI/StatisticsPanel/CloseButton"):
        failures.append("controls lists no shown UI/StatisticsPanel/CloseButton")
    if not listed.get("UI/SettingsPanel/StatisticsRow/StatisticsButton"):
        failures.append("controls lists no shown statistics button")
    kept = restarted["stats"]
    for count in ["beesHired", "upgradesBought", "levelsReached", "apiariesCompleted", "adsWatched"]:
        if kept[count] != opened["stats"][count]:
            failures.append(f"{count} went from {opened['stats'][count]} to {kept[count]} over the restart")
    if not opened["stats"]["timePlayed"] + 7 <= kept["timePlayed"] <= opened["stats"]["timePlayed"] + 9:
        failures.append(f"the time went from {opened['stats']['timePlayed']} to {kept['timePlayed']} in 8 s")
    if int(kept["moneyEarned"]) < int(opened["stats"]["moneyEarned"]):
        failures.append("the money earned shrank over the restart")
    for failure in failures:
        print("FAIL:", failure)
    print("statistics:", "ok" if not failures else f"{len(failures)} failures", json.dumps(kept))
    sys.exit(1 if failures else 0)


main()
