#!/usr/bin/python3
"""Draws every character sprite and the UI art into Content/Sprite/, and the icon into Content/Icon/."""

import pathlib
import sys

import catalogue as cat
import draw
import icon
import ui


def write_character(folder, look):
    folder.mkdir(parents=True, exist_ok=True)
    draw.render(look, 0).write_to_png(str(folder / f"{cat.IMAGE_NORMAL}.png"))
    for i in range(1, look.angry_faces + 1):
        draw.render(look, i).write_to_png(str(folder / f"{cat.angry_image(i)}.png"))


def main(content):
    sprites = content / "Sprite"
    for o in cat.OJISAN:
        write_character(sprites / "Ojisan" / str(o.id), o.look)
    for b in cat.OBASAN:
        write_character(sprites / "Obasan" / str(b.id), b.look)
    ui.write_all(sprites / "UI")
    icon.write_all(content / "Icon")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Content")
