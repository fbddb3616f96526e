"""Board pieces, 96 x 96: cookies and their breakers, blockers, collectibles and the extra-moves piece.

Every cookie colour has its own outline too (round, square, triangle, hexagon, heart, star) so the
board reads without colour vision.
"""

import math

import draw
import geom
from palette import (COOKIES, COOKIE_COLOUR, COOKIE_NAMES, COOKIE_SHAPE, WHITE, INK, BROWN,
                     CHOCOLATE, CHOCOLATE_DARK, GOLD, GOLD_DARK, darker, lighter, mix)
from sprite import Sprite
from svg import Svg, path_d

S = 96
C = 48.0


def outline(shape, cx=C, cy=C, size=1.0):
    """The cookie outline of a colour's shape, centred on (cx, cy); size scales it."""
    if shape == "round":
        pts = geom.circle_points(C, C, 38)
    elif shape == "square":
        pts = geom.rounded_rect(12, 12, 72, 72, 15)
    elif shape == "triangle":
        pts = geom.rounded(geom.regular_polygon(C, 56, 47, 3), 11)
    elif shape == "hexagon":
        pts = geom.rounded(geom.regular_polygon(C, C, 42, 6), 8)
    elif shape == "heart":
        pts = geom.heart_points(C, 50, 2.5)
    elif shape == "star":
        pts = geom.rounded(geom.star_polygon(C, 52, 46, 22), 5, 4)
    else:
        raise ValueError(shape)
    pts = geom.scale_about(pts, size, size, C, C)
    return geom.translate(pts, cx - C, cy - C)


# Where the one highlight sits on each outline: centre, radii, tilt.
HIGHLIGHT = {
    "round": (34, 31, 11, 6.5, -38),
    "square": (30, 28, 11, 6, -32),
    "triangle": (39, 46, 7, 4, -58),
    "hexagon": (32, 30, 10, 5.5, -32),
    "heart": (30, 30, 9, 5, -40),
    "star": (40, 41, 7, 3.6, -34),
}


def cookie(svg, name, size=1.0, dx=0.0, dy=0.0, shade=0.0, squash=None):
    """Draws the plain cookie of a colour; returns its outline for decorations on top."""
    shape = COOKIE_SHAPE[name]
    colour = COOKIE_COLOUR[name]
    if shade:
        colour = darker(colour, shade)
    pts = outline(shape, C + dx, C + dy, size)
    if squash:
        sx, sy = squash
        pts = geom.scale_about(pts, sx, sy, C, geom.bounds(pts)[3])
    draw.body(svg, pts, colour, darker(colour, 0.4), 4)
    # A softer inner rim gives the flat shape a little body without a gradient.
    svg.path(path_d(geom.shrink(pts, 0.78)), lighter(colour, 0.18), opacity=0.55)
    hx, hy, rx, ry, ang = HIGHLIGHT[shape]
    hx, hy = C + (hx - C) * size + dx, C + (hy - C) * size + dy
    if squash:
        sx, sy = squash
        bottom = geom.bounds(pts)[3]
        hx, hy = C + (hx - C) * sx, bottom + (hy - bottom) * sy
        rx, ry = rx * sx, ry * sy
    draw.highlight(svg, hx, hy, rx * size, ry * size, ang)
    return pts


def stripes(svg, pts, angle, centres, half):
    inner = geom.shrink(pts, 0.84)
    for c in centres:
        band = geom.clip_band(inner, angle, c, half)
        if len(band) >= 3:
            svg.path(path_d(band), WHITE, opacity=0.92)


def plain(name):
    svg = Svg(S, S)
    cookie(svg, name)
    return svg


def column_breaker(name):
    svg = Svg(S, S)
    pts = cookie(svg, name)
    stripes(svg, pts, 0, (-17, 0, 17), 4.2)
    return svg


def row_breaker(name):
    svg = Svg(S, S)
    pts = cookie(svg, name)
    stripes(svg, pts, 90, (-17, 0, 17), 4.2)
    return svg


def x_breaker(name):
    svg = Svg(S, S)
    pts = cookie(svg, name)
    stripes(svg, pts, 45, (0,), 6.5)
    stripes(svg, pts, -45, (0,), 6.5)
    svg.circle(C, C, 6, COOKIE_COLOUR[name], stroke=WHITE, stroke_width=2.5)
    return svg


def bomb_breaker(name):
    colour = COOKIE_COLOUR[name]
    svg = Svg(S, S)
    # The wrapper: a pale glossy disc with a ring round the smaller cookie.
    svg.circle(C, C, 44, lighter(colour, 0.55), opacity=0.6)
    cookie(svg, name, size=0.8)
    draw.ring(svg, C, C, 42, 8, darker(colour, 0.35))
    draw.ring(svg, C, C, 42, 4, lighter(colour, 0.7))
    for a in (45, 135, 225, 315):
        x = C + 42 * math.cos(math.radians(a))
        y = C + 42 * math.sin(math.radians(a))
        svg.circle(x, y, 4.5, WHITE, stroke=darker(colour, 0.35), stroke_width=2)
    return svg


def pressed(name):
    svg = Svg(S, S)
    cookie(svg, name, shade=0.18, squash=(1.06, 0.9))
    return svg


def rainbow():
    svg = Svg(S, S)
    r = 38
    svg.circle(C, C, r, INK, stroke=INK, stroke_width=8)
    colours = [COOKIE_COLOUR[n] for n in ("red", "orange", "yellow", "green", "blue", "purple")]
    for i, colour in enumerate(colours):
        a0 = -90 + 60 * i
        wedge = [(C, C)] + geom.arc_points(C, C, r, a0, a0 + 60, 10)
        svg.poly(wedge, colour)
    svg.circle(C, C, 13, WHITE, stroke=INK, stroke_width=3)
    svg.circle(C, C, 6, GOLD)
    # Sprinkles mark the ball apart from any cookie even in grey.
    for i in range(6):
        a = math.radians(-60 + 60 * i)
        x, y = C + 26 * math.cos(a), C + 26 * math.sin(a)
        svg.circle(x, y, 2.6, WHITE, opacity=0.9)
    draw.highlight(svg, 33, 29, 10, 5.5, -38)
    return svg


def marshmallow():
    svg = Svg(S, S)
    side = "#f7d4e4"
    top = "#fff3f9"
    edge = "#c98aa8"
    draw.body(svg, geom.rounded_rect(16, 26, 64, 54, 18), side, edge, 4)
    draw.body(svg, geom.ellipse_points(C, 34, 30, 12, 0, 40), top, edge, 3)
    svg.path(path_d(geom.ellipse_points(C, 65, 22, 5, 0, 24)), "#eeb7d0", opacity=0.7)
    draw.highlight(svg, 36, 32, 10, 3.5, -8, 0.8)
    return svg


def badge(svg, name, cx, cy, size):
    """The colour's own shape, small, so tinted blockers stay readable without colour."""
    pts = outline(COOKIE_SHAPE[name], cx, cy, size)
    draw.body(svg, pts, COOKIE_COLOUR[name], WHITE, 3)


def gingerbread(index):
    name = COOKIE_NAMES[index - 1]
    colour = COOKIE_COLOUR[name]
    tint = mix(BROWN, colour, 0.28)
    svg = Svg(S, S)
    parts = [
        geom.circle_points(C, 22, 15, 40),
        geom.rounded_rect(31, 31, 34, 38, 11),
        draw.capsule(38, 41, 17, 52, 7.5),
        draw.capsule(58, 41, 79, 52, 7.5),
        draw.capsule(41, 62, 31, 84, 8),
        draw.capsule(55, 62, 65, 84, 8),
    ]
    draw.outlined_parts(svg, parts, tint, darker(tint, 0.45), 7)
    icing = WHITE
    for x1, y1, x2, y2 in ((15, 47, 21, 57), (81, 47, 75, 57), (25, 81, 37, 85), (71, 81, 59, 85)):
        draw.stroke_path(svg, f"M{x1} {y1} L{x2} {y2}", icing, 3)
    svg.circle(42, 20, 2.6, INK)
    svg.circle(54, 20, 2.6, INK)
    draw.stroke_path(svg, "M41 27 Q48 32 55 27", icing, 2.6)
    badge(svg, name, C, 50, 0.26)
    draw.highlight(svg, 41, 15, 5.5, 3, -30, 0.5)
    return svg


def chocolate(layers):
    svg = Svg(S, S)
    face_h = 48
    step = 5.5
    total = face_h + (layers - 1) * step
    top = (S - total) / 2
    for k in range(layers - 1, -1, -1):
        y = top + k * step
        tone = CHOCOLATE if k % 2 == 0 else mix(CHOCOLATE, CHOCOLATE_DARK, 0.35)
        draw.body(svg, geom.rounded_rect(12, y, 72, face_h, 9), tone, CHOCOLATE_DARK, 3.5)
    # The top slab: a grid of squares with a lighter bevel.
    for row in range(2):
        for col in range(3):
            x = 17 + col * 21.5
            yy = top + 5 + row * 20
            svg.path(path_d(geom.rounded_rect(x, yy, 19, 17, 3.5)), mix(CHOCOLATE, WHITE, 0.12))
            svg.path(path_d(geom.rounded_rect(x + 2.5, yy + 2.5, 14, 12, 2.5)), mix(CHOCOLATE, CHOCOLATE_DARK, 0.2))
    draw.highlight(svg, 26, top + 8, 8, 2.6, -10, 0.45)
    return svg


def rock_candy(index):
    name = COOKIE_NAMES[index - 1]
    colour = COOKIE_COLOUR[name]
    svg = Svg(S, S)
    rock = "#9c98a8"
    draw.body(svg, geom.rounded([(14, 80), (22, 66), (44, 62), (70, 64), (84, 78), (78, 88), (20, 88)], 6),
              rock, darker(rock, 0.4), 3.5)
    crystals = [
        [(22, 72), (18, 46), (28, 30), (38, 44), (38, 70)],
        [(58, 70), (60, 40), (70, 26), (80, 40), (76, 72)],
        [(36, 72), (36, 30), (48, 10), (60, 30), (60, 72)],
    ]
    for poly in crystals:
        draw.body(svg, geom.rounded(poly, 3, 3), colour, darker(colour, 0.42), 3.5)
        # A lighter facet down one side of each crystal.
        xs = [p[0] for p in poly]
        mid = (min(xs) + max(xs)) / 2
        facet = [p for p in poly if p[0] <= mid + 0.1]
        facet = [(mid, poly[2][1] + 4)] + [(x + 2, y) for x, y in facet if y > poly[2][1]] + [(mid, poly[0][1] - 2)]
        svg.poly(facet, lighter(colour, 0.4), opacity=0.7)
    badge(svg, name, C, 80, 0.2)
    draw.highlight(svg, 45, 24, 3, 7, 18, 0.7)
    return svg


def pest():
    svg = Svg(S, S)
    shell = "#5e3f96"
    for side in (-1, 1):
        for k, y in enumerate((46, 58, 70)):
            x0 = C + side * 18
            x1 = C + side * (34 + (k == 1) * 4)
            draw.stroke_path(svg, f"M{x0} {y} L{x1} {y + 6 * (k - 1)}", INK, 4)
    draw.stroke_path(svg, "M42 22 Q36 10 28 10", INK, 3)
    draw.stroke_path(svg, "M54 22 Q60 10 68 10", INK, 3)
    svg.circle(28, 10, 3.5, "#ff7aa8")
    svg.circle(68, 10, 3.5, "#ff7aa8")
    draw.body(svg, geom.ellipse_points(C, 60, 24, 27, 0, 48), shell, INK, 4)
    svg.path("M48 36 L48 86", "none", stroke=INK, stroke_width=2.5)
    for x, y, r in ((38, 55, 5), (59, 53, 4), (40, 72, 4), (58, 70, 5.5)):
        svg.circle(x, y, r, "#9f7fd6")
    draw.body(svg, geom.circle_points(C, 32, 14, 36), "#7a5bb3", INK, 4)
    svg.circle(42, 30, 5, WHITE)
    svg.circle(54, 30, 5, WHITE)
    svg.circle(43, 31, 2.4, INK)
    svg.circle(55, 31, 2.4, INK)
    draw.highlight(svg, 38, 46, 6, 3, -30, 0.5)
    return svg


def blob(cx, cy, r, wobble, lobes, phase, steps=60):
    return [(cx + (r + wobble * math.sin(lobes * t + phase)) * math.cos(t),
             cy + (r + wobble * math.sin(lobes * t + phase)) * math.sin(t))
            for t in (2 * math.pi * i / steps for i in range(steps))]


def pollution():
    svg = Svg(S, S)
    goo = "#7f8f58"
    draw.body(svg, blob(C, 52, 34, 5, 5, 0.7), goo, "#4b5530", 4)
    svg.path(path_d(blob(C, 50, 22, 3, 4, 1.9)), "#96a66c", opacity=0.8)
    for x, y, r in ((36, 46, 6), (60, 58, 4.5), (52, 38, 3.5), (42, 66, 3)):
        svg.circle(x, y, r, "#c7d39a", stroke="#4b5530", stroke_width=1.5)
    svg.circle(30, 18, 5, "#96a66c", stroke="#4b5530", stroke_width=2)
    svg.circle(66, 14, 3.5, "#96a66c", stroke="#4b5530", stroke_width=2)
    draw.highlight(svg, 36, 34, 8, 4, -30, 0.5)
    return svg


def magicbox(stage):
    svg = Svg(S, S)
    box = "#2fb3a6"
    lid = "#238a80"
    band = GOLD
    lift = {1: 0, 2: 9, 3: 20}[stage]
    tilt = {1: 0, 2: -8, 3: -22}[stage]
    if stage >= 2:
        # Light spills out of the opening.
        glow = [(26, 42), (70, 42), (86 if stage == 3 else 74, 8 if stage == 3 else 24),
                (10 if stage == 3 else 22, 8 if stage == 3 else 24)]
        svg.poly(glow, "#fff3a8", opacity=0.55 if stage == 3 else 0.4)
    draw.body(svg, geom.rounded_rect(20, 44, 56, 42, 6), box, darker(box, 0.45), 4)
    svg.rect(43, 44, 10, 42, band)
    lid_pts = geom.rotate_about(geom.rounded_rect(15, 32 - lift, 66, 15, 5), tilt, 20, 46 - lift)
    draw.body(svg, lid_pts, lid, darker(lid, 0.45), 4)
    lid_band = geom.rotate_about([(43, 32 - lift), (53, 32 - lift), (53, 47 - lift), (43, 47 - lift)], tilt, 20, 46 - lift)
    svg.poly(lid_band, band)
    star = geom.star_polygon(C, 66, 10, 4.5)
    svg.poly(star, "#fff7c8", stroke=GOLD_DARK, stroke_width=1.5)
    if stage == 3:
        for x, y, r in ((26, 14, 4), (70, 10, 5), (48, 4, 3.5), (84, 26, 3)):
            svg.poly(geom.star_polygon(x, y, r, r * 0.4, 4), WHITE)
    draw.highlight(svg, 30, 54, 6, 3.5, -20, 0.5)
    return svg


def add_5moves():
    svg = Svg(S, S)
    base = "#27b6c8"
    draw.body(svg, geom.circle_points(C, C, 38), base, darker(base, 0.45), 4)
    svg.path(path_d(geom.shrink(geom.circle_points(C, C, 38), 0.8)), lighter(base, 0.2), opacity=0.6)
    edge = darker(base, 0.5)
    plus = "M18 49 L38 49 M28 39 L28 59"
    five = "M68 27 L51 27 L49 45 C55 40 70 41 70 55 C70 69 55 73 47 65"
    for d in (plus, five):
        draw.stroke_path(svg, d, edge, 13)
    for d in (plus, five):
        draw.stroke_path(svg, d, WHITE, 7.5)
    draw.highlight(svg, 32, 24, 9, 4.5, -30, 0.5)
    return svg


def sprites():
    out = []
    for name, _, shape in COOKIES:
        out.append(Sprite(f"Pieces/{name}", plain(name), f"plain {name} cookie ({shape})"))
        out.append(Sprite(f"Pieces/{name}_column_breaker", column_breaker(name),
                          f"{name} column breaker: vertical stripes"))
        out.append(Sprite(f"Pieces/{name}_row_breaker", row_breaker(name),
                          f"{name} row breaker: horizontal stripes"))
        out.append(Sprite(f"Pieces/{name}_bomb_breaker", bomb_breaker(name),
                          f"{name} bomb breaker: wrapped, with a ring"))
        out.append(Sprite(f"Pieces/{name}_x_breaker", x_breaker(name), f"{name} X breaker: diagonal cross"))
        out.append(Sprite(f"Pieces/{name}_press", pressed(name), f"pressed look of the plain {name} cookie"))
    out.append(Sprite("Pieces/rainbow", rainbow(), "rainbow cookie: multi-colour ball"))
    out.append(Sprite("Pieces/marshmallow", marshmallow(), "marshmallow blocker"))
    for i in range(1, 7):
        out.append(Sprite(f"Pieces/gingerbread_{i}", gingerbread(i),
                          f"gingerbread figure tinted {COOKIE_NAMES[i - 1]}"))
    for i in range(1, 7):
        out.append(Sprite(f"Pieces/chocolate_{i}", chocolate(i), f"chocolate bar with {i} layer(s) left"))
    for i in range(1, 7):
        out.append(Sprite(f"Pieces/rock_candy_{i}", rock_candy(i), f"rock candy of colour {COOKIE_NAMES[i - 1]}"))
    import collectibles
    for i, (label, fn) in enumerate(collectibles.ALL, start=1):
        svg = Svg(S, S)
        fn(svg)
        out.append(Sprite(f"Pieces/collectible_{i}", svg, f"collectible {i}: {label}"))
    out.append(Sprite("Pieces/pest", pest(), "pest: a little beetle that eats cookies"))
    out.append(Sprite("Pieces/pollution", pollution(), "pollution: spreading goo"))
    for i in range(1, 4):
        out.append(Sprite(f"Pieces/magicbox_{i}", magicbox(i), f"magic box, stage {i} of 3 (1 closed, 3 open)"))
    out.append(Sprite("Pieces/add_5moves", add_5moves(), "piece granting five more moves (+5)"))
    return out
