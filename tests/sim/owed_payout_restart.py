#!/usr/bin/env python3
"""A level-up collected just before the application ends is paid once at the next start:
the sim plays on a real data folder until a level is complete, collects it, restarts
inside the 1.5 s before the payment and finds the reward paid exactly once.
Usage: owed_payout_restart.py path/to/buzzwork-sim"""
import json
import subprocess
import sys
import tempfile

SCRIPT = """
advance 200
tap UI/MainUI/TopBar/CollectButton
tap UI/LevelUpPanel/CollectButton
state
advance 0.5
state
restart
advance 3
state
advance 2
state
"""


def main():
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([sys.argv[1], "--tutorial-done", "--data-dir", data, "--seed", "1", "--script", "-"],
                             input=SCRIPT, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"FAIL: the script did not hold\n{run.stderr}")
    states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{"scene"')]
    tapped, before, started, later = states
    owed = [{"kind": "LevelUp", "amount": "500", "times": 1}]
    assert tapped["exp"]["level"] == 2, tapped["exp"]
    assert tapped["owed"] == owed, f"owed at the tap: {tapped['owed']}"
    assert before["owed"] == owed and before["levelUpReward"] == "500", before
    assert started["scene"] == "GamePlay", started["scene"]
    assert started["owed"] == [], f"still owed after the start: {started['owed']}"
    assert int(started["money"]) == int(before["money"]) + 500, (before["money"], started["money"])
    assert started["levelUpReward"] == "1000", started["levelUpReward"]
    assert later["levelUpReward"] == "1000" and later["owed"] == [], later
    print(f"owed payout: {before['money']} before the restart, {started['money']} after it, paid once")


main()
