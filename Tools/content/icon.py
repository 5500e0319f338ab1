#!/usr/bin/python3
"""Draws the game's icon into Content/Icon/: the first uncle's calm face on an orange tile.

One picture per size the desktop asks for (<size>.png); the build installs each as
share/icons/hicolor/<size>x<size>/apps/tallywick.png, and the window shows the 128 one.
"""

import pathlib
import sys

import cairo

import catalogue as cat
import draw
import ui

SIZES = (48, 64, 128, 256)


def tile(size):
    s, ctx = ui.surface(size, size)
    k = size / 256
    ctx.scale(k, k)
    # a rounded tile with the buttons' lip and shine
    draw.rounded_rect(ctx, 10, 18, 236, 228, 48)
    draw.fill_stroke(ctx, draw.darker(ui.ORANGE, 0.72), 8)
    draw.rounded_rect(ctx, 10, 10, 236, 222, 48)
    draw.fill_stroke(ctx, ui.ORANGE, 8)
    draw.rounded_rect(ctx, 28, 22, 200, 60, 30)
    draw.rgb(ctx, (1, 1, 1), 0.25)
    ctx.fill()
    # the face and shoulders, cut off by the tile's edge
    ctx.save()
    draw.rounded_rect(ctx, 14, 14, 228, 214, 44)
    ctx.clip()
    face = draw.render(cat.OJISAN[0].look, 0)
    k = 0.74
    ctx.translate(128 - draw.W * k / 2, 234 - draw.H * k)
    ctx.scale(k, k)
    ctx.set_source_surface(face, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    ctx.restore()
    return s


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        tile(size).write_to_png(str(folder / f"{size}.png"))


if __name__ == "__main__":
    content = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "Content"
    write_all(content / "Icon")
