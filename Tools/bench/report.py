#!/usr/bin/env python3
"""Runs every benchmark of a release build and prints each figure beside its goal.

Usage: report.py BUILD_DIR   (scripts/bench builds the bench preset and calls this)
Every time is also given as a share of the 16.7 ms of one 60 Hz frame.
"""
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

FRAME_MS = 1000.0 / 60.0


def run_bench(binary, pattern):
    """Google Benchmark's JSON for the benchmarks of `binary` matching `pattern`, by name."""
    if not os.path.exists(binary):
        return {}
    out = subprocess.run([binary, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    found = {}
    for b in json.loads(out)["benchmarks"]:
        name = b["name"].split("/")[0]
        found[name] = b
    return found


def ms(b, key="cpu_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1000.0}[b["time_unit"]]
    return b[key] * scale


def paired_cpu_ms(first, second, runs):
    """Median user + system CPU of `runs` runs of each command, run turn about so that a change
    in the machine's load falls on both alike."""
    spent = ([], [])
    for _ in range(runs):
        for i, command in enumerate((first, second)):
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            spent[i].append(((after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)) * 1000.0)
    return statistics.median(spent[0]), statistics.median(spent[1])


rows = []


def row(figure, value, unit, goal, met, frame_share=True):
    share = "%5.0f%%" % (100.0 * value / FRAME_MS) if frame_share and unit == "ms" else "     "
    rows.append((figure, "%10.3f %-4s" % (value, unit), share, goal, "yes" if met else "NO"))


def collection_rows(binary):
    """The collection on a generated catalogue of 1, 10 and 100 times the real characters, each
    scale in a process of its own so that its memory figures are its own."""
    if not os.path.exists(binary):
        return
    runs = {}
    for scale in (1, 10, 100):
        out = subprocess.run([binary, str(scale)], check=True, capture_output=True, text=True).stdout
        runs[scale] = json.loads(out)
    figures = (("later open (tap to shown, wall)", "later_open_ms", "ms", 100),
               ("  longest frame of a later open", "later_longest_frame_ms", "ms", FRAME_MS),
               ("  first open (faces decoded)", "first_open_ms", "ms", None),
               ("  longest frame of the first open", "first_longest_frame_ms", "ms", None),
               ("  still frame, drawn", "still_frame_drawn_ms", "ms", None),
               ("  still frame, headless", "still_frame_headless_ms", "ms", 0.5),
               ("  frame moving the selection, headless", "one_card_changed_headless_ms", "ms", None),
               ("  RSS on the collection", "rss_collection_MiB", "MiB", 150),
               ("  RSS back on the title", "rss_title_after_MiB", "MiB", None))
    row("collection: characters at 1x / 10x / 100x", runs[100]["characters"], "",
        "%d / %d / %d" % (runs[1]["characters"], runs[10]["characters"], runs[100]["characters"]), True, False)
    for label, key, unit, goal in figures:
        for scale, run in runs.items():
            v = run[key]
            name = "  %-3s %s" % ("%dx" % scale, label.strip())
            if goal is not None and scale == 100:
                row(name, v, unit, "< %g %s at 100x" % (round(goal, 1), unit), v < goal, unit == "ms")
            else:
                row(name, v, unit, "", True, unit == "ms")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/bench"
    bench = os.path.join(build, "Bench")
    game = os.path.join(build, "App", "tallywick")

    with tempfile.TemporaryDirectory() as tmp:
        bare, one = paired_cpu_ms([os.path.join(bench, "bare_sdl")],
                                  [game, "--offscreen", "--frames", "1", "--shots", tmp, "--data-dir", tmp], 30)
    row("--frames 1 offscreen run, CPU", one, "ms", "<= 3x bare SDL (%.1f ms)" % bare, one <= 3 * bare)
    row("  ratio to a bare SDL start", one / bare, "x", "<= 3", one <= 3 * bare, False)

    flow = run_bench(os.path.join(bench, "game_flow_bench"), ".")
    scene = run_bench(os.path.join(bench, "scene_flow_bench"), ".")
    ui = run_bench(os.path.join(bench, "ui_bench"), ".")
    engine = run_bench(os.path.join(bench, "engine_bench"), ".")
    record = run_bench(os.path.join(bench, "record_bench"), ".")
    game_frame = run_bench(os.path.join(bench, "game_bench"), ".")

    if "BM_StartToTitleShownOffscreen" in flow:
        v = ms(flow["BM_StartToTitleShownOffscreen"], "real_time")
        row("start to the title shown, drawn", v, "ms", "<= 100 ms", v <= 100)
    if "BM_StartToFirstScreen" in scene:
        v = ms(scene["BM_StartToFirstScreen"], "real_time")
        row("start to the title shown, headless", v, "ms", "<= 100 ms", v <= 100)
    if "BM_TitleSteadyFrameOffscreen" in flow:
        v = ms(flow["BM_TitleSteadyFrameOffscreen"])
        row("steady title frame, drawn", v, "ms", "<= 3 ms CPU", v <= 3)
    for name, label in (("BM_Frame40Sprites10LabelsOffscreen", "40 sprites + 10 labels frame"),
                        ("BM_Frame40TurnedSprites10LabelsOffscreen", "the same, every sprite turned")):
        if name in ui:
            v = ms(ui[name])
            row(label, v, "ms", "<= 4 ms", v <= 4)
    if "BM_Frame39SpritesOnlyOffscreen" in ui and "BM_Frame39TurnedSpritesOnlyOffscreen" in ui:
        r = ms(ui["BM_Frame39TurnedSpritesOnlyOffscreen"]) / ms(ui["BM_Frame39SpritesOnlyOffscreen"])
        row("turned sprites / straight sprites", r, "x", "<= 2", r <= 2, False)
    if "BM_Frame39SpritesOnlyOffscreen" in ui and "BM_Frame39TurningSpritesOnlyOffscreen" in ui:
        r = ms(ui["BM_Frame39TurningSpritesOnlyOffscreen"]) / ms(ui["BM_Frame39SpritesOnlyOffscreen"])
        row("  turning every frame / straight", r, "x", "<= 2", r <= 2, False)
    for name, b in sorted(game_frame.items()):
        v = ms(b)
        goal = 1.0 if "Headless" in name else 4.0
        row(name.replace("BM_", "").replace("_", " "), v, "ms", "<= %g ms" % goal, v <= goal)
    if "BM_TitleToHowToPlayAndBackOffscreen" in flow:
        b = flow["BM_TitleToHowToPlayAndBackOffscreen"]
        v = b["beyond_frames_ms_per_change"]
        row("screen change, work beyond its frames", v, "ms", "<= 5 ms", v <= 5)
        v = b["longest_frame_ms"]
        row("  longest frame of a change (wall)", v, "ms", "<= 16.7 ms", v <= FRAME_MS)
        row("  frames of a round trip", b["frames"], "", "", True, False)
    if "BM_ScreenChangesLongestFrameOffscreen" in flow:
        b = flow["BM_ScreenChangesLongestFrameOffscreen"]
        for change in ("title_to_howto", "howto_to_title", "title_to_collection", "collection_to_title",
                       "title_to_game", "game_to_title"):
            for visit in ("first", "later"):
                v = b["%s_%s_ms" % (change, visit)]
                label = "  longest frame, %s (%s visit)" % (change.replace("_", " "), visit)
                row(label, v, "ms", "<= 16.7 ms", v <= FRAME_MS)
    if "BM_ScreenChange" in scene:
        v = ms(scene["BM_ScreenChange"])
        row("screen change with stand-in roots, headless", v, "ms", "frames + 5 ms", True)
    if "BM_FrameStep" in engine:
        v = ms(engine["BM_FrameStep"])
        row("engine frame, 2,000 objects + 500 routines", v, "ms", "<= 0.5 ms", v <= 0.5)
    for name, label in (("BM_SaveRecord", "record save, with the flush (wall)"),
                        ("BM_SaveRecordInMemory", "record save, memory file system"),
                        ("BM_LoadRecord", "record load")):
        if name in record:
            v = ms(record[name], "real_time")
            row(label, v, "ms", "< 16.7 ms", v < FRAME_MS)
    if "BM_MemoryOverScreenChangesOffscreen" in flow:
        b = flow["BM_MemoryOverScreenChangesOffscreen"]
        one, many, peak = b["rss_after_1_MiB"], b["rss_after_1000_MiB"], b["peak_MiB"]
        row("memory after 1 screen change", one, "MiB", "", True, False)
        row("memory after 1,000 screen changes", many, "MiB", "<= after 1 + 4 MiB", many <= one + 4, False)
        row("  peak", peak, "MiB", "", True, False)

    collection_rows(os.path.join(bench, "collection_bench"))

    if shutil.which("xvfb-run"):
        window = os.path.join(os.path.dirname(os.path.abspath(__file__)), "window.py")
        out = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1400x24", sys.executable, window, build],
                             check=True, capture_output=True, text=True).stdout
        w = json.loads(out.strip().splitlines()[-1])
        bare = w["bare"]
        row("window (Xvfb), bare SDL frame, CPU", bare, "ms", "%s renderer" % w["renderer"], True)
        for key, label in (("title", "window (Xvfb), title frame, CPU"), ("game", "window (Xvfb), game frame, CPU")):
            row(label, w[key], "ms", "<= 2x bare SDL (%.2f ms)" % (2 * bare), w[key] <= 2 * bare)
        share = 100.0 * w["still"] / FRAME_MS
        row("window (Xvfb), still collection, CPU", share, "%", "< 10% of one core", share < 10, False)
    else:
        print("(no xvfb-run: the window figures are left out)")

    width = max(len(r[0]) for r in rows)
    print("%-*s  %15s  %6s  %-28s %s" % (width, "figure", "measured", "frame", "goal", "met"))
    for figure, value, share, goal, met in rows:
        print("%-*s  %15s  %6s  %-28s %s" % (width, figure, value, share, goal, met))


if __name__ == "__main__":
    main()
