#!/usr/bin/env python3
"""The sim's output pinned: the bot's run into mode 1 and a scripted session with taps,
a restart and time away must print exactly the checked-in lines (wall time aside).
Usage: golden_runs.py path/to/buzzwork-sim [--update]"""
import json
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent / "golden"


def lines(output):
    out = []
    for line in output.splitlines():
        record = json.loads(line)
        record.pop("wallSeconds", None)
        out.append(json.dumps(record, indent=1, sort_keys=False))
    return "\n".join(out) + "\n"


def runs(sim):
    bot = subprocess.run([sim, "--tutorial-done", "--memory", "--seed", "1", "--bot", "--until-mode", "1"],
                         capture_output=True, text=True, check=True)
    with tempfile.TemporaryDirectory() as data:
        script = subprocess.run([sim, "--tutorial-done", "--data-dir", data, "--seed", "1",
                                 "--script", str(HERE / "session.script")],
                                capture_output=True, text=True, check=True)
    return {"bot_until_mode_1.json": lines(bot.stdout), "session.json": lines(script.stdout)}


def main():
    sim, update = sys.argv[1], "--update" in sys.argv[2:]
    failed = False
    for name, got in runs(sim).items():
        path = HERE / name
        if update:
            path.write_text(got)
            print(f"golden: wrote {name}")
            continue
        want = path.read_text()
        if got != want:
            import difflib
            sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), got.splitlines(True),
                                                       f"{name} (golden)", f"{name} (now)"))
            failed = True
        else:
            print(f"golden: {name} matches")
    sys.exit(1 if failed else 0)


main()
