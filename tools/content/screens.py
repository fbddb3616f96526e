"""Full-screen pictures: the splash screen and its emblem, the loading picture and the level map strip."""

import math

import geom
import pieces
from palette import COOKIE_NAMES, WHITE, darker, lighter
from rng import Rng
from sprite import Sprite
from svg import Svg


def sky(svg, w, h, top, bottom):
    svg.rect(0, 0, w, h, svg.linear([(0, top), (1, bottom)], 0, 0, 0, 1))


def cloud(svg, x, y, s, colour=WHITE):
    # Opaque on purpose: see-through circles would show where they overlap.
    for dx, dy, r in ((0, 0, 40), (46, -18, 52), (96, 0, 42), (48, 14, 44)):
        svg.circle(x + dx * s, y + dy * s, r * s, colour)


def emblem(svg, cx, cy, k):
    """The cookie-cluster emblem that stands for the game: six cookies round a rainbow ball."""
    svg.circle(cx, cy, 310 * k, svg.radial([(0, "#fff7c8", 0.95), (0.65, "#ffe3f3", 0.55), (1, "#ffe3f3", 0)]))
    size = 1.7
    for i, name in enumerate(COOKIE_NAMES):
        a = math.radians(-90 + 60 * i)
        x, y = cx + 180 * k * math.cos(a), cy + 180 * k * math.sin(a)
        svg.nest(pieces.plain(name), x - 48 * size * k, y - 48 * size * k, size * k)
    svg.nest(pieces.rainbow(), cx - 48 * 2.0 * k, cy - 48 * 2.0 * k, 2.0 * k)
    for x, y, r in ((-250, -200, 22), (240, -230, 26), (260, 190, 18), (-260, 210, 24)):
        svg.poly(geom.star_polygon(cx + x * k, cy + y * k, r * k, r * 0.4 * k, 4), WHITE, opacity=0.9)


def splash_bg():
    svg = Svg(1080, 1920)
    sky(svg, 1080, 1920, "#8fd3ff", "#ffd9f0")
    for x, y, s in ((80, 260, 1.4), (700, 420, 1.1), (300, 760, 0.9), (760, 1060, 1.3)):
        cloud(svg, x, y, s)
    hills(svg, 1080, 1920, 1500, "#8fd27a", "#6cbf5e")
    return svg


def splash_logo():
    svg = Svg(640, 640)
    emblem(svg, 320, 320, 1.0)
    return svg


def loading():
    svg = Svg(1080, 1920)
    sky(svg, 1080, 1920, "#a35ce2", "#ff8ac2")
    for x, y, s in ((60, 300, 1.2), (720, 520, 1.0), (180, 1500, 1.1)):
        cloud(svg, x, y, s, "#d9a8f0" if y < 1000 else "#ffb3da")
    emblem(svg, 540, 880, 1.3)
    for i in range(5):
        svg.circle(380 + 80 * i, 1500, 18, WHITE, opacity=0.4 + 0.12 * i)
    return svg


def hills(svg, w, h, base_y, near, far):
    # Far and near rows of rounded hills sitting on the bottom of the picture.
    for i in range(5):
        cx = i * 300 - 60
        svg.ellipse(cx, base_y + 40, 260, 180, far)
    for i in range(4):
        cx = i * 360 + 120
        svg.ellipse(cx, base_y + 200, 300, 200, near)
    svg.rect(0, base_y + 200, w, h - base_y - 200, near)


def map_tile(index):
    """One tile of the level map strip. Every tile's path enters at the bottom centre and leaves at the top
    centre, and the ground colour runs to both edges, so the tiles stack in any order without a seam."""
    w, h = 1080, 1920
    rng = Rng(1000 + index)
    themes = {
        1: ("#93d67c", "#78c465", "#5fae55"),
        2: ("#a6dc7a", "#86c860", "#e6b85a"),
        3: ("#8fd0a0", "#6fbf88", "#5aa0c8"),
        4: ("#b3dc86", "#93cc6a", "#ff9ac0"),
    }
    ground, hill, accent = themes[index]
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, ground)
    # Rolling hills, kept inside the tile so nothing is cut at the seams.
    for k in range(6):
        cx = rng.uniform(80, 1000)
        cy = 240 + k * 290 + rng.uniform(-40, 40)
        svg.ellipse(cx, cy, rng.uniform(180, 300), rng.uniform(90, 140), hill)
        svg.ellipse(cx - 40, cy - 30, 90, 30, lighter(hill, 0.25), opacity=0.6)
    # A pond or flower patch in the theme's colour.
    for k in range(3):
        svg.ellipse(rng.uniform(120, 960), 300 + k * 600 + rng.uniform(-60, 60), 110, 48, accent, opacity=0.8)
    # The path: a soft S from the bottom centre to the top centre.
    pts = []
    for i in range(49):
        t = i / 48
        y = h - t * h
        x = 540 + 300 * math.sin(2 * math.pi * t) * math.sin(math.pi * t) * (1 if index % 2 else -1)
        pts.append((x, y))
    svg.line(pts, "#c99a62", 120)
    svg.line(pts, "#f2d6a2", 96)
    for i in range(1, 48, 4):
        x, y = pts[i]
        svg.circle(x, y, 10, "#e4c08a")
    # Trees and bushes along the way.
    for k in range(14):
        x = rng.uniform(40, 1040)
        y = rng.uniform(120, 1800)
        t = 1 - y / h
        px = 540 + 300 * math.sin(2 * math.pi * t) * math.sin(math.pi * t) * (1 if index % 2 else -1)
        if abs(x - px) < 140:
            x = px + (180 if x >= px else -180)
        svg.rect(x - 8, y, 16, 40, "#8a5a34", rx=4)
        svg.circle(x, y - 10, 42, darker(hill, 0.22), stroke=darker(hill, 0.45), stroke_width=5)
        svg.circle(x - 14, y - 24, 12, lighter(hill, 0.3), opacity=0.7)
    return svg


def sprites():
    out = []
    for i in range(1, 5):
        out.append(Sprite(f"UI/map_bg_{i}", map_tile(i),
                          f"map background tile {i} of 4; the path enters bottom centre and leaves top centre"))
    out += [
        Sprite("UI/splash_bg", splash_bg(), "splash screen background"),
        Sprite("UI/splash_logo", splash_logo(), "splash emblem: a cookie cluster"),
        Sprite("UI/loading", loading(), "loading picture shown during scene changes"),
    ]
    return out
