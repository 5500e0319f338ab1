#!/usr/bin/python3
"""A quick look over Content/ before committing: every file a record names exists and has the
format the engine reads, and every text is there. Exits non-zero with one line per problem."""

import json
import pathlib
import re
import struct
import sys

LANGS = ("ja", "en", "de")
NAME_LANGS = {0, 1, 3}
FORMATS = {("setting", "angryCount"), ("setting", "ojisanOpen"), ("setting", "dualogOjisanOpen")}

problems = []


def complain(msg):
    problems.append(msg)


def load(content, path, type_name):
    f = content / (path + ".json")
    try:
        doc = json.loads(f.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        complain(f"{f}: {e}")
        return None
    if doc.get("kind") != "data" or doc.get("type") != type_name or "data" not in doc:
        complain(f"{f}: not a data asset of type {type_name}")
        return None
    return doc["data"]


def check_png(content, path):
    f = content / (path + ".png")
    try:
        head = f.read_bytes()[:33]
    except OSError:
        complain(f"missing sprite {path}")
        return
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[25] != 6 or head[24] != 8:
        complain(f"{f}: not an 8-bit RGBA PNG")


def check_wav(content, path):
    f = content / (path + ".wav")
    try:
        data = f.read_bytes()
    except OSError:
        complain(f"missing clip {path}")
        return
    ok = len(data) > 44 and data[:4] == b"RIFF" and data[8:16] == b"WAVEfmt "
    if ok:
        fmt, channels, rate = struct.unpack("<HHI", data[20:28])
        bits = struct.unpack("<H", data[34:36])[0]
        ok = fmt == 1 and channels == 1 and rate in (22050, 44100) and bits == 16
    if not ok:
        complain(f"{f}: not a 16-bit PCM mono WAV at 22050 or 44100 Hz")


def check_characters(content):
    oj = load(content, "ScriptableObject/OjisanDataList", "OjisanDataList")
    ob = load(content, "ScriptableObject/ObasanDataList", "ObasanDataList")
    if oj is not None:
        ids = [o["id"] for o in oj["ojisanDatas"]]
        if len(ids) != len(set(ids)):
            complain("ojisan ids repeat")
        for need in (1, 2):
            if need not in ids:
                complain(f"ojisan {need} is missing")
        for o in oj["ojisanDatas"]:
            i = o["id"]
            langs = [n["language"] for n in o["name"]]
            if sorted(langs) != sorted(set(langs)) or not NAME_LANGS <= set(langs):
                complain(f"ojisan {i}: needs exactly one name in each of ja, en, de")
            if any(not n["data"] for n in o["name"]):
                complain(f"ojisan {i}: an empty name")
            if o["openType"] == 0:
                complain(f"ojisan {i}: open type None keeps him off the collection screen")
            for img in [o["imageNormal"]] + o["imageAngry"]:
                check_png(content, f"Sprite/Ojisan/{i}/{img}")
            if not o["imageAngry"]:
                complain(f"ojisan {i}: no angry face")
            v = o["voiceAngry"]
            for key in ("listFirst", "listLast", "listNormal"):
                if not v[key] + v["listCommon"]:
                    complain(f"ojisan {i}: no voice for {key}")
            for clip in [o["voiceSelect"]] + sum(v.values(), []):
                check_wav(content, f"Audio/Ojisan/OjisanVoices_{i}/{clip}")
    if ob is not None:
        if not ob["obasanDatas"]:
            complain("no obasan")
        ids = [b["id"] for b in ob["obasanDatas"]]
        if len(ids) != len(set(ids)):
            complain("obasan ids repeat")
        for b in ob["obasanDatas"]:
            i = b["id"]
            for img in [b["imageNormal"]] + b["imageAngry"]:
                check_png(content, f"Sprite/Obasan/{i}/{img}")
            if not b["imageAngry"] or not b["voiceAngry"]:
                complain(f"obasan {i}: needs an angry face and a voice")
            for clip in b["voiceAngry"]:
                check_wav(content, f"Audio/Ojisan/ObasanVoices_{i}/{clip}")


def check_texts(content):
    shapes = {}
    for lang in LANGS:
        s = load(content, f"ScriptableObject/String/StringData_{lang}", "StringDataList")
        if s is not None:
            shape = {}
            for record, fields in s.items():
                for key, value in fields.items():
                    shape[(record, key)] = type(value).__name__
                    texts = value if isinstance(value, list) else [value]
                    if not texts or any(not isinstance(t, str) or not t.strip() for t in texts):
                        complain(f"{lang}: {record}.{key} is empty")
                        continue
                    braces = sum(len(re.findall(r"[{}]", t)) for t in texts)
                    if (record, key) in FORMATS:
                        if any(t.count("{0}") != 1 for t in texts) or braces != 2:
                            complain(f"{lang}: {record}.{key} must hold {{0}} once")
                    elif braces:
                        complain(f"{lang}: {record}.{key} holds a brace")
            if len(s.get("title", {}).get("grids", [])) < 4:
                complain(f"{lang}: title.grids needs four texts")
            shapes[lang] = shape
        lines = load(content, f"ScriptableObject/String/SerifData_{lang}", "SerifDataList")
        if lines is not None:
            serif = lines["serif"]
            if len(serif) < 40 or any(not t.strip() for t in serif) or len(set(serif)) != len(serif):
                complain(f"{lang}: speech lines must be 40 or more, distinct and non-empty")
    if len({frozenset(s.items()) for s in shapes.values()}) > 1:
        complain("the languages' text tables do not hold the same fields")


def check_effects(content):
    for name in ("Tap", "Back", "TapCover", "TapOjisan", "TapObasan", "SelectShutsugenType01",
                 "SelectShutsugenType02", "SelectNumType_09", "SelectNumType_16", "SelectNumType_25",
                 "SelectNumType_36"):
        check_wav(content, f"Audio/SE/{name}")


def main(content):
    check_characters(content)
    check_texts(content)
    check_effects(content)
    size = sum(f.stat().st_size for f in content.rglob("*") if f.is_file())
    if size > 10 * 1024 * 1024:
        complain(f"Content/ is {size / 1048576:.1f} MB, over 10 MB")
    for p in problems:
        print(p)
    print(f"{len(problems)} problems, Content/ {size / 1048576:.1f} MB")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Content"))
