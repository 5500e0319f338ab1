"""Cairo painter for the cast: one head-and-shoulders figure per Look and expression.

A figure is drawn on a 256x320 transparent canvas. Expression 0 is the calm face
the grid shows; 1.. are the angry faces the finish cycles through, so they are
drawn as one loop of shaking rage rather than a slow build-up.
"""

import math
import random

import cairo

W, H = 256, 320
INK = (0.27, 0.17, 0.12)
LINE = 5.0
FINE = 3.2
RAGE = (0.93, 0.22, 0.18)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def darker(c, k=0.75):
    return tuple(x * k for x in c)


def lighter(c, k=0.35):
    return mix(c, (1, 1, 1), k)


def rgb(ctx, c, a=1.0):
    ctx.set_source_rgba(c[0], c[1], c[2], a)


def fill_stroke(ctx, fill, width=LINE, stroke=INK):
    rgb(ctx, fill)
    ctx.fill_preserve()
    rgb(ctx, stroke)
    ctx.set_line_width(width)
    ctx.stroke()


def ellipse(ctx, x, y, rx, ry):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def polyline(ctx, pts, close=False):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    if close:
        ctx.close_path()


def smooth(ctx, pts, close=False):
    """Catmull-Rom through the points, as cubic Beziers."""
    n = len(pts)
    if close:
        ext = [pts[-1]] + pts + [pts[0], pts[1]]
    else:
        ext = [pts[0]] + pts + [pts[-1]]
    ctx.move_to(*pts[0])
    segs = n if close else n - 1
    for i in range(segs):
        p0, p1, p2, p3 = ext[i], ext[i + 1], ext[i + 2], ext[i + 3]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        ctx.close_path()


# ---------------------------------------------------------------- head geometry

SHAPES = {
    # exponent, width at the crown, width at the jaw
    "oval": (2.0, 1.0, 1.0),
    "round": (2.0, 1.0, 1.0),
    "long": (2.1, 1.0, 0.95),
    "square": (3.0, 0.96, 1.0),
    "pear": (2.4, 0.80, 1.04),
    "egg": (2.2, 1.04, 0.76),
}


class Head:
    def __init__(self, look, cx=128.0, cy=146.0):
        self.look = look
        self.cx, self.cy = cx, cy
        self.w, self.h = look.face_w, look.face_h

    def points(self, scale=1.0, dy=0.0, n=96):
        e, top, bottom = SHAPES.get(self.look.face, SHAPES["oval"])
        pts = []
        for i in range(n):
            t = 2 * math.pi * i / n
            c, s = math.cos(t), math.sin(t)
            k = top + (bottom - top) * (s + 1) / 2
            x = math.copysign(abs(c) ** (2 / e), c) * self.w / 2 * k * scale
            y = math.copysign(abs(s) ** (2 / e), s) * self.h / 2 * scale
            pts.append((self.cx + x, self.cy + dy + y))
        return pts

    def path(self, ctx, scale=1.0, dy=0.0):
        polyline(ctx, self.points(scale, dy), close=True)

    def at(self, fx, fy):
        """A point given as fractions of the face box from its centre."""
        return (self.cx + fx * self.w, self.cy + fy * self.h)

    @property
    def top(self):
        return self.cy - self.h / 2


# ---------------------------------------------------------------- expressions

class Expr:
    def __init__(self, index):
        self.index = index
        self.angry = index > 0
        # The loop: gritted teeth, shout to the left, roar to the right, and for
        # the hotheads a fourth beat with shaking fists of steam.
        table = [
            dict(red=0.0, dx=0, rot=0.0, mouth=None, eyes="calm", steam=0, vein=0, lines=False),
            dict(red=0.32, dx=0, rot=0.0, mouth="teeth", eyes="glare", steam=0, vein=1, lines=False),
            dict(red=0.48, dx=-5, rot=-0.035, mouth="shout", eyes="glare", steam=1, vein=1.2, lines=False),
            dict(red=0.62, dx=5, rot=0.035, mouth="roar", eyes="squeeze", steam=2, vein=1.45, lines=True),
            dict(red=0.55, dx=0, rot=0.0, mouth="teeth_open", eyes="glare", steam=3, vein=1.3, lines=True),
        ]
        self.__dict__.update(table[min(index, len(table) - 1)])


# ---------------------------------------------------------------- body

# The bust finishes inside the picture, its bottom rounded off well clear of the edge: a cell
# or the large character turned in its shake shows no cut, only the figure.
BUST_BOTTOM = 304


def body_outline(ctx, cx, top=256, half=112, bottom=BUST_BOTTOM):
    ctx.move_to(cx - 58, top)
    ctx.line_to(cx + 58, top)
    ctx.curve_to(cx + half - 30, top, cx + half, top + 12, cx + half, top + 28)
    ctx.curve_to(cx + half, top + 42, cx + half - 12, bottom, cx + half - 38, bottom)
    ctx.line_to(cx - half + 38, bottom)
    ctx.curve_to(cx - half + 12, bottom, cx - half, top + 42, cx - half, top + 28)
    ctx.curve_to(cx - half, top + 12, cx - half + 30, top, cx - 58, top)
    ctx.close_path()


def within_bust(ctx, cx, top):
    """Clip to the torso and everything above its shoulders."""
    ctx.rectangle(0, 0, W, top + 16)
    body_outline(ctx, cx, top)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.clip()


def flower(ctx, x, y, r, petal, centre):
    for i in range(5):
        a = i * 2 * math.pi / 5
        ellipse(ctx, x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6, r * 0.5, r * 0.5)
        rgb(ctx, petal)
        ctx.fill()
    ellipse(ctx, x, y, r * 0.35, r * 0.35)
    rgb(ctx, centre)
    ctx.fill()


def draw_body(ctx, look, skin, cx=128):
    top = 256
    o = look.outfit
    base = look.outfit_color
    # neck
    rounded_rect(ctx, cx - 24, 214, 48, 56, 10)
    fill_stroke(ctx, darker(skin, 0.92), FINE)

    body_outline(ctx, cx, top)
    shirt_under = o in ("tshirt", "polo", "plaid", "turtleneck", "leopard", "floral", "hawaiian")
    fill = look.shirt_color if o == "apron" else base
    rgb(ctx, fill)
    ctx.fill_preserve()
    ctx.save()
    ctx.clip_preserve()
    ctx.new_path()
    if o == "plaid":
        for x in range(0, W, 34):
            ctx.rectangle(x, top, 12, H - top)
        for y in range(top + 10, H, 30):
            ctx.rectangle(0, y, W, 10)
        rgb(ctx, (0.12, 0.08, 0.08), 0.45)
        ctx.fill()
        for x in range(17, W, 34):
            ctx.rectangle(x, top, 3, H - top)
        rgb(ctx, (1, 0.9, 0.6), 0.5)
        ctx.fill()
    elif o == "leopard":
        rnd = random.Random(7)
        for _ in range(26):
            x, y = rnd.uniform(10, W - 10), rnd.uniform(top, H)
            r = rnd.uniform(6, 10)
            ellipse(ctx, x, y, r, r * 0.8)
            rgb(ctx, (0.40, 0.24, 0.10))
            ctx.set_line_width(3.5)
            ctx.stroke()
            ellipse(ctx, x, y, r * 0.45, r * 0.35)
            rgb(ctx, (0.60, 0.38, 0.16))
            ctx.fill()
    elif o in ("hawaiian", "floral"):
        for (x, y) in [(40, 282), (92, 306), (176, 290), (222, 310), (60, 318), (150, 318), (205, 270)]:
            flower(ctx, x, y, 13, (1, 1, 1) if o == "hawaiian" else (1, 0.85, 0.9), (1.0, 0.82, 0.2))
    elif o == "apron":
        # apron over a dark shirt
        rounded_rect(ctx, cx - 70, top + 26, 140, 90, 12)
        rgb(ctx, base)
        ctx.fill_preserve()
        rgb(ctx, INK)
        ctx.set_line_width(FINE)
        ctx.stroke()
        for sx in (-1, 1):
            ctx.move_to(cx + sx * 62, top + 28)
            ctx.line_to(cx + sx * 44, top)
            rgb(ctx, base)
            ctx.set_line_width(12)
            ctx.stroke()
        ctx.rectangle(cx - 20, top + 50, 40, 28)
        rgb(ctx, (0.96, 0.96, 0.94))
        ctx.fill()
        ctx.move_to(cx - 10, top + 58)
        ctx.line_to(cx + 10, top + 58)
        ctx.move_to(cx - 10, top + 66)
        ctx.line_to(cx + 10, top + 66)
        rgb(ctx, (0.75, 0.15, 0.15))
        ctx.set_line_width(3)
        ctx.stroke()
    ctx.restore()
    rgb(ctx, INK)
    ctx.set_line_width(LINE)
    ctx.stroke()

    ctx.save()
    within_bust(ctx, cx, top)
    draw_front(ctx, look, skin, cx, top)
    ctx.restore()
    # the outline again over the front's ends
    body_outline(ctx, cx, top)
    rgb(ctx, INK)
    ctx.set_line_width(LINE)
    ctx.stroke()


def draw_front(ctx, look, skin, cx, top):
    o = look.outfit
    base = look.outfit_color
    if o in ("suit", "leather", "cardigan"):
        # the open front: shirt V, then lapels
        shirt = look.shirt_color
        polyline(ctx, [(cx - 40, top), (cx + 40, top), (cx, H + 5)], close=True)
        fill_stroke(ctx, shirt, FINE)
        if o == "suit":
            polyline(ctx, [(cx - 11, top + 2), (cx + 11, top + 2), (cx + 7, top + 16), (cx - 7, top + 16)], close=True)
            fill_stroke(ctx, look.tie_color, FINE)
            polyline(ctx, [(cx - 7, top + 16), (cx + 7, top + 16), (cx + 14, top + 62), (cx, H + 4), (cx - 14, top + 62)], close=True)
            fill_stroke(ctx, look.tie_color, FINE)
        for sx in (-1, 1):
            polyline(ctx, [(cx + sx * 40, top), (cx + sx * 62, top), (cx + sx * 34, top + 40),
                           (cx + sx * 12, H + 5)], close=True)
            fill_stroke(ctx, darker(base, 0.82) if o != "leather" else (0.25, 0.25, 0.28), FINE)
        if o == "cardigan":
            for y in (top + 40, top + 56):
                for sx in (-1, 1):
                    ellipse(ctx, cx + sx * 22, y, 4, 4)
                    fill_stroke(ctx, (1, 1, 1), 2)
    elif o == "polo":
        for sx in (-1, 1):
            polyline(ctx, [(cx, top + 4), (cx + sx * 44, top - 2), (cx + sx * 36, top + 22)], close=True)
            fill_stroke(ctx, lighter(base, 0.5), FINE)
        ctx.move_to(cx, top + 6)
        ctx.line_to(cx, top + 44)
        rgb(ctx, INK)
        ctx.set_line_width(FINE)
        ctx.stroke()
        for y in (top + 18, top + 32):
            ellipse(ctx, cx + 7, y, 3, 3)
            rgb(ctx, (1, 1, 1))
            ctx.fill()
    elif o == "turtleneck":
        rounded_rect(ctx, cx - 34, 232, 68, 38, 14)
        fill_stroke(ctx, darker(base, 1.25) if sum(base) < 0.5 else darker(base, 0.9), FINE)
        for x in range(-24, 28, 10):
            ctx.move_to(cx + x, 238)
            ctx.line_to(cx + x, 264)
        rgb(ctx, (1, 1, 1), 0.15)
        ctx.set_line_width(2)
        ctx.stroke()
    elif o == "hawaiian":
        polyline(ctx, [(cx - 30, top), (cx + 30, top), (cx, top + 46)], close=True)
        fill_stroke(ctx, darker(skin, 0.92), FINE)
        for sx in (-1, 1):
            polyline(ctx, [(cx + sx * 30, top), (cx + sx * 58, top - 2), (cx + sx * 20, top + 40), (cx, top + 46)], close=True)
            fill_stroke(ctx, lighter(base, 0.25), FINE)
    elif o in ("tshirt", "plaid", "leopard", "floral"):
        ctx.arc(cx, top - 4, 30, 0.15 * math.pi, 0.85 * math.pi)
        rgb(ctx, INK)
        ctx.set_line_width(FINE)
        ctx.stroke()
    if look.chain:
        ctx.arc(cx, top - 20, 44, 0.2 * math.pi, 0.8 * math.pi)
        rgb(ctx, (0.55, 0.40, 0.05))
        ctx.set_line_width(7)
        ctx.stroke_preserve()
        rgb(ctx, (1.0, 0.85, 0.25))
        ctx.set_line_width(4)
        ctx.stroke()


# ---------------------------------------------------------------- hair

def cap(ctx, head, region, color, scale=1.06, dy=-2.0, edge=None):
    """Hair that follows the skull: the head outline grown a little, kept only
    inside `region` (a path builder); `edge` is the open hairline to ink."""
    ctx.save()
    region(ctx)
    ctx.clip()
    head.path(ctx, scale, dy)
    fill_stroke(ctx, color)
    ctx.restore()
    if edge:
        ctx.save()
        head.path(ctx, scale, dy)
        ctx.clip()
        edge(ctx)
        rgb(ctx, INK)
        ctx.set_line_width(LINE - 1)
        ctx.stroke()
        ctx.restore()


def above(pts):
    """Region above a left-to-right hairline."""
    def build(ctx):
        smooth(ctx, pts)
        ctx.line_to(W + 40, pts[-1][1])
        ctx.line_to(W + 40, -40)
        ctx.line_to(-40, -40)
        ctx.line_to(-40, pts[0][1])
        ctx.close_path()
    return build


def hairline(pts):
    return lambda ctx: smooth(ctx, pts)


def hair_back(ctx, head, look):
    s = look.hair
    c = look.hair_color
    if s == "perm":
        for i in range(11):
            a = math.pi + i * math.pi / 10
            x = head.cx + math.cos(a) * head.w * 0.52
            x = min(max(x, 44), W - 44)  # a wide head's curls stay inside the picture, swaying too
            y = head.cy - 8 + math.sin(a) * head.h * 0.50
            ellipse(ctx, x, y, 24, 24)
            fill_stroke(ctx, c)
    elif s == "tight_perm":
        for ring, (rx, ry, r) in enumerate([(0.60, 0.52, 26), (0.42, 0.58, 24)]):
            for i in range(9):
                a = math.pi * 1.05 + i * math.pi * 0.9 / 8
                x = head.cx + math.cos(a) * head.w * rx
                x = min(max(x, r + 20), W - r - 20)  # inside the picture, with room for the sway
                y = head.cy - 6 + math.sin(a) * head.h * ry
                ellipse(ctx, x, y, r, r)
                fill_stroke(ctx, c)
        for sx in (-1, 1):
            ellipse(ctx, head.cx + sx * min(head.w * 0.56, W / 2 - 46), head.cy + 4, 20, 28)
            fill_stroke(ctx, c)
    elif s == "bun":
        ellipse(ctx, head.cx, head.top - 14, 34, 28)
        fill_stroke(ctx, c)
        ctx.move_to(head.cx - 26, head.top - 2)
        ctx.curve_to(head.cx - 10, head.top + 4, head.cx + 10, head.top + 4, head.cx + 26, head.top - 2)
        rgb(ctx, (0.9, 0.3, 0.5))
        ctx.set_line_width(6)
        ctx.stroke()
    elif s == "spiky":
        pts = []
        n = 7
        for i in range(n + 1):
            t = i / n
            x = head.cx - head.w * 0.46 + t * head.w * 0.92
            base_y = head.top + 30 - math.sin(t * math.pi) * 26
            pts.append((x, base_y + 6))
            if i < n:
                tx = x + head.w * 0.92 / n / 2
                ty = head.top - 12 - math.sin((t + 0.5 / n) * math.pi) * 10
                pts.append((tx, ty))
        pts = [(head.cx - head.w * 0.5, head.cy - head.h * 0.1)] + pts + [(head.cx + head.w * 0.5, head.cy - head.h * 0.1)]
        polyline(ctx, pts, close=True)
        fill_stroke(ctx, c)


def hair_front(ctx, head, look):
    s = look.hair
    c = look.hair_color
    w, h = head.w, head.h
    if s == "parted":
        line = [head.at(-0.56, 0.02), head.at(-0.44, -0.16), head.at(-0.20, -0.36), head.at(0.02, -0.28),
                head.at(0.30, -0.26), head.at(0.48, -0.14), head.at(0.58, 0.0)]
        cap(ctx, head, above(line), c, 1.07, -3, hairline(line[1:-1]))
        # a strand of the part, for a bit of life
        ctx.move_to(*head.at(-0.2, -0.36))
        ctx.curve_to(*head.at(-0.05, -0.44), *head.at(0.2, -0.42), *head.at(0.36, -0.3))
        rgb(ctx, lighter(c, 0.3))
        ctx.set_line_width(3)
        ctx.stroke()
    elif s == "slick":
        line = [head.at(-0.56, 0.0), head.at(-0.46, -0.2), head.at(-0.26, -0.33), head.at(0.0, -0.37),
                head.at(0.26, -0.33), head.at(0.46, -0.2), head.at(0.56, 0.0)]
        cap(ctx, head, above(line), c, 1.06, -3, hairline(line[1:-1]))
        # comb marks, kept on the hair
        ctx.save()
        head.path(ctx, 1.03, -3)
        ctx.clip()
        for k in (-0.22, -0.08, 0.08, 0.22):
            ctx.move_to(*head.at(k * 0.9, -0.36))
            ctx.curve_to(*head.at(k * 1.3, -0.46), *head.at(k * 1.6, -0.5), *head.at(k * 2.0, -0.5))
        rgb(ctx, lighter(c, 0.35) if sum(c) < 2.4 else darker(c, 0.8))
        ctx.set_line_width(2.5)
        ctx.stroke()
        ctx.restore()
    elif s in ("buzz", "short"):
        line = [head.at(-0.56, -0.04), head.at(-0.44, -0.22), head.at(-0.22, -0.32), head.at(0.0, -0.34),
                head.at(0.22, -0.32), head.at(0.44, -0.22), head.at(0.56, -0.04)]
        cap(ctx, head, above(line), c, 1.03, -1, hairline(line[1:-1]))
        ctx.save()
        head.path(ctx, 1.03, -1)
        ctx.clip()
        above(line)(ctx)
        ctx.clip()
        rnd = random.Random(int(w * h))
        for _ in range(90):
            x = rnd.uniform(head.cx - w / 2, head.cx + w / 2)
            y = rnd.uniform(head.top - 4, head.cy)
            ellipse(ctx, x, y, 1.6, 1.6)
        rgb(ctx, lighter(c, 0.35))
        ctx.fill()
        ctx.restore()
    elif s == "spiky":
        line = [head.at(-0.56, -0.02), head.at(-0.40, -0.24), head.at(-0.2, -0.30), head.at(0.0, -0.26),
                head.at(0.2, -0.32), head.at(0.40, -0.24), head.at(0.56, -0.02)]
        cap(ctx, head, above(line), c, 1.05, -2, hairline(line[1:-1]))
    elif s in ("horseshoe", "combover"):
        def sides(ctx2):
            for sx in (-1, 1):
                x0 = head.cx + sx * w * 0.37
                ctx2.move_to(x0, head.cy - h * 0.26)
                ctx2.curve_to(x0 + sx * 10, head.cy - h * 0.18, x0 + sx * 4, head.cy - h * 0.02,
                              x0 + sx * 2, head.cy + h * 0.06)
                ctx2.line_to(x0 + sx * 60, head.cy + h * 0.06)
                ctx2.line_to(x0 + sx * 60, head.cy - h * 0.26)
                ctx2.close_path()
        cap(ctx, head, sides, c, 1.08, 0)
        if s == "horseshoe":
            shine(ctx, head)
            return
        # a few strands, combed over with hope
        for i, k in enumerate((-0.30, -0.27, -0.24, -0.21)):
            ctx.move_to(*head.at(-0.50, k + 0.08))
            ctx.curve_to(*head.at(-0.25, k - 0.2), *head.at(0.2, k - 0.22), *head.at(0.48, k + 0.05))
        rgb(ctx, INK)
        ctx.set_line_width(5.5)
        ctx.stroke_preserve()
        rgb(ctx, c)
        ctx.set_line_width(3)
        ctx.stroke()
    elif s == "bald":
        shine(ctx, head)
    elif s == "perm":
        for i in range(7):
            t = i / 6
            x = head.cx - w * 0.42 + t * w * 0.84
            y = head.top + 24 - math.sin(t * math.pi) * 12
            ellipse(ctx, x, y, 17, 17)
            fill_stroke(ctx, c)
            ctx.arc(x - 2, y + 1, 6, 0.2, 4.2)
            rgb(ctx, lighter(c, 0.3))
            ctx.set_line_width(2.2)
            ctx.stroke()
    elif s == "tight_perm":
        for i in range(8):
            t = i / 7
            x = head.cx - w * 0.46 + t * w * 0.92
            y = head.top + 22 - math.sin(t * math.pi) * 12
            ellipse(ctx, x, y, 18, 18)
            fill_stroke(ctx, c)
            ctx.arc(x, y, 7, 0.5, 4.8)
            rgb(ctx, lighter(c, 0.35))
            ctx.set_line_width(2.4)
            ctx.stroke()
    elif s == "pompadour":
        line = [head.at(-0.60, 0.16), head.at(-0.47, 0.14), head.at(-0.44, -0.16), head.at(-0.26, -0.32),
                head.at(0.0, -0.34), head.at(0.26, -0.32), head.at(0.44, -0.16), head.at(0.47, 0.14),
                head.at(0.60, 0.16)]
        cap(ctx, head, above(line), c, 1.05, -2, hairline(line[1:-1]))
        # the quiff: a proud loaf of hair, with its curl
        pts = [head.at(-0.44, -0.30), head.at(-0.46, -0.52), head.at(-0.20, -0.70), head.at(0.26, -0.73),
               head.at(0.56, -0.60), head.at(0.50, -0.42), head.at(0.30, -0.32)]
        smooth(ctx, pts, close=True)
        fill_stroke(ctx, c)
        ctx.move_to(*head.at(0.50, -0.47))
        ctx.curve_to(*head.at(0.30, -0.52), *head.at(0.12, -0.42), *head.at(0.22, -0.35))
        rgb(ctx, INK)
        ctx.set_line_width(FINE)
        ctx.stroke()
        for k in (-0.3, -0.1, 0.1):
            ctx.move_to(*head.at(k - 0.08, -0.38))
            ctx.curve_to(*head.at(k - 0.1, -0.56), *head.at(k + 0.1, -0.67), *head.at(k + 0.3, -0.67))
        rgb(ctx, lighter(c, 0.4))
        ctx.set_line_width(2.5)
        ctx.stroke()
    elif s == "bun":
        line = [head.at(-0.56, 0.1), head.at(-0.48, -0.14), head.at(-0.26, -0.30), head.at(0.0, -0.28),
                head.at(0.26, -0.30), head.at(0.48, -0.14), head.at(0.56, 0.1)]
        cap(ctx, head, above(line), c, 1.07, -3, hairline(line[1:-1]))
        ctx.move_to(*head.at(0.0, -0.28))
        ctx.line_to(*head.at(0.0, -0.5))
        rgb(ctx, INK)
        ctx.set_line_width(FINE)
        ctx.stroke()
    elif s == "curlers":
        line = [head.at(-0.56, 0.08), head.at(-0.48, -0.16), head.at(-0.24, -0.28), head.at(0.0, -0.30),
                head.at(0.24, -0.28), head.at(0.48, -0.16), head.at(0.56, 0.08)]
        cap(ctx, head, above(line), c, 1.08, -3, hairline(line[1:-1]))
        colours = [(1.0, 0.55, 0.70), (0.45, 0.75, 1.0), (1.0, 0.85, 0.35)]
        for i in range(5):
            t = i / 4
            x = head.cx - w * 0.40 + t * w * 0.80
            y = head.top + 6 - math.sin(t * math.pi) * 10
            rounded_rect(ctx, x - 13, y - 18, 26, 34, 9)
            fill_stroke(ctx, colours[i % 3], FINE)
            for dy in (-8, 0, 8):
                ctx.move_to(x - 10, y + dy)
                ctx.line_to(x + 10, y + dy)
            rgb(ctx, (1, 1, 1), 0.7)
            ctx.set_line_width(2)
            ctx.stroke()
        for sx in (-1, 1):
            rounded_rect(ctx, head.cx + sx * w * 0.50 - 12, head.cy - h * 0.22, 24, 30, 8)
            fill_stroke(ctx, colours[1 if sx < 0 else 0], FINE)


def shine(ctx, head):
    if not head.look.shiny and head.look.hair != "horseshoe":
        return
    ellipse(ctx, head.cx - head.w * 0.16, head.top + head.h * 0.13, head.w * 0.14, head.h * 0.05)
    rgb(ctx, (1, 1, 1), 0.85)
    ctx.fill()
    if head.look.shiny:
        ellipse(ctx, head.cx + head.w * 0.08, head.top + head.h * 0.09, head.w * 0.04, head.h * 0.025)
        rgb(ctx, (1, 1, 1), 0.85)
        ctx.fill()


def draw_hat(ctx, head, look):
    hat = look.hat
    if not hat:
        return
    c = look.hat_color
    w, h = head.w, head.h
    if hat in ("headband", "visor"):
        y0, y1 = (head.cy - h * 0.36, head.cy - h * 0.24) if hat == "headband" else (head.cy - h * 0.44, head.cy - h * 0.33)
        ctx.save()
        head.path(ctx, 1.05, -1)
        ctx.clip()
        ctx.rectangle(0, y0, W, y1 - y0)
        fill_stroke(ctx, c)
        ctx.restore()
        ctx.move_to(head.cx - w * 0.55, y0)
        ctx.line_to(head.cx + w * 0.55, y0)
        ctx.move_to(head.cx - w * 0.55, y1)
        ctx.line_to(head.cx + w * 0.55, y1)
        ctx.save()
        head.path(ctx, 1.05, -1)
        ctx.clip()
        rgb(ctx, INK)
        ctx.set_line_width(FINE)
        ctx.stroke()
        ctx.restore()
        if hat == "headband":
            # knotted at the side, two tails hanging loose
            x, y = min(head.cx + w * 0.47, W - 66), (y0 + y1) / 2  # the tails stay inside, swaying too
            for ang, ln in ((0.55, 34), (1.05, 28)):
                ctx.save()
                ctx.translate(x, y)
                ctx.rotate(ang)
                ctx.move_to(0, -6)
                ctx.line_to(ln, -8)
                ctx.line_to(ln + 4, 0)
                ctx.line_to(ln, 7)
                ctx.line_to(0, 6)
                ctx.close_path()
                fill_stroke(ctx, c, FINE)
                ctx.restore()
            ellipse(ctx, x, y, 10, 9)
            fill_stroke(ctx, c, FINE)
        else:
            # a sun visor seen from the front: the brim hangs over the brow
            brim = darker(c, 0.55) if sum(c) < 2.7 else (0.15, 0.50, 0.80)
            ctx.move_to(head.cx - w * 0.58, y1 - 4)
            ctx.curve_to(head.cx - w * 0.40, y1 + 30, head.cx + w * 0.40, y1 + 30, head.cx + w * 0.58, y1 - 4)
            ctx.curve_to(head.cx + w * 0.30, y1 + 8, head.cx - w * 0.30, y1 + 8, head.cx - w * 0.58, y1 - 4)
            ctx.close_path()
            fill_stroke(ctx, brim)
            ctx.move_to(head.cx - w * 0.40, y1 + 8)
            ctx.curve_to(head.cx - w * 0.2, y1 + 18, head.cx + w * 0.2, y1 + 18, head.cx + w * 0.40, y1 + 8)
            rgb(ctx, (1, 1, 1), 0.35)
            ctx.set_line_width(3)
            ctx.stroke()
    elif hat == "knit":
        y1 = head.cy - h * 0.22
        pts = [(head.cx - w * 0.56, y1), head.at(-0.52, -0.45), head.at(-0.2, -0.64), head.at(0.2, -0.64),
               head.at(0.52, -0.45), (head.cx + w * 0.56, y1)]
        smooth(ctx, pts)
        ctx.close_path()
        fill_stroke(ctx, c)
        rounded_rect(ctx, head.cx - w * 0.58, y1 - 24, w * 1.16, 30, 12)
        fill_stroke(ctx, darker(c, 0.85))
        for i in range(12):
            x = head.cx - w * 0.52 + i * w * 1.04 / 11
            ctx.move_to(x, y1 - 19)
            ctx.line_to(x, y1 + 1)
        rgb(ctx, (0, 0, 0), 0.25)
        ctx.set_line_width(2.5)
        ctx.stroke()
        ellipse(ctx, head.cx, head.top - h * 0.16, 20, 18)
        fill_stroke(ctx, (0.98, 0.96, 0.92))


# ---------------------------------------------------------------- face features

def eye_pos(head):
    return [(head.cx + sx * head.w * 0.2, head.cy - head.h * 0.02) for sx in (-1, 1)]


def draw_eyes(ctx, head, look, ex, skin):
    for side, (x, y) in zip((-1, 1), eye_pos(head)):
        if ex.eyes == "calm":
            if look.eyes == "round":
                ellipse(ctx, x, y, 11, 12)
                fill_stroke(ctx, (1, 1, 1), FINE)
                ellipse(ctx, x + side * -1, y + 2, 6, 7)
                rgb(ctx, INK)
                ctx.fill()
                for k in (-1, 0, 1):
                    ctx.move_to(x + side * (6 + k * 4), y - 11)
                    ctx.line_to(x + side * (9 + k * 6), y - 17)
                ctx.set_line_width(2.2)
                ctx.stroke()
            else:
                ellipse(ctx, x, y, 6.5, 8.5)
                rgb(ctx, INK)
                ctx.fill()
            ellipse(ctx, x - 2, y - 3, 2.2, 2.2)
            rgb(ctx, (1, 1, 1))
            ctx.fill()
        elif ex.eyes == "glare":
            # an eye under a lid that slopes down toward the nose
            inner = -side
            lid = [(x - 16, y - 6 + (6 if inner < 0 else -2)), (x + 16, y - 6 + (6 if inner > 0 else -2))]
            ctx.save()
            polyline(ctx, [lid[0], lid[1], (x + 20, y + 20), (x - 20, y + 20)], close=True)
            ctx.clip()
            ellipse(ctx, x, y, 13, 10)
            fill_stroke(ctx, (1, 1, 1), FINE)
            ellipse(ctx, x + inner * 2, y + 2, 4, 4)
            rgb(ctx, INK)
            ctx.fill()
            ctx.restore()
            ctx.move_to(*lid[0])
            ctx.line_to(*lid[1])
            rgb(ctx, INK)
            ctx.set_line_width(LINE)
            ctx.stroke()
        else:  # squeeze: > <
            d = 1 if side < 0 else -1
            polyline(ctx, [(x - d * 10, y - 9), (x + d * 8, y), (x - d * 10, y + 9)])
            rgb(ctx, INK)
            ctx.set_line_width(LINE)
            ctx.set_line_join(cairo.LINE_JOIN_ROUND)
            ctx.stroke()


def draw_brows(ctx, head, look, ex):
    color = look.brow_color or look.hair_color
    if sum(color) > 2.6:
        outline = INK
    else:
        outline = None
    for side, (x, y) in zip((-1, 1), eye_pos(head)):
        inner_x = x - side * 16
        outer_x = x + side * 16
        by = y - head.h * 0.12
        if ex.angry:
            tilt = 12 + (4 if ex.index >= 3 else 0)
            inner = (inner_x + side * 2, by + tilt * 0.5)
            outer = (outer_x, by - tilt * 0.5)
        else:
            inner = (inner_x, by + 1)
            outer = (outer_x, by + 1)
        mid = ((inner[0] + outer[0]) / 2, min(inner[1], outer[1]) - (6 if not ex.angry else 1))
        style = look.brows
        if style in ("thin", "thick"):
            smooth(ctx, [inner, mid, outer])
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            rgb(ctx, color)
            ctx.set_line_width(4.5 if style == "thin" else 8.5)
            ctx.stroke()
            ctx.set_line_cap(cairo.LINE_CAP_BUTT)
        else:
            thick = 12 if style == "bushy" else 22
            reach = 0 if style == "bushy" else 18
            o2 = (outer[0] + side * reach, outer[1] - (reach * 0.5 if not ex.angry else reach * 0.8))
            top = []
            bottom = []
            n = 6
            for i in range(n + 1):
                t = i / n
                px = inner[0] + (o2[0] - inner[0]) * t
                py = inner[1] + (o2[1] - inner[1]) * t - math.sin(t * math.pi) * (6 if not ex.angry else 2)
                top.append((px, py - thick * (0.6 + 0.4 * math.sin(t * math.pi)) - (3 if i % 2 else 0)))
                bottom.append((px, py + thick * 0.25))
            smooth(ctx, top + list(reversed(bottom)), close=True)
            fill_stroke(ctx, color, FINE, outline or darker(color, 0.6))


def draw_nose(ctx, head, look, skin):
    x, y = head.at(0, 0.09)
    n = look.nose
    if n == "button":
        ellipse(ctx, x, y, 7, 6)
    elif n == "big":
        ellipse(ctx, x, y + 2, 16, 13)
    elif n == "long":
        ellipse(ctx, x, y - 2, 9, 17)
    else:
        ellipse(ctx, x, y, 11, 10)
    fill_stroke(ctx, darker(skin, 0.9), FINE)
    ellipse(ctx, x - 3, y - 3, 3, 2.5)
    rgb(ctx, (1, 1, 1), 0.6)
    ctx.fill()


def draw_mouth(ctx, head, look, ex):
    x, y = head.at(0, 0.27)
    if look.moustache == "walrus":
        y += 6
    m = ex.mouth or look.mouth
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    lips = look.lipstick
    if m == "smile":
        ctx.arc(x, y - 10, 18, 0.2 * math.pi, 0.8 * math.pi)
        rgb(ctx, INK)
        ctx.set_line_width(LINE - 0.5)
        ctx.stroke()
    elif m == "flat":
        ctx.move_to(x - 14, y)
        ctx.curve_to(x - 5, y + 4, x + 5, y + 4, x + 14, y)
        rgb(ctx, INK)
        ctx.set_line_width(LINE - 0.5)
        ctx.stroke()
    elif m == "smirk":
        ctx.move_to(x - 14, y + 2)
        ctx.curve_to(x - 2, y + 6, x + 10, y + 2, x + 17, y - 6)
        rgb(ctx, INK)
        ctx.set_line_width(LINE - 0.5)
        ctx.stroke()
    elif m == "grin":
        ctx.move_to(x - 22, y - 6)
        ctx.curve_to(x - 14, y + 18, x + 14, y + 18, x + 22, y - 6)
        ctx.close_path()
        fill_stroke(ctx, (1, 1, 1), FINE)
        ctx.move_to(x - 20, y - 1)
        ctx.line_to(x + 20, y - 1)
        rgb(ctx, INK)
        ctx.set_line_width(2)
        ctx.stroke()
    elif m == "lips":
        ctx.move_to(x - 16, y)
        ctx.curve_to(x - 8, y - 8, x - 2, y - 4, x, y - 3)
        ctx.curve_to(x + 2, y - 4, x + 8, y - 8, x + 16, y)
        ctx.curve_to(x + 8, y + 10, x - 8, y + 10, x - 16, y)
        fill_stroke(ctx, lips or (0.8, 0.3, 0.3), FINE)
    elif m in ("teeth", "teeth_open"):
        hgt = 14 if m == "teeth" else 20
        ctx.move_to(x - 24, y - 2)
        ctx.curve_to(x - 12, y - 10, x + 12, y - 10, x + 24, y - 2)
        ctx.line_to(x + 22, y + hgt - 4)
        ctx.curve_to(x + 10, y + hgt - 8, x - 10, y + hgt - 8, x - 22, y + hgt - 4)
        ctx.close_path()
        fill_stroke(ctx, (1, 1, 1), FINE)
        ctx.move_to(x - 22, y + hgt / 2 - 4)
        ctx.curve_to(x - 8, y + hgt / 2 - 9, x + 8, y + hgt / 2 - 9, x + 22, y + hgt / 2 - 4)
        for k in (-12, -4, 4, 12):
            ctx.move_to(x + k, y - 7)
            ctx.line_to(x + k, y + hgt - 7)
        rgb(ctx, INK)
        ctx.set_line_width(2)
        ctx.stroke()
    elif m in ("shout", "roar"):
        big = 1.0 if m == "shout" else 1.3
        rx, ry = 18 * big, 15 * big
        ctx.move_to(x - rx, y - ry * 0.3)
        ctx.curve_to(x - rx * 0.6, y - ry * 0.9, x + rx * 0.6, y - ry * 0.9, x + rx, y - ry * 0.3)
        ctx.curve_to(x + rx * 0.8, y + ry * 1.3, x - rx * 0.8, y + ry * 1.3, x - rx, y - ry * 0.3)
        ctx.close_path()
        fill_stroke(ctx, (0.42, 0.08, 0.10), FINE)
        ctx.save()
        ctx.move_to(x - rx, y - ry * 0.3)
        ctx.curve_to(x - rx * 0.6, y - ry * 0.9, x + rx * 0.6, y - ry * 0.9, x + rx, y - ry * 0.3)
        ctx.curve_to(x + rx * 0.8, y + ry * 1.3, x - rx * 0.8, y + ry * 1.3, x - rx, y - ry * 0.3)
        ctx.clip()
        ellipse(ctx, x, y + ry * 0.95, rx * 0.6, ry * 0.45)
        rgb(ctx, (0.95, 0.45, 0.45))
        ctx.fill()
        ctx.rectangle(x - rx, y - ry, rx * 2, ry * 0.55)
        rgb(ctx, (1, 1, 1))
        ctx.fill()
        ctx.restore()
        if lips:
            ctx.move_to(x - rx, y - ry * 0.3)
            ctx.curve_to(x - rx * 0.6, y - ry * 0.9, x + rx * 0.6, y - ry * 0.9, x + rx, y - ry * 0.3)
            ctx.curve_to(x + rx * 0.8, y + ry * 1.3, x - rx * 0.8, y + ry * 1.3, x - rx, y - ry * 0.3)
            rgb(ctx, lips)
            ctx.set_line_width(4)
            ctx.stroke()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)


def draw_moustache(ctx, head, look, ex):
    m = look.moustache
    if not m:
        return
    c = look.brow_color or look.hair_color
    x, y = head.at(0, 0.18)
    bristle = ex.angry and ex.index >= 2
    lift = -3 if bristle else 0
    if m == "thin":
        for sx in (-1, 1):
            ctx.move_to(x + sx * 3, y + 2)
            ctx.curve_to(x + sx * 10, y - 2, x + sx * 18, y + lift, x + sx * 24, y + 4 + lift)
        rgb(ctx, c)
        ctx.set_line_width(4)
        ctx.stroke()
    elif m == "walrus":
        pts = [(x - 38, y + 16 + lift), (x - 30, y - 2), (x - 12, y - 8), (x, y - 4), (x + 12, y - 8),
               (x + 30, y - 2), (x + 38, y + 16 + lift), (x + 22, y + 10), (x + 10, y + 16), (x, y + 10),
               (x - 10, y + 16), (x - 22, y + 10)]
        smooth(ctx, pts, close=True)
        fill_stroke(ctx, c)
    elif m == "handlebar":
        pts = [(x, y - 4), (x + 16, y - 6), (x + 34, y + 2), (x + 44, y - 12 + lift), (x + 38, y - 22 + lift),
               (x + 46, y - 18 + lift), (x + 48, y - 4), (x + 34, y + 12), (x + 14, y + 8), (x, y + 4),
               (x - 14, y + 8), (x - 34, y + 12), (x - 48, y - 4), (x - 46, y - 18 + lift),
               (x - 38, y - 22 + lift), (x - 44, y - 12 + lift), (x - 34, y + 2), (x - 16, y - 6)]
        smooth(ctx, pts, close=True)
        fill_stroke(ctx, c, FINE)
    elif m == "chevron":
        pts = [(x - 28, y + 10 + lift), (x - 20, y - 4), (x, y - 6), (x + 20, y - 4), (x + 28, y + 10 + lift),
               (x + 10, y + 6), (x, y + 8), (x - 10, y + 6)]
        smooth(ctx, pts, close=True)
        fill_stroke(ctx, c, FINE)


def draw_beard(ctx, head, look, ex, skin):
    b = look.beard
    if not b:
        return
    c = look.hair_color
    if b == "stubble":
        ctx.save()
        head.path(ctx)
        ctx.clip()
        ctx.move_to(*head.at(-0.6, 0.12))
        ctx.curve_to(*head.at(-0.3, 0.2), *head.at(0.3, 0.2), *head.at(0.6, 0.12))
        ctx.line_to(*head.at(0.6, 0.7))
        ctx.line_to(*head.at(-0.6, 0.7))
        ctx.close_path()
        rgb(ctx, mix(skin, c, 0.3), 0.55)
        ctx.fill()
        rnd = random.Random(11)
        for _ in range(60):
            px, py = head.at(rnd.uniform(-0.45, 0.45), rnd.uniform(0.2, 0.48))
            ellipse(ctx, px, py, 1.2, 1.2)
        rgb(ctx, c, 0.6)
        ctx.fill()
        ctx.restore()
    elif b == "full":
        pts = [head.at(-0.52, -0.02), head.at(-0.50, 0.22), head.at(-0.40, 0.52), head.at(-0.16, 0.70),
               head.at(0.0, 0.74), head.at(0.16, 0.70), head.at(0.40, 0.52), head.at(0.50, 0.22),
               head.at(0.52, -0.02), head.at(0.36, 0.14), head.at(0.0, 0.12), head.at(-0.36, 0.14)]
        smooth(ctx, pts, close=True)
        fill_stroke(ctx, c)
        for k in (-0.25, 0.0, 0.25):
            ctx.move_to(*head.at(k, 0.44))
            ctx.curve_to(*head.at(k - 0.04, 0.52), *head.at(k + 0.04, 0.58), *head.at(k, 0.64))
        rgb(ctx, lighter(c, 0.3))
        ctx.set_line_width(2.5)
        ctx.stroke()
    elif b == "goatee":
        pts = [head.at(-0.12, 0.38), head.at(0.12, 0.38), head.at(0.10, 0.50), head.at(0.0, 0.58),
               head.at(-0.10, 0.50)]
        smooth(ctx, pts, close=True)
        fill_stroke(ctx, c, FINE)


def draw_glasses(ctx, head, look, ex):
    g = look.glasses
    if not g:
        return
    c = look.glasses_color
    (lx, ly), (rx, ry) = eye_pos(head)
    if g == "round":
        for x, y in ((lx, ly), (rx, ry)):
            ellipse(ctx, x, y, 21, 20)
            rgb(ctx, (0.8, 0.92, 1.0), 0.35)
            ctx.fill_preserve()
            rgb(ctx, c)
            ctx.set_line_width(4.5)
            ctx.stroke()
            ctx.move_to(x - 10, y - 8)
            ctx.line_to(x - 4, y - 13)
            rgb(ctx, (1, 1, 1), 0.9)
            ctx.set_line_width(3)
            ctx.stroke()
        ctx.move_to(lx + 21, ly - 2)
        ctx.curve_to(lx + 28, ly - 8, rx - 28, ry - 8, rx - 21, ry - 2)
    elif g == "square":
        for x, y in ((lx, ly), (rx, ry)):
            rounded_rect(ctx, x - 22, y - 14, 44, 28, 6)
            rgb(ctx, (0.8, 0.92, 1.0), 0.35)
            ctx.fill_preserve()
            rgb(ctx, c)
            ctx.set_line_width(4.5)
            ctx.stroke()
        ctx.move_to(lx + 22, ly - 4)
        ctx.line_to(rx - 22, ry - 4)
    elif g == "sun":
        for side, (x, y) in zip((-1, 1), ((lx, ly), (rx, ry))):
            ctx.move_to(x - 24, y - 12)
            ctx.line_to(x + 24, y - 12)
            ctx.curve_to(x + 24, y + 14, x + 6 * side, y + 18, x, y + 16)
            ctx.curve_to(x - 8 * side, y + 18, x - 24, y + 12, x - 24, y - 12)
            ctx.close_path()
            fill_stroke(ctx, (0.08, 0.08, 0.12), 3.5)
            ctx.move_to(x - 14, y - 6)
            ctx.line_to(x - 4, y + 4)
            rgb(ctx, (1, 1, 1), 0.55 if not ex.angry else 0.85)
            ctx.set_line_width(4)
            ctx.stroke()
        ctx.move_to(lx + 24, ly - 10)
        ctx.line_to(rx - 24, ry - 10)
    elif g == "cat":
        for side, (x, y) in zip((-1, 1), ((lx, ly), (rx, ry))):
            o = side
            ctx.move_to(x - 20 * o, y - 6)
            ctx.curve_to(x - 10 * o, y - 14, x + 10 * o, y - 14, x + 26 * o, y - 20)
            ctx.curve_to(x + 22 * o, y + 4, x + 12 * o, y + 14, x, y + 14)
            ctx.curve_to(x - 14 * o, y + 14, x - 22 * o, y + 6, x - 20 * o, y - 6)
            ctx.close_path()
            rgb(ctx, (0.8, 0.92, 1.0), 0.3)
            ctx.fill_preserve()
            rgb(ctx, c)
            ctx.set_line_width(5)
            ctx.stroke()
        ctx.move_to(lx + 20, ly - 6)
        ctx.line_to(rx - 20, ry - 6)
    rgb(ctx, c)
    ctx.set_line_width(4)
    ctx.stroke()


def draw_ears(ctx, head, look, skin):
    for sx in (-1, 1):
        x, y = head.cx + sx * head.w * SHAPES.get(look.face, SHAPES["oval"])[1] * 0.49, head.cy + head.h * 0.02
        ellipse(ctx, x, y, 13, 19)
        fill_stroke(ctx, skin, FINE)
        ctx.arc(x + sx * -1, y, 7, -0.4 * math.pi if sx > 0 else 0.6 * math.pi, 0.4 * math.pi if sx > 0 else 1.4 * math.pi)
        rgb(ctx, INK, 0.5)
        ctx.set_line_width(2)
        ctx.stroke()
        if look.earrings:
            ellipse(ctx, x, y + 24, 7, 7)
            fill_stroke(ctx, (1.0, 0.82, 0.25), 2.5)


def draw_cheeks(ctx, head, look, ex):
    if look.blush or ex.angry:
        for sx in (-1, 1):
            ellipse(ctx, head.cx + sx * head.w * 0.30, head.cy + head.h * 0.13, 15, 9)
            rgb(ctx, (1.0, 0.35, 0.35) if ex.angry else (1.0, 0.5, 0.55), 0.45)
            ctx.fill()


# ---------------------------------------------------------------- anger marks

def vein(ctx, x, y, s):
    """The four-armed anger mark of comics."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    for k in range(4):
        ctx.save()
        ctx.rotate(k * math.pi / 2)
        ctx.move_to(4, -14)
        ctx.curve_to(4, -6, 6, -4, 14, -4)
        ctx.restore()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    rgb(ctx, (1, 1, 1))
    ctx.set_line_width(10 / s + 3)
    ctx.stroke_preserve()
    rgb(ctx, RAGE)
    ctx.set_line_width(6)
    ctx.stroke()
    ctx.restore()
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)


def puff(ctx, x, y, s):
    for dx, dy, r in ((0, 0, 14), (-13, 6, 10), (13, 5, 11), (2, -11, 10)):
        ellipse(ctx, x + dx * s, y + dy * s, r * s, r * s)
    rgb(ctx, (1, 1, 1), 0.95)
    ctx.fill_preserve()
    rgb(ctx, (0.62, 0.62, 0.66))
    ctx.set_line_width(2.5)
    ctx.stroke()
    for dx, dy, r in ((0, 0, 14), (-13, 6, 10), (13, 5, 11), (2, -11, 10)):
        ellipse(ctx, x + dx * s, y + dy * s, r * s - 1.5, r * s - 1.5)
    rgb(ctx, (1, 1, 1))
    ctx.fill()


def draw_anger(ctx, head, ex):
    if not ex.angry:
        return
    if ex.vein:
        x, y = head.at(0.30, -0.30)
        vein(ctx, x, y, ex.vein)
    if ex.steam:
        beats = {
            1: [(-0.60, -0.36, 0.85), (0.60, -0.40, 0.75)],
            2: [(-0.62, -0.42, 1.0), (0.62, -0.36, 1.0), (-0.46, -0.56, 0.6)],
            3: [(-0.60, -0.38, 0.9), (0.62, -0.44, 0.9), (0.46, -0.58, 0.6)],
        }
        for fx, fy, s in beats[ex.steam]:
            x, y = head.at(fx, fy)
            # keep the puffs on the canvas whatever the head size, with room for the sway
            # (the angry beats turn and shift the figure by up to 15 pixels up there)
            x = min(max(x, 26 * s + 30), W - 26 * s - 30)
            y = max(y, 24 * s + 10)
            puff(ctx, x, y, s)
    if ex.lines:
        for side in (-1, 1):
            for k in range(3):
                x = head.cx + side * min(head.w * 0.58 + k * 9, W / 2 - 36)
                y = head.cy + head.h * (0.0 + k * 0.08)
                ctx.move_to(x, y - 10)
                ctx.line_to(x + side * 6, y + 10)
        rgb(ctx, INK)
        ctx.set_line_width(3.5)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
        ctx.set_line_cap(cairo.LINE_CAP_BUTT)


def star(ctx, x, y, r):
    ctx.move_to(x, y - r)
    for k in range(4):
        a = -math.pi / 2 + (k + 0.5) * math.pi / 2
        ctx.line_to(x + math.cos(a) * r * 0.38, y + math.sin(a) * r * 0.38)
        a2 = -math.pi / 2 + (k + 1) * math.pi / 2
        ctx.line_to(x + math.cos(a2) * r, y + math.sin(a2) * r)
    ctx.close_path()


def draw_sparkle(ctx, head, ex):
    spots = [(-0.66, -0.34, 14), (0.62, -0.52, 11), (0.70, 0.22, 9), (-0.6, 0.3, 8)]
    if ex.angry:
        spots = spots[ex.index % 2::2]
    for fx, fy, r in spots:
        x, y = head.at(fx, fy)
        x = min(max(x, r + 26), W - r - 26)  # room for the sway too
        star(ctx, x, y, r)
        fill_stroke(ctx, (1.0, 0.95, 0.55), 2.0, (0.85, 0.6, 0.1))


# ---------------------------------------------------------------- the figure

def paint(ctx, look, index):
    ex = Expr(index)
    skin = mix(look.skin, RAGE, ex.red)
    ctx.save()
    ctx.translate(W / 2, H)
    ctx.rotate(ex.rot)
    ctx.translate(-W / 2 + ex.dx, -H)
    # tall hair needs headroom on the canvas
    head = Head(look, cy=146 + (12 if look.hair in ("pompadour", "tight_perm", "bun") else 0))
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    draw_body(ctx, look, skin)
    hair_back(ctx, head, look)
    draw_ears(ctx, head, look, skin)
    head.path(ctx)
    fill_stroke(ctx, skin)
    if look.skin[2] < 0.4:  # gold: a metallic sheen across the face
        ctx.save()
        head.path(ctx)
        ctx.clip()
        g = cairo.LinearGradient(head.cx - head.w / 2, head.top, head.cx + head.w / 2, head.cy + head.h / 2)
        g.add_color_stop_rgba(0, 1, 1, 0.8, 0.55)
        g.add_color_stop_rgba(0.45, 1, 1, 1, 0.0)
        g.add_color_stop_rgba(1, 0.6, 0.35, 0.0, 0.35)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()
        head.path(ctx)
        rgb(ctx, INK)
        ctx.set_line_width(LINE)
        ctx.stroke()
    if ex.angry:
        # rage rises from the chin
        ctx.save()
        head.path(ctx)
        ctx.clip()
        g = cairo.LinearGradient(0, head.top, 0, head.cy + head.h / 2)
        g.add_color_stop_rgba(0, *RAGE, 0.0)
        g.add_color_stop_rgba(1, *darker(RAGE, 0.8), 0.25 + ex.red * 0.3)
        ctx.set_source(g)
        ctx.paint()
        ctx.restore()
        head.path(ctx)
        rgb(ctx, INK)
        ctx.set_line_width(LINE)
        ctx.stroke()
    draw_cheeks(ctx, head, look, ex)
    if look.beard == "stubble":
        draw_beard(ctx, head, look, ex, skin)
    hair_front(ctx, head, look)
    draw_hat(ctx, head, look)
    draw_eyes(ctx, head, look, ex, skin)
    draw_glasses(ctx, head, look, ex)
    draw_brows(ctx, head, look, ex)
    if look.beard and look.beard != "stubble":
        draw_beard(ctx, head, look, ex, skin)
    draw_nose(ctx, head, look, skin)
    draw_mouth(ctx, head, look, ex)
    draw_moustache(ctx, head, look, ex)
    if look.sparkle:
        draw_sparkle(ctx, head, ex)
    draw_anger(ctx, head, ex)
    ctx.restore()


def render(look, index):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, W, H)
    ctx = cairo.Context(surface)
    paint(ctx, look, index)
    return surface
