#!/usr/bin/env python3
"""Away and back through the real binary on a data folder: a first start, a close and
three hours away (restart 10800) offer the earnings of the time away; the ad-multiplied
collect pays them three times, once; a restart at once offers nothing more; then a wheel
ad turns WHEEL into SPIN, the spin lands and the claim pays its prize once.
Usage: away_and_back.py path/to/buzzwork-sim"""
import json
import subprocess
import sys
import tempfile

SIM = sys.argv[1]
PANEL = "UI/OfflineRewardPanel"
AD_CLOSE = "UI/AdScreen/CloseButton"
SCRIPT = f"""advance 12
restart 10800
advance 10
state
tap {PANEL}/WatchAdButton
advance 6
tap {AD_CLOSE}
advance 0.1
state
advance 2
state
restart
advance 10
state
tap UI/MainUI/SpinWheelWatchAdButton
advance 6
tap {AD_CLOSE}
advance 1
tap UI/MainUI/SpinWheelButton
advance 1
tap UI/WheelPanel/SpinButton
advance 8
state
tap UI/WheelPrizePanel/ClaimButton
advance 0.1
state
"""


def main():
    with tempfile.TemporaryDirectory() as data:
        got = subprocess.run([SIM, "--tutorial-done", "--data-dir", data, "--seed", "5", "--script", "-"], input=SCRIPT,
                             capture_output=True, text=True, timeout=240)
    failures = []
    states = [json.loads(line) for line in got.stdout.splitlines() if line.startswith('{"scene"')]
    if got.returncode != 0 or len(states) != 6:
        failures.append(f"exit {got.returncode} with {len(states)} states: {got.stderr[-400:]}")
    else:
        offered, watched, paid, again, won, claimed = states
        away = offered["offline"]
        if not away["offered"] or PANEL not in offered["panels"]:
            failures.append(f"three hours away offered nothing: {away}")
        elif not 10800 <= away["secondsAway"] < 10830:
            failures.append(f"away {away['secondsAway']} s, not three hours")
        else:
            amount = int(away["amount"])
            if watched["offline"]["offered"] or PANEL in watched["panels"]:
                failures.append("the watched ad left the offer open")
            if watched["owed"] != [{"kind": "Offline", "amount": away["amount"], "times": 3}]:
                failures.append(f"the ad's collect is not owed until paid: {watched['owed']}")
            # Deliveries pay too; the collect adds three times the amount on top.
            gained = int(paid["money"]) - int(watched["money"])
            if paid["owed"] or gained < 3 * amount or gained >= 3 * amount + amount:
                failures.append(f"the collect paid {gained} for 3 x {amount}, owed {paid['owed']}")
        if again["offline"]["offered"] or again["owed"]:
            failures.append(f"a restart at once offers or owes again: {again['offline']}, {again['owed']}")
        wheel = won["wheel"]
        if wheel["prize"] is None or not isinstance(wheel["slot"], int):
            failures.append(f"the spin won nothing: {wheel}")
        if claimed["wheel"]["prize"] is not None or claimed["wheel"]["shown"]:
            failures.append(f"the claim left the prize: {claimed['wheel']}")
    for failure in failures:
        print("FAIL:", failure)
    print("away and back:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
