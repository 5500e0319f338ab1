#!/usr/bin/python3
"""Fails when a committed generated file is not what its generator makes now.

Runs the generators that need nothing beyond Python (the character lists and the scenes) into a
scratch folder and compares. The sprites and sounds need cairo, espeak-ng and sox and are not
checked here. Usage: check_generated.py [Content folder]; by default the repository's.
"""
import difflib
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent.parent

# Each generator, and the folder below Content that it writes whole (None: it writes some files
# of a folder that also holds hand-written ones).
GENERATORS = [
    (HERE / "make_data.py", None),
    (REPO / "Tools" / "scenes" / "make_scenes.py", "Scene"),
]


def files(root):
    return sorted(p.relative_to(root) for p in root.rglob("*") if p.is_file())


def main(content):
    problems = []
    with tempfile.TemporaryDirectory() as t:
        scratch = pathlib.Path(t)
        for script, owned in GENERATORS:
            made = scratch / script.stem
            # From the scratch folder: a generator must not depend on where it is run from.
            subprocess.run([sys.executable, str(script), str(made)], cwd=scratch, check=True)
            name = script.relative_to(REPO)
            for rel in files(made):
                committed = content / rel
                fresh = (made / rel).read_text(encoding="utf-8")
                if not committed.is_file():
                    problems.append(f"Content/{rel} is made by {name} but not committed")
                    continue
                old = committed.read_text(encoding="utf-8")
                if old != fresh:
                    diff = difflib.unified_diff(old.splitlines(), fresh.splitlines(), f"committed Content/{rel}",
                                                f"made by {name}", lineterm="", n=1)
                    problems.append(f"Content/{rel} is not what {name} makes:\n" + "\n".join(list(diff)[:20]))
            if owned:
                for rel in files(content / owned):
                    if not (made / owned / rel).is_file():
                        problems.append(f"Content/{owned}/{rel} is not made by {name}")
    for p in problems:
        print(p)
    if problems:
        print("Change the generator, not its output, then run Tools/content/make_all.sh and commit both.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else REPO / "Content"))
