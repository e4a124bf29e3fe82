#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while a play script raises the IQ through
all 80 levels over a persistent data folder, and after every kill checks that the store
passes integrity_check, that the IQ is at least what had been committed before the kill,
and that the game starts again cleanly over it.

    tests/crash/kill_test.py --puzzlora build/default/puzzlora --kills 500   # the long form
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time


def progress_script(path, first):
    # Real taps on the test level at each level's number from `first` on (the last one done,
    # played again, then new ones): every completion commits an IQ of that number, every
    # load checkpoints, every third level buys a hint as well.
    lines = ["# written by kill_test.py"]
    for n in range(first, 81):
        lines += ["load protocol", f"set ProtocolLevel.level = {n}", "tap @Open"]
        if n % 3 == 0:
            lines += ["key Score = 10", "tap @HintButton", "tap @CloseHint"]
        lines += ["tap @Answer2", "wait 1.1"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def committed_iq(db):
    """The IQ as the last commit left it, read as another process would, never writing."""
    if not os.path.exists(db):
        return 0
    try:
        con = sqlite3.connect(f"file:{db}?mode=ro", uri=True, timeout=0.2)
        try:
            row = con.execute("SELECT ival FROM kv WHERE key = 'IQ'").fetchone()
        finally:
            con.close()
        return row[0] if row else 0
    except sqlite3.Error:
        return None  # the store is being created or checkpointed just now


def check_copy(db, scratch):
    """integrity_check and the IQ of a copy of the store and its -wal as the kill left them,
    so the game's own files are only ever opened by the game."""
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    copy = os.path.join(scratch, "puzzlora.db")
    for suffix in ("", "-wal"):
        if os.path.exists(db + suffix):
            shutil.copyfile(db + suffix, copy + suffix)
    if not os.path.exists(copy):
        return "ok", 0
    con = sqlite3.connect(copy)
    try:
        verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        row = con.execute("SELECT ival FROM kv WHERE key = 'IQ'").fetchone() if verdict == "ok" else None
    finally:
        con.close()
    return verdict, (row[0] if row else 0)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--puzzlora", required=True)
    ap.add_argument("--assets", default=None)
    ap.add_argument("--kills", type=int, default=20)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--min-delay", type=float, default=0.05, help="seconds before a kill, at least")
    ap.add_argument("--max-delay", type=float, default=0.8, help="seconds before a kill, at most")
    ap.add_argument("--keep", action="store_true", help="keep the work folder for a look")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(args.puzzlora)), "assets")

    work = tempfile.mkdtemp(prefix="pz-kill-")
    data = os.path.join(work, "data")
    db = os.path.join(data, "puzzlora.db")
    script = os.path.join(work, "progress.play")
    check = os.path.join(work, "check.play")
    with open(check, "w") as f:
        f.write("start\nframes 2\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    run = lambda play: [args.puzzlora, "--assets", assets, "--play", play, "--data-dir", data]

    failures = []
    kills = rounds = 0
    floor = 0  # the highest IQ known committed in this round
    best = 0
    started = time.monotonic()
    while kills < args.kills and not failures:
        progress_script(script, max(1, floor))
        proc = subprocess.Popen(run(script), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + rng.uniform(args.min_delay, args.max_delay)
        seen = floor
        while time.monotonic() < deadline and proc.poll() is None:
            iq = committed_iq(db)
            if iq is not None:
                seen = max(seen, iq)
            time.sleep(0.01)
        if proc.poll() is not None:
            # The script ran to its end: the round is over, a new one starts from nothing.
            if proc.returncode not in (0, 1):
                failures.append(f"the play run ended with status {proc.returncode}")
            rounds += 1
            shutil.rmtree(data, ignore_errors=True)
            floor = 0
            continue
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        kills += 1

        verdict, iq = check_copy(db, os.path.join(work, "copy"))
        if verdict != "ok":
            failures.append(f"kill {kills}: integrity_check says {verdict}")
        elif iq < seen:
            failures.append(f"kill {kills}: IQ {iq} after the kill, but {seen} had been committed")
        restart = subprocess.run(run(check), env=env, capture_output=True, text=True)
        aside = [n for n in os.listdir(data) if ".corrupt-" in n]
        log = open(os.path.join(data, "puzzlora.log"), errors="replace").read() if os.path.exists(
            os.path.join(data, "puzzlora.log")) else ""
        if restart.returncode != 0:
            failures.append(f"kill {kills}: the restart failed: {restart.stdout.strip()}")
        if aside or "was unreadable" in log or "cannot use" in log:
            failures.append(f"kill {kills}: the restart did not find its store whole ({aside})")
        after = committed_iq(db)
        if after is not None and after != iq:
            failures.append(f"kill {kills}: IQ {iq} after the kill but {after} after the restart")
        floor = max(iq, seen)
        best = max(best, floor)

    elapsed = time.monotonic() - started
    print(f"kill test (seed {seed}): {kills} kills over {rounds} full rounds in {elapsed:.1f} s, "
          f"IQ up to {best}, {len(failures)} failures")
    for f in failures:
        print("  " + f)
    if args.keep or failures:
        print(f"  work folder kept: {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
