"""The UI art: logo, background, header, buttons, markers, cover, badge, panels.

One palette and one button recipe (a face on a darker lip, a soft highlight, the
same ink outline as the cast) so every screen looks like the same game. Images
carry no words: every caption comes from the text tables and is laid on top.
"""

import math

import cairo

from draw import INK, darker, ellipse, fill_stroke, lighter, rgb, rounded_rect, star

CREAM = (1.0, 0.96, 0.86)
PAPER = (1.0, 0.99, 0.96)
ORANGE = (1.0, 0.54, 0.24)
TEAL = (0.17, 0.70, 0.64)
RED = (0.91, 0.27, 0.24)
YELLOW = (1.0, 0.82, 0.25)
PLUM = (0.45, 0.30, 0.55)
OUT = 5.0


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


def button(ctx, x, y, w, h, face, lip=9, radius=None):
    r = radius if radius is not None else h * 0.32
    rounded_rect(ctx, x, y + lip, w, h - lip, r)
    fill_stroke(ctx, darker(face, 0.72), OUT)
    rounded_rect(ctx, x, y, w, h - lip, r)
    fill_stroke(ctx, face, OUT)
    rounded_rect(ctx, x + 10, y + 8, w - 20, (h - lip) * 0.34, r * 0.6)
    rgb(ctx, (1, 1, 1), 0.28)
    ctx.fill()


def round_button(ctx, cx, cy, r, face, lip=8):
    ellipse(ctx, cx, cy + lip / 2, r, r - lip / 2)
    fill_stroke(ctx, darker(face, 0.72), OUT)
    ellipse(ctx, cx, cy - lip / 2, r, r - lip / 2)
    fill_stroke(ctx, face, OUT)
    ellipse(ctx, cx - r * 0.25, cy - r * 0.45, r * 0.4, r * 0.18)
    rgb(ctx, (1, 1, 1), 0.35)
    ctx.fill()


def bold(ctx, size):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)


def centred_glyph(ctx, text, cx, cy, size, color):
    bold(ctx, size)
    xb, yb, tw, th, _, _ = ctx.text_extents(text)
    ctx.move_to(cx - tw / 2 - xb, cy - th / 2 - yb)
    ctx.text_path(text)
    rgb(ctx, color)
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke()


# ---------------------------------------------------------------- pieces

def logo():
    w, h = 560, 240
    s, ctx = surface(w, h)
    text = "Tallywick"
    bold(ctx, 104)
    widths = [ctx.text_extents(ch)[4] for ch in text]
    total = sum(widths) - 6 * (len(text) - 1)
    x = (w - total) / 2
    base = 166
    colours = [ORANGE, YELLOW, TEAL, RED, ORANGE, YELLOW, TEAL, RED, ORANGE]
    glyphs = []
    for i, ch in enumerate(text):
        bounce = math.sin(i * 1.3) * 10
        tilt = math.sin(i * 2.1) * 0.09
        glyphs.append((ch, x, base + bounce, tilt, colours[i % len(colours)]))
        x += widths[i] - 6
    # three passes so outlines never cut into a neighbour's face
    for pass_ in range(3):
        for ch, gx, gy, tilt, col in glyphs:
            ctx.save()
            ctx.translate(gx + 30, gy - 36)
            ctx.rotate(tilt)
            ctx.move_to(-30, 36)
            ctx.text_path(ch)
            if pass_ == 0:
                ctx.translate(0, 0)
                rgb(ctx, INK)
                ctx.set_line_width(18)
                ctx.set_line_join(cairo.LINE_JOIN_ROUND)
                ctx.stroke()
            elif pass_ == 1:
                rgb(ctx, (1, 1, 1))
                ctx.set_line_width(8)
                ctx.set_line_join(cairo.LINE_JOIN_ROUND)
                ctx.stroke()
            else:
                rgb(ctx, col)
                ctx.fill_preserve()
                ctx.clip()
                ctx.rectangle(-40, -100, 120, 48)
                rgb(ctx, (1, 1, 1), 0.25)
                ctx.fill()
            ctx.restore()
    # the anger mark, the game's signature
    from draw import vein
    vein(ctx, w - 52, 46, 1.5)
    for fx, fy, r in ((34, 54, 20), (72, 26, 13), (498, 206, 16)):
        star(ctx, fx, fy, r)
        fill_stroke(ctx, YELLOW, 3)
    return s


def background():
    w, h = 640, 1136
    s, ctx = surface(w, h)
    rgb(ctx, CREAM)
    ctx.paint()
    ctx.save()
    ctx.rotate(-0.5)
    for k in range(-20, 40):
        ctx.rectangle(k * 90, -400, 40, 2400)
    rgb(ctx, (1.0, 0.90, 0.72), 0.55)
    ctx.fill()
    ctx.restore()
    for y in range(30, h, 120):
        for x in range(30 + (y // 120 % 2) * 60, w, 120):
            ellipse(ctx, x, y, 6, 6)
    rgb(ctx, (1.0, 0.80, 0.55), 0.6)
    ctx.fill()
    return s


def header():
    w, h = 640, 120
    s, ctx = surface(w, h)
    ctx.rectangle(0, 0, w, h - 12)
    rgb(ctx, ORANGE)
    ctx.fill()
    ctx.rectangle(0, h - 12, w, 12)
    rgb(ctx, darker(ORANGE, 0.72))
    ctx.fill()
    ctx.rectangle(0, h - 16, w, 4)
    rgb(ctx, INK)
    ctx.fill()
    for x in range(0, w, 28):
        ellipse(ctx, x + 14, 14, 4, 4)
    rgb(ctx, (1, 1, 1), 0.25)
    ctx.fill()
    return s


def plain_button(w, h, face):
    s, ctx = surface(w, h)
    button(ctx, 4, 4, w - 8, h - 8, face)
    return s


def back_button():
    w, h = 160, 80
    s, ctx = surface(w, h)
    button(ctx, 4, 4, w - 8, h - 8, PAPER, lip=7)
    return s


def icon_button(kind):
    w = h = 128
    s, ctx = surface(w, h)
    face = TEAL if kind == "howto" else PLUM
    round_button(ctx, w / 2, h / 2, 58, face)
    cy = h / 2 - 4
    if kind == "howto":
        centred_glyph(ctx, "?", w / 2, cy, 64, (1, 1, 1))
    else:
        for i in range(4):
            x = w / 2 - 22 + (i % 2) * 26
            y = cy - 22 + (i // 2) * 26
            rounded_rect(ctx, x, y, 20, 20, 5)
            fill_stroke(ctx, (1, 1, 1) if i != 3 else YELLOW, 3)
    return s


def grid_button(marker):
    w = h = 136
    s, ctx = surface(w, h)
    if not marker:
        button(ctx, 6, 6, w - 12, h - 12, PAPER, radius=28)
        for i in range(3):
            for j in range(3):
                rounded_rect(ctx, 28 + i * 28, 22 + j * 24, 20, 16, 4)
        rgb(ctx, (0.9, 0.82, 0.68), 0.45)
        ctx.fill()
    else:
        selection_ring(ctx, 3, 3, w - 6, h - 6, 30)
    return s


def type_button(marker):
    w, h = 280, 220
    s, ctx = surface(w, h)
    if not marker:
        button(ctx, 6, 6, w - 12, h - 12, PAPER, radius=34)
    else:
        selection_ring(ctx, 3, 3, w - 6, h - 6, 36)
    return s


def type_plate():
    """The light card the cast-type characters stand on. The title greys it with them, so an
    unselected option dims as a whole instead of reading as darker faces on a bright card."""
    w, h = 236, 172
    s, ctx = surface(w, h)
    rounded_rect(ctx, 0, 0, w, h, 26)
    sky = cairo.LinearGradient(0, 0, 0, h)
    sky.add_color_stop_rgb(0, 0.90, 0.96, 1.0)
    sky.add_color_stop_rgb(1, 0.98, 0.99, 1.0)
    ctx.set_source(sky)
    ctx.fill()
    return s


def selection_ring(ctx, x, y, w, h, r):
    rounded_rect(ctx, x + 4, y + 4, w - 8, h - 8, r)
    rgb(ctx, INK)
    ctx.set_line_width(14)
    ctx.stroke_preserve()
    rgb(ctx, ORANGE)
    ctx.set_line_width(8)
    ctx.stroke()
    # a check badge in the corner
    cx, cy = x + w - 22, y + 22
    ellipse(ctx, cx, cy, 18, 18)
    fill_stroke(ctx, RED, 4)
    ctx.move_to(cx - 8, cy)
    ctx.line_to(cx - 2, cy + 7)
    ctx.line_to(cx + 9, cy - 7)
    rgb(ctx, (1, 1, 1))
    ctx.set_line_width(4.5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)


def cover():
    """A stage curtain over the grid; the header asks the player to tap it."""
    w, h = 600, 780
    s, ctx = surface(w, h)
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 36)
    ctx.save()
    ctx.clip_preserve()
    rgb(ctx, (0.78, 0.16, 0.18))
    ctx.fill()
    folds = 9
    for i in range(folds):
        x0 = i * w / folds
        g = cairo.LinearGradient(x0, 0, x0 + w / folds, 0)
        g.add_color_stop_rgba(0, 0.45, 0.05, 0.08, 0.55)
        g.add_color_stop_rgba(0.5, 1, 0.55, 0.5, 0.22)
        g.add_color_stop_rgba(1, 0.45, 0.05, 0.08, 0.55)
        ctx.rectangle(x0, 0, w / folds + 1, h)
        ctx.set_source(g)
        ctx.fill()
    # two curtains meeting in the middle
    ctx.move_to(w / 2, 0)
    ctx.line_to(w / 2, h)
    rgb(ctx, (0.35, 0.03, 0.06))
    ctx.set_line_width(5)
    ctx.stroke()
    # the pelmet with its fringe
    ctx.rectangle(0, 0, w, 92)
    rgb(ctx, (0.60, 0.10, 0.13))
    ctx.fill()
    for i in range(0, w + 30, 30):
        ctx.move_to(i - 15, 92)
        ctx.arc(i, 92, 15, 0, math.pi)
    rgb(ctx, YELLOW)
    ctx.fill()
    ctx.rectangle(0, 80, w, 14)
    rgb(ctx, darker(YELLOW, 0.85))
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 36)
    rgb(ctx, INK)
    ctx.set_line_width(8)
    ctx.stroke()
    # a big question mark on a spotlight
    ellipse(ctx, w / 2, h / 2 + 30, 170, 170)
    rgb(ctx, (1, 0.95, 0.75), 0.25)
    ctx.fill()
    ellipse(ctx, w / 2, h / 2 + 30, 120, 120)
    fill_stroke(ctx, PAPER, 7)
    centred_glyph(ctx, "?", w / 2, h / 2 + 30, 170, ORANGE)
    # tie-backs at both sides
    for x in (40, w - 40):
        rounded_rect(ctx, x - 28, h * 0.62, 56, 22, 10)
        fill_stroke(ctx, YELLOW, 4)
    return s


def badge():
    w = h = 128
    s, ctx = surface(w, h)
    cx = cy = w / 2
    n = 14
    ctx.move_to(cx + 58, cy)
    for i in range(1, 2 * n + 1):
        a = i * math.pi / n
        r = 58 if i % 2 == 0 else 46
        ctx.line_to(cx + math.cos(a) * r, cy + math.sin(a) * r)
    ctx.close_path()
    fill_stroke(ctx, RED, 4.5)
    ellipse(ctx, cx, cy, 38, 38)
    rgb(ctx, lighter(RED, 0.15))
    ctx.fill()
    ellipse(ctx, cx - 12, cy - 18, 16, 8)
    rgb(ctx, (1, 1, 1), 0.35)
    ctx.fill()
    return s


def burst(size, points):
    """The spiky burst behind the large character, drawn at the size it is shown (the
    template tints and turns it)."""
    s, ctx = surface(size, size)
    c = size / 2
    line = size / 64
    outer, inner = size / 2 - line * 1.5, size * 0.36
    ctx.move_to(c + outer, c)
    for i in range(1, 2 * points + 1):
        a = i * math.pi / points
        r = outer if i % 2 == 0 else inner
        ctx.line_to(c + math.cos(a) * r, c + math.sin(a) * r)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_MITER)
    fill_stroke(ctx, RED, line)
    ellipse(ctx, c, c, size * 0.3, size * 0.3)
    g = cairo.RadialGradient(c, c, size * 0.1, c, c, size * 0.3)
    g.add_color_stop_rgba(0, *lighter(RED, 0.3), 1)
    g.add_color_stop_rgba(1, *lighter(RED, 0.12), 1)
    ctx.set_source(g)
    ctx.fill()
    return s


def glow(size):
    """A soft white flash, brightest in the middle; the template sets its strength."""
    s, ctx = surface(size, size)
    c = size / 2
    g = cairo.RadialGradient(c, c, 0, c, c, c)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.45, 1, 1, 1, 0.75)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.paint()
    return s


def panel(w, h):
    s, ctx = surface(w, h)
    rounded_rect(ctx, 6, 14, w - 12, h - 20, 40)
    rgb(ctx, (0, 0, 0), 0.18)
    ctx.fill()
    rounded_rect(ctx, 6, 6, w - 12, h - 20, 40)
    fill_stroke(ctx, PAPER, 6)
    rounded_rect(ctx, 22, 22, w - 44, h - 52, 28)
    rgb(ctx, ORANGE, 0.5)
    ctx.set_line_width(3)
    ctx.set_dash([14, 10])
    ctx.stroke()
    ctx.set_dash([])
    return s


def node_card():
    w, h = 184, 232
    s, ctx = surface(w, h)
    rounded_rect(ctx, 5, 11, w - 10, h - 14, 26)
    rgb(ctx, (0, 0, 0), 0.15)
    ctx.fill()
    rounded_rect(ctx, 5, 5, w - 10, h - 14, 26)
    fill_stroke(ctx, PAPER, 4.5)
    rounded_rect(ctx, 14, 14, w - 28, h - 80, 18)
    rgb(ctx, (1.0, 0.90, 0.72))
    ctx.fill()
    return s


def node_selected():
    w, h = 184, 232
    s, ctx = surface(w, h)
    selection_ring(ctx, 1, 1, w - 2, h - 8, 28)
    return s


def ribbon(face):
    """A section caption: a banner with notched tails, so it does not read as a button."""
    w, h = 560, 72
    s, ctx = surface(w, h)
    tail, notch, drop = 44, 14, 8
    for side in (0, 1):
        x0 = 4 if side == 0 else w - 4 - tail - 10
        pts = [(x0, 12 + drop), (x0 + tail + 10, 12 + drop), (x0 + tail + 10, h - 6), (x0, h - 6)]
        if side == 0:
            pts.insert(3, (x0 + notch, (12 + drop + h - 6) / 2))
        else:
            pts.insert(2, (x0 + tail + 10 - notch, (12 + drop + h - 6) / 2))
        ctx.move_to(*pts[0])
        for pt in pts[1:]:
            ctx.line_to(*pt)
        ctx.close_path()
        fill_stroke(ctx, darker(face, 0.72), 4)
    rounded_rect(ctx, tail, 4, w - 2 * tail, h - 22, 12)
    fill_stroke(ctx, face, 4.5)
    rounded_rect(ctx, tail + 10, 10, w - 2 * tail - 20, (h - 22) * 0.3, 6)
    rgb(ctx, (1, 1, 1), 0.25)
    ctx.fill()
    return s


def lock():
    """The padlock over a locked character's silhouette."""
    w, h = 72, 88
    s, ctx = surface(w, h)
    ctx.arc(w / 2, 34, 19, math.pi, 2 * math.pi)
    ctx.line_to(w / 2 + 19, 44)
    ctx.move_to(w / 2 - 19, 44)
    ctx.line_to(w / 2 - 19, 34)
    rgb(ctx, INK)
    ctx.set_line_width(14)
    ctx.stroke_preserve()
    rgb(ctx, (0.80, 0.80, 0.78))
    ctx.set_line_width(7)
    ctx.stroke()
    rounded_rect(ctx, 6, 40, w - 12, h - 46, 10)
    fill_stroke(ctx, YELLOW, 4.5)
    rounded_rect(ctx, 12, 45, w - 24, 9, 4)
    rgb(ctx, (1, 1, 1), 0.4)
    ctx.fill()
    ellipse(ctx, w / 2, 60, 6, 6)
    rgb(ctx, INK)
    ctx.fill()
    ctx.rectangle(w / 2 - 3, 62, 6, 12)
    ctx.fill()
    return s


def tag():
    """The dark strip behind a locked character's unlock condition."""
    w, h = 168, 44
    s, ctx = surface(w, h)
    rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2)
    fill_stroke(ctx, INK, 3)
    return s


def white():
    s, ctx = surface(8, 8)
    rgb(ctx, (1, 1, 1))
    ctx.paint()
    return s


def loading_ring():
    """A ring for the loading overlays' spinner; the overlay turns it."""
    w = h = 160
    s, ctx = surface(w, h)
    for i in range(12):
        a = i * math.pi / 6
        x, y = w / 2 + math.cos(a) * 58, h / 2 + math.sin(a) * 58
        ellipse(ctx, x, y, 11, 11)
        rgb(ctx, faded(ORANGE, i))
        ctx.fill_preserve()
        rgb(ctx, INK)
        ctx.set_line_width(3)
        ctx.stroke()
    return s


def faded(c, i):
    k = 0.35 + 0.65 * i / 11
    return tuple(1 - (1 - x) * k for x in c)


ASSETS = {
    "Logo": logo,
    "Background": background,
    "Header": header,
    "ButtonLarge": lambda: plain_button(440, 120, ORANGE),
    "ButtonMedium": lambda: plain_button(300, 104, TEAL),
    "ButtonSmall": lambda: plain_button(220, 92, PAPER),
    "ButtonBack": back_button,
    "IconHowTo": lambda: icon_button("howto"),
    "IconOtherGames": lambda: icon_button("other"),
    "ButtonGrid": lambda: grid_button(False),
    "ButtonGridOn": lambda: grid_button(True),
    "ButtonType": lambda: type_button(False),
    "ButtonTypeOn": lambda: type_button(True),
    "TypePlate": type_plate,
    "Cover": cover,
    "Badge": badge,
    "Burst": lambda: burst(860, 14),
    "BurstInner": lambda: burst(620, 12),
    "Glow": lambda: glow(760),
    "Panel": lambda: panel(560, 440),
    "NodeCard": node_card,
    "NodeSelected": node_selected,
    "Ribbon": lambda: ribbon(ORANGE),
    "RibbonAd": lambda: ribbon(TEAL),
    "Lock": lock,
    "Tag": tag,
    "PanelWide": lambda: panel(600, 150),
    "LoadingRing": loading_ring,
    "White": white,
}


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in ASSETS.items():
        make().write_to_png(str(folder / f"{name}.png"))
