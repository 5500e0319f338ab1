#!/usr/bin/python3
"""Fails on a using-directive ("using namespace X;") outside a function body or a named namespace.

The test command compiles each target as one unity file: a directive at file scope, or in an
unnamed namespace at file scope, reaches every file after it in that unity file. In a header
none is allowed outside a function body, since it reaches whoever includes the header.
Usage: check_using.py [FILE_OR_FOLDER...] (default: the repository's source folders).
"""
import pathlib
import re
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ["App", "Application", "Bench", "Fuzz", "Generated", "Platform", "Tests", "Tools"]
SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

# Comments, string and character literals (raw strings included), so their text is not read as code.
SKIP = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
TOKEN = re.compile(r'\busing\s+namespace\b|\bnamespace(?:\s+[\w:]+)?(?:\s+\[\[[^\]]*\]\])?\s*\{|extern\s*"C"\s*\{|[{}]')


def blank(match):
    """The match with every character but line breaks made a space, so lines keep their numbers."""
    return re.sub(r"[^\n]", " ", match.group(0))


def problems(path):
    """(line, why) for each using-directive in the file that can reach past its own scope."""
    text = path.read_text(encoding="utf-8", errors="replace")
    # The literal-skipping pattern keeps the quotes of "extern "C"" visible by matching it first.
    code = SKIP.sub(lambda m: m.group(0) if m.group(0) == '"C"' else blank(m), text)
    header = path.suffix in {".h", ".hpp"}
    scopes = []  # "named", "unnamed" or "block" for each open brace
    found = []
    for m in TOKEN.finditer(code):
        token = m.group(0)
        if token == "}":
            if scopes:
                scopes.pop()
        elif token == "{":
            scopes.append("block")
        elif token.startswith("extern"):
            scopes.append("named")
        elif token.startswith("namespace"):
            scopes.append("named" if re.match(r"namespace\s+\w", token) else "unnamed")
        else:
            if "block" in scopes:
                continue
            if header:
                why = "a header's using-directive reaches every file that includes it"
            elif "named" in scopes:
                continue
            else:
                why = "a using-directive at file scope reaches the files after it in a unity build"
            found.append((code.count("\n", 0, m.start()) + 1, why))
    return found


def sources(args):
    roots = [pathlib.Path(a) for a in args] or [REPO / f for f in FOLDERS]
    for root in roots:
        if root.is_file():
            yield root
        elif root.is_dir():
            yield from sorted(p for p in root.rglob("*") if p.suffix in SUFFIXES and p.is_file())


def main(args):
    bad = 0
    for path in sources(args):
        for line, why in problems(path):
            print(f"{path}:{line}: {why}; put it in the function that needs it, or use a using-declaration")
            bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
