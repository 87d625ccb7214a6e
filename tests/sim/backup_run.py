#!/usr/bin/env python3
"""Backups through the real binary: a session exports its progress with `export FILE`, a
second one on a fresh data folder takes it with `import FILE` and a tap on Yes and has the
same progress; a damaged file is refused without a question. The file name is taken as
the script gives it, never through a shell.
Usage: backup_run.py path/to/buzzwork-sim"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

SIM = sys.argv[1]
PROGRESS = ("money", "cash", "levels", "mode")


def play(data, script):
    got = subprocess.run([SIM, "--tutorial-done", "--data-dir", data, "--seed", "3", "--script", "-"], input=script,
                         capture_output=True, text=True, timeout=240)
    states = [json.loads(line) for line in got.stdout.splitlines() if line.startswith('{"scene"')]
    return got, states


def main():
    failures = []
    with tempfile.TemporaryDirectory() as home, tempfile.TemporaryDirectory() as away:
        # A name a shell would have run something for.
        code = pathlib.Path(home) / "my backup $(touch pwned).txt"
        got, states = play(home, f"advance 12\ntap UI/MainUI/UpgradePanel/Hiring/BuyButton\nexport {code}\nstate\n")
        if got.returncode != 0 or len(states) != 1 or not code.exists():
            failures.append(f"export: exit {got.returncode}, {len(states)} states, {got.stderr[-400:]}")
        else:
            exported = states[0]
            if exported["backup"]["lastExport"] != str(code):
                failures.append(f"state.backup after the export: {exported['backup']}")
            if os.path.exists("pwned") or os.path.exists(pathlib.Path(home) / "pwned"):
                failures.append("the file name went through a shell")
            damaged = pathlib.Path(away) / "damaged.txt"
            text = code.read_text()
            damaged.write_text(text[: len(text) // 2])
            got, states = play(away, f"advance 12\nimport {damaged}\nstate\nimport {code}\nstate\n"
                                     "tap UI/BackupPanel/YesButton\nadvance 4\nstate\n")
            if got.returncode != 0 or len(states) != 3:
                failures.append(f"import: exit {got.returncode}, {len(states)} states, {got.stderr[-400:]}")
            else:
                refused, asking, imported = states
                if refused["backup"]["asking"] or "damaged" not in refused["backup"]["message"]:
                    failures.append(f"a damaged file was not refused: {refused['backup']}")
                if not asking["backup"]["asking"] or "UI/BackupPanel" not in asking["panels"]:
                    failures.append(f"the import did not ask first: {asking['backup']}")
                if imported["scene"] != "GamePlay":
                    failures.append(f"the import restarted into {imported['scene']}")
                for key in PROGRESS:
                    if imported[key] != exported[key]:
                        failures.append(f"{key} after the import {imported[key]}, exported {exported[key]}")
                if imported["backup"]["lastImport"] != str(code) or imported["offline"]["offered"]:
                    failures.append(f"after the import: {imported['backup']}, offline {imported['offline']}")
        got = subprocess.run([SIM, "--tutorial-done", "--memory", "--script", "-"], input="import /no/such/file\n",
                             capture_output=True, text=True, timeout=60)
        if got.returncode == 0 or "cannot be read" not in got.stderr:
            failures.append(f"a missing file passed: exit {got.returncode}, {got.stderr[-200:]}")
    for failure in failures:
        print("FAIL:", failure)
    print("backup run:", "ok" if not failures else f"{len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
