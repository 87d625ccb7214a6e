#!/usr/bin/env python3
"""Waits until the game's live state (buzzwork --live-state FILE) says what a check needs.

usage: wait_state.py FILE PID CONDITION [SECONDS]

CONDITION is a Python expression over `s`, the state as the sim's `state` prints it
(`s["time"]` is the seconds played). Returns as soon as a state the game wrote makes it
true; fails when the game process PID has ended or after SECONDS of wall time (default
180: a loaded machine plays slowly, and the wait is on the game, not on the clock), and
then prints the last state's time and what was waited for.
"""
import json
import os
import sys
import time


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A process that has ended but is not yet reaped is a zombie: gone for this purpose.
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return True


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    path, pid, condition = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    deadline = time.monotonic() + (float(sys.argv[4]) if len(sys.argv) == 5 else 180.0)
    test = compile(condition, "condition", "eval")
    last, seen = None, None
    while time.monotonic() < deadline:
        try:
            stamp = os.stat(path).st_mtime_ns
            if stamp != seen:
                seen = stamp
                with open(path) as f:
                    last = json.load(f)
                if eval(test, {}, {"s": last}):
                    return 0
        except (OSError, ValueError):
            pass  # not written yet
        if not alive(pid):
            break
        time.sleep(0.05)
    played = "no state" if last is None else f"state at {last.get('time')} s played"
    why = "the game ended" if not alive(pid) else "timed out"
    print(f"FAIL: {why} waiting for {condition} ({played})")
    return 1


if __name__ == "__main__":
    sys.exit(main())
