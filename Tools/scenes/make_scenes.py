#!/usr/bin/python3
"""Writes the engine scenes of the game (Content/Scene/*.json).

Every screen scene holds one ancestor object named after the scene with the four layer
canvases under it, authored for the 640x1136 portrait reference; hiding a screen scales that
ancestor to zero. Usage: make_scenes.py [Content folder]; by default the repository's, from
any working folder.
"""
import json
import pathlib
import sys

REFERENCE = [640, 1136]
# Screens draw above the Common scene's background and below its header and overlays.
ORDERS = {
    "Common": {"BG": -10, "Main": 25, "UI": 26, "System": 40},
    "screen": {"BG": 0, "Main": 10, "UI": 20, "System": 30},
}


def canvas(layer, order):
    return {
        "name": layer + "Canvas",
        "components": [
            {"type": "Canvas", "sortingOrder": order},
            # Authored to match the height; longer screens are switched to the width at load.
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": REFERENCE,
             "matchWidthOrHeight": 1.0},
            # AppScene::Collision switches a layer's taps with it.
            {"type": "GraphicRaycaster"},
        ],
    }


def screen(name):
    orders = ORDERS["Common" if name == "Common" else "screen"]
    root = {"name": name, "children": [canvas(layer, orders[layer]) for layer in ("BG", "Main", "UI", "System")]}
    roots = [root]
    if name == "Common":
        roots.append({"name": "EventSystem", "components": [{"type": "EventSystem"}]})
    return {"kind": "scene", "roots": roots}


def main(content):
    out = content / "Scene"
    out.mkdir(parents=True, exist_ok=True)
    scenes = {"Boot": {"kind": "scene", "roots": [{"name": "Boot", "components": [{"type": "AppBoot"}]}]}}
    for name in ("Common", "Title", "HowToPlay", "Setting", "InGame"):
        scenes[name] = screen(name)
    for name, scene in scenes.items():
        (out / (name + ".json")).write_text(json.dumps(scene, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Content")
