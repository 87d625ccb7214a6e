#!/usr/bin/env python3
"""The sim as a careful tool, through the real binary: with no --data-dir it leaves no file
in the working folder; clashing flags, a mode past the last, numbers that are not plain
decimals, screen sizes that are no screen, ad rates outside 0 to 1 and a clock moved past
the years 1 to 9999 are refused with a message and a non-zero exit status, and change
nothing; the ad flags make the network as slow or as empty as they say.
Usage: careful_tool.py path/to/buzzwork-sim"""
import json
import os
import subprocess
import sys
import tempfile

SIM = os.path.abspath(sys.argv[1])

# (flags, script or None, exit status, text the error output must hold)
REFUSED = [
    (["--memory", "--data-dir", "DATA"], None, 2, "--memory and --data-dir exclude each other"),
    (["--data-dir", "DATA", "--memory"], None, 2, "--memory and --data-dir exclude each other"),
    (["--bot", "--until-mode", "5"], None, 2, "--until-mode 5 is past the last mode"),
    (["--bot", "--until-mode", "2147483647"], None, 2, "is past the last mode"),
    (["--bot", "--until-mode", "0x1"], None, 2, "--until-mode needs a mode number"),
    (["--seed", "0x10"], None, 2, "--seed needs a whole number"),
    (["--seed", "-1"], None, 2, "--seed needs a whole number"),
    (["--fps", "0x10"], None, 2, "--fps needs a positive number"),
    (["--fps", "inf"], None, 2, "--fps needs a positive number"),
    (["--fps", " 60"], None, 2, "--fps needs a positive number"),
    (["--seconds", "1e999"], None, 2, "--seconds needs a number of seconds"),
    (["--seconds", "0x10"], None, 2, "--seconds needs a number of seconds"),
    (["--seconds", "1e300"], None, 2, "--seconds at --fps is more frames than a run counts"),
    (["--max-game-hours", "nan", "--bot"], None, 2, "--max-game-hours needs a positive number"),
    (["--bot-ads", "--seconds", "1"], None, 2, "--bot-ads needs --bot"),
    (["--seconds", "1", "--report"], None, 2, "--report needs a folder"),
    (["--report", "R", "--bot"], None, 2, "--report plays the bot itself"),
    (["--report", "R", "--data-dir", "DATA"], None, 2, "--report plays from a fresh start in memory"),
    (["--idle-hours", "4", "--seconds", "1"], None, 2, "--idle-hours needs --report"),
    (["--report", "R", "--idle-hours", "0"], None, 2, "--idle-hours needs a number of hours"),
    (["--size", "390"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--size", "0x844"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--size", "390x-844"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--size", "390.5x844"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--size", "390x844x2"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--size", "99999x844"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--size"], None, 2, "--size needs WIDTHxHEIGHT"),
    (["--ad-fill", "1.5"], None, 2, "--ad-fill needs a number from 0 to 1"),
    (["--ad-fill", "-0.1"], None, 2, "--ad-fill needs a number from 0 to 1"),
    (["--ad-fill", "nan"], None, 2, "--ad-fill needs a number from 0 to 1"),
    (["--ad-load-seconds", "-1"], None, 2, "--ad-load-seconds needs a number of seconds"),
    (["--ad-load-seconds", "1e9"], None, 2, "--ad-load-seconds needs a number of seconds"),
    ([], "advance 0x10\n", 1, "line 1: advance needs a number of seconds"),
    ([], "advance 1.5.2\n", 1, "advance needs a number of seconds"),
    ([], "advance infinity\n", 1, "advance needs a number of seconds"),
    ([], "advance 1e300\n", 1, "is more frames than a run counts"),
    ([], "drag UI/MainUI/ModesButton 5\n", 1, "drag needs a control path and a move DX DY"),
    ([], "drag 5 5\n", 1, "drag needs a control path and a move DX DY"),
    ([], "drag UI/MainUI/ModesButton 0 1e300\n", 1, "drag needs a control path and a move DX DY"),
    ([], "drag UI/MainUI/ModesButton 0x1 0\n", 1, "drag needs a control path and a move DX DY"),
    ([], "expect /a~2 1\n", 1, "expect: /a~2 is not a JSON pointer"),
    ([], "expect /panels/01 1\n", 1, "/panels/01"),
    ([], "clock 0x10\n", 1, "clock needs a number of seconds"),
    ([], "clock 1e300\n", 1, "would move the device clock past the years 1 to 9999"),
    ([], "clock 2.6e11\n", 1, "would move the device clock past the years 1 to 9999"),
    ([], "clock -6.4e10\n", 1, "would move the device clock past the years 1 to 9999"),
]

# Accepted forms, each checked by the state it leaves.
ACCEPTED = [
    (["--fps", "30", "--seed", "7"], "advance 2\nstate\n"),
    (["--size", "1280x720"], "advance 1\nstate\n"),
    (["--fps", "6e1"], "advance +1.5e0\nadvance .5\nclock 86400\nclock -3600.25\nstate\n"),
    # Close to the ends, yet inside: 7000 years on and 2000 back.
    ([], "clock 2.2e11\nclock -2.2e11\nclock -6.3e10\nstate\n"),
]


def run(flags, script, cwd):
    flags = [os.path.join(cwd, "data") if f == "DATA" else f for f in flags]
    if script is not None:
        flags = flags + ["--script", "-"]
    elif "--bot" not in flags and "--seconds" not in flags:
        flags = flags + ["--seconds", "1"]
    return subprocess.run([SIM] + flags, input=script, capture_output=True, text=True, cwd=cwd, timeout=120)


def main():
    failures = []
    for flags, script, status, message in REFUSED:
        with tempfile.TemporaryDirectory() as cwd:
            got = run(flags, script, cwd)
            case = f"{' '.join(flags)} {script!r}"
            if got.returncode != status:
                failures.append(f"{case}: exit {got.returncode}, wanted {status}; {got.stderr[-300:]}")
            if message not in got.stderr:
                failures.append(f"{case}: no {message!r} in {got.stderr[-300:]!r}")
            if os.listdir(cwd):
                failures.append(f"{case}: left {os.listdir(cwd)} in the working folder")
    for flags, script in ACCEPTED:
        with tempfile.TemporaryDirectory() as cwd:
            got = run(flags, script, cwd)
            case = f"{' '.join(flags)} {script!r}"
            if got.returncode != 0:
                failures.append(f"{case}: exit {got.returncode}; {got.stderr[-300:]}")
            elif json.loads(got.stdout.strip().splitlines()[-1]).get("scene") is None:
                failures.append(f"{case}: no state printed")
            if os.listdir(cwd):
                failures.append(f"{case}: left {os.listdir(cwd)} in the working folder")
    # A refused clock changes nothing: the state after it equals the state before.
    with tempfile.TemporaryDirectory() as cwd:
        got = run([], "advance 3\nstate\nclock 1e300\nclock -1e300\nstate\n", cwd)
        states = [line for line in got.stdout.splitlines() if line.startswith("{")]
        if len(states) != 2 or json.loads(states[0])["prices"] != json.loads(states[1])["prices"]:
            failures.append(f"a refused clock changed the state: {states}")
    # The ad network as the flags set it: no fill means no ad ever ready; a slow load is
    # not ready after 10 s and is after 40.
    with tempfile.TemporaryDirectory() as cwd:
        ready = {}
        for name, flags in {"default": [], "no fill": ["--ad-fill", "0"],
                            "slow": ["--ad-load-seconds", "30"]}.items():
            got = run(flags, "advance 12\nstate\nadvance 30\nstate\n", cwd)
            states = [json.loads(line) for line in got.stdout.splitlines() if line.startswith("{")]
            ready[name] = [state["ads"]["rewardedReady"] for state in states]
        if ready != {"default": [True, True], "no fill": [False, False], "slow": [False, True]}:
            failures.append(f"ad flags: rewarded ready {ready}")
    # With a data folder given, the data goes there and only there.
    with tempfile.TemporaryDirectory() as cwd:
        got = run(["--data-dir", "DATA"], "advance 3\n", cwd)
        if got.returncode != 0 or os.listdir(cwd) != ["data"] or not os.listdir(os.path.join(cwd, "data")):
            failures.append(f"--data-dir: exit {got.returncode}, folder holds {os.listdir(cwd)}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"careful tool: {len(REFUSED)} refusals, {len(ACCEPTED)} accepted runs,",
          "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
