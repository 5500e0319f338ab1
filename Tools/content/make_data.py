#!/usr/bin/python3
"""Writes the two character lists from the cast in catalogue.py."""

import json
import pathlib
import sys

import catalogue as cat


def human_base(c):
    return {
        "id": c.id,
        "imageNormal": cat.IMAGE_NORMAL,
        "imageAngry": [cat.angry_image(i) for i in range(1, c.look.angry_faces + 1)],
        "animationTime": c.animation_time,
    }


def ojisan_record(o):
    files = {name: kind for name, _, kind in cat.ojisan_voice_files(o)}

    def voices(key):
        return [n for n in files if n.startswith(key + "_")]

    record = human_base(o)
    record.update({
        "sortNo": o.sort_no,
        "name": [
            {"language": cat.LANG_JA, "data": o.ja},
            {"language": cat.LANG_EN, "data": o.en},
            {"language": cat.LANG_DE, "data": o.de},
        ],
        "voiceAngry": {
            "listCommon": voices("common"),
            "listNormal": voices("normal"),
            "listFirst": voices("first"),
            "listLast": voices("last"),
        },
        "voiceSelect": "select",
        "openType": o.open_type,
        "countAngry": o.count_angry,
    })
    return record


def obasan_record(b):
    record = human_base(b)
    record["voiceAngry"] = [name for name, _, _ in cat.obasan_voice_files(b)]
    return record


def write(path, type_name, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    doc = {"kind": "data", "type": type_name, "data": data}
    path.write_text(json.dumps(doc, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def main(content):
    ids = [o.id for o in cat.OJISAN]
    if len(ids) != len(set(ids)) or 1 not in ids or 2 not in ids:
        sys.exit("the cast needs unique ids including 1 and 2")
    so = content / "ScriptableObject"
    write(so / "OjisanDataList.json", "OjisanDataList", {"ojisanDatas": [ojisan_record(o) for o in cat.OJISAN]})
    write(so / "ObasanDataList.json", "ObasanDataList", {"obasanDatas": [obasan_record(b) for b in cat.OBASAN]})


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Content")
