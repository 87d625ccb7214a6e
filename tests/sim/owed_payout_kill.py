#!/usr/bin/env python3
"""A kill in the window of a delayed payout pays it exactly once. A folder is played until
level 1 is complete; then, on a fresh copy each time, the sim starts, collects the level
and plays past the payment, killed just before the K-th step of the saves' writer
(BUZZ_KILL_AT_WRITE_POINT) for every K the run reaches. Each restart must pay what the
files it found still owe, once: no payout left owed, the money raised by the owed amounts
and the level-up reward raised once per owed collection, so that the rewards paid match
the levels reached.
Usage: owed_payout_kill.py path/to/buzzwork-sim"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

FILL = "advance 200\nstate\n"
# The loading panel closes 7 s in; the reward is paid 1.5 s after the collect.
COLLECT = """advance 8
tap UI/MainUI/TopBar/CollectButton
tap UI/LevelUpPanel/CollectButton
advance 2
state
"""
# The first state is the start scene's, which has read both files; the second the game
# scene's, whose first frame pays what was owed.
CHECK = "advance 0.05\nstate\nadvance 3\nstate\n"
REWARD_STEP = 500


def play(sim, data, script, env=None):
    run = subprocess.run([sim, "--tutorial-done", "--data-dir", data, "--seed", "3", "--script", "-"], input=script,
                         capture_output=True, text=True, env=dict(os.environ, **(env or {})))
    states = [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{"scene"')]
    return run.returncode, states, run.stderr


def check(found, started):
    owed = found["owed"]
    levels = [p for p in owed if p["kind"] == "LevelUp"]
    problems = []
    if found["levelUpReward"] is None or found["money"] is None:
        return ["the start found no money record"]
    reward = int(found["levelUpReward"])
    if reward + REWARD_STEP * len(levels) != REWARD_STEP * found["exp"]["level"]:
        problems.append(f"level {found['exp']['level']} with reward {reward} and {len(levels)} owed: a reward was lost")
    if started["scene"] != "GamePlay":
        problems.append(f"the restart is in {started['scene']}, not the game")
    if started["owed"]:
        problems.append(f"still owed after the start: {started['owed']}")
    paid = sum(int(p["amount"]) * p["times"] for p in owed)
    if int(started["money"]) != int(found["money"]) + paid:
        problems.append(f"money {found['money']} with {paid} owed became {started['money']}")
    if int(started["levelUpReward"]) != reward + REWARD_STEP * len(levels):
        problems.append(f"reward {reward} with {len(levels)} owed became {started['levelUpReward']}")
    return problems


def main():
    sim = sys.argv[1]
    base = tempfile.mkdtemp(prefix="buzz-owed-kill-")
    failures, kills, owed_kills = [], 0, 0
    try:
        filled = os.path.join(base, "filled")
        code, states, err = play(sim, filled, FILL)
        if code != 0 or states[-1]["exp"]["points"] < 10:
            sys.exit(f"FAIL: the first run did not complete level 1\n{err}")
        point = 1
        while True:
            data = os.path.join(base, f"point-{point}")
            shutil.copytree(filled, data)
            code, states, err = play(sim, data, COLLECT, {"BUZZ_KILL_AT_WRITE_POINT": str(point)})
            if code != -signal.SIGKILL:
                if code != 0 or not states or states[-1]["exp"]["level"] != 2:
                    failures.append(f"the uninterrupted run did not collect the level\n{err}")
                break
            kills += 1
            code, states, err = play(sim, data, CHECK)
            if code != 0 or len(states) != 2:
                failures.append(f"write point {point}: the restart did not run\n{err}")
            else:
                owed_kills += bool(states[0]["owed"])
                failures += [f"write point {point}: {problem}" for problem in check(*states)]
            shutil.rmtree(data)
            point += 1
    finally:
        shutil.rmtree(base, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    print(f"owed payout kills: {kills} kills at the writer's steps, {owed_kills} of them left a payout owed")
    if owed_kills == 0:
        print("FAIL: no kill fell inside the window of the payment")
        failures.append("no kill in the window")
    sys.exit(1 if failures else 0)


main()
