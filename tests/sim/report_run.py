#!/usr/bin/env python3
"""The balance report through the real binary, on a small budget: it writes a page that
needs no script and no network, the charts as SVG files and the figures as JSON; a run
with breaks between visits counts them; an unwritable folder is refused.
Usage: report_run.py path/to/buzzwork-sim"""
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

SIM = os.path.abspath(sys.argv[1])
FILES = ["report.html", "report.json", "time-to-goal.svg", "money.svg", "spend.svg"]


def report(folder, *flags):
    run = subprocess.run([SIM, "--report", str(folder), "--max-game-hours", "0.1", *flags],
                         capture_output=True, text=True)
    assert run.returncode == 1, f"a run cut short ends with 1, got {run.returncode}: {run.stderr[-400:]}"
    summary = json.loads(run.stdout.strip().splitlines()[-1])
    assert summary["finished"] is False and "gave up after 0.1 played game hours" in summary["message"], summary
    return json.loads((folder / "report.json").read_text())


def main():
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        figures = report(work / "plain")
        for name in FILES:
            assert (work / "plain" / name).stat().st_size > 0, f"{name} is missing or empty"
        page = (work / "plain" / "report.html").read_text()
        assert "<script" not in page, "the page needs no script"
        outside = [url for url in re.findall(r"(?:href|src)=\"([^\"]*)\"", page)]
        assert not outside, f"the page loads nothing from outside: {outside}"
        assert page.count("<svg") == 3, "the three charts stand in the page"
        assert [m["name"] for m in figures["modes"]][:1] == ["Meadow"], figures["modes"]
        assert figures["modes"][0]["entered"]["played"] < 0.2, figures["modes"][0]["entered"]
        assert figures["samples"] and figures["samples"][-1]["at"]["played"] <= 6.0
        bought = sum(s["bought"] for s in figures["modes"][0]["spend"].values())
        assert bought == figures["purchases"] > 0, (bought, figures["purchases"])
        print(f"report: {figures['purchases']} purchases in 6 game minutes")

        idle = report(work / "idle", "--idle-hours", "3")
        assert idle["idleHours"] == 3 and idle["visitMinutes"] == 5, idle["idleHours"]
        assert idle["visits"] == 2, idle["visits"]
        gone = idle["end"]["elapsed"] - idle["end"]["played"]
        assert abs(gone - 180.0) < 1e-6, gone
        print(f"report: {idle['visits']} visits, {gone:.0f} minutes away")

        blocked = work / "file"
        blocked.write_text("")
        run = subprocess.run([SIM, "--report", str(blocked / "in"), "--max-game-hours", "0.01"],
                             capture_output=True, text=True)
        assert run.returncode == 2 and "cannot make the folder" in run.stderr, (run.returncode, run.stderr)
    print("report: ok")


main()
