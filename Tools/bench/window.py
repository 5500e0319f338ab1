#!/usr/bin/env python3
"""Window figures under the display in $DISPLAY (scripts/bench runs this inside xvfb-run).

Usage: window.py BUILD_DIR   prints one JSON object of figures.
CPU per frame is the CPU of a long run less that of a short one, over the frames between, so
that starting and stopping fall out; the bare SDL window runs turn about with the game.
"""
import json
import os
import resource
import statistics
import subprocess
import sys
import tempfile

SHORT, LONG = 60, 360
RUNS = 3


def cpu_ms(command, env=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if done.returncode != 0:
        raise RuntimeError("%s failed: %s" % (command[0], done.stderr[-500:]))
    return ((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1000.0, done.stderr


def main():
    build = sys.argv[1]
    game = os.path.join(build, "App", "tallywick")
    bare = os.path.join(build, "Bench", "bare_sdl")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as tmp:
        def script(name, lines, frames):
            path = os.path.join(tmp, "%s-%d.txt" % (name, frames))
            with open(path, "w") as f:
                f.write("\n".join(lines + ["wait %d" % frames, "quit", ""]))
            return path

        def run_game(kind, frames):
            data = os.path.join(tmp, "data-%s-%d" % (kind, frames))
            args = [game, "--data-dir", data, "--shots", tmp, "--seed", "7"]
            if kind == "title":
                args += ["--frames", str(frames + 40)]
            elif kind == "game":
                args += ["--script", script(kind, ["wait 40", "tap Title/UICanvas/TitleUi/Buttons/Start", "wait 60",
                                                   "tap InGame/MainCanvas/InGameMain/Box/Cover", "wait 60"], frames)]
            else:
                args += ["--script", script(kind, ["wait 40", "tap Title/UICanvas/TitleUi/Buttons/Setting", "wait 120"],
                                            frames)]
            return cpu_ms(args, env)

        _, log = run_game("title", 1)
        software = "software renderer instead" in log
        kinds = ("title", "game", "still")
        spent = {k: [] for k in ("bare",) + kinds}
        for _ in range(RUNS):
            extra = ["software"] if software else []
            short, _ = cpu_ms([bare, "--window", str(SHORT)] + extra, env)
            long, _ = cpu_ms([bare, "--window", str(LONG)] + extra, env)
            spent["bare"].append((long - short) / (LONG - SHORT))
            for kind in kinds:
                short, _ = run_game(kind, SHORT)
                long, _ = run_game(kind, LONG)
                spent[kind].append((long - short) / (LONG - SHORT))
    out = {k: statistics.median(v) for k, v in spent.items()}
    out["renderer"] = "software" if software else "accelerated"
    print(json.dumps(out))


if __name__ == "__main__":
    main()
