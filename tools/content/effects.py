"""Effect sprites: particles, beams, rings and bursts. Mostly white or light so particle colour can tint them."""

import math

import draw
import geom
from palette import COOKIES, COOKIE_COLOUR, WHITE, GOLD, darker
from sprite import Sprite
from svg import Svg


def soft_dot():
    svg = Svg(32, 32)
    fill = svg.radial([(0, WHITE), (0.5, WHITE, 0.7), (1, WHITE, 0)])
    svg.circle(16, 16, 16, fill)
    return svg


def spark():
    svg = Svg(48, 48)
    svg.circle(24, 24, 10, svg.radial([(0, WHITE, 0.9), (1, WHITE, 0)]))
    svg.poly(geom.star_polygon(24, 24, 23, 3.5, 4, -90), WHITE)
    svg.poly(geom.star_polygon(24, 24, 11, 2.5, 4, -45), WHITE, opacity=0.8)
    return svg


def star():
    svg = Svg(48, 48)
    pts = geom.rounded(geom.star_polygon(24, 25.5, 22, 10), 2.5, 3)
    draw.body(svg, pts, "#fff6c4", GOLD, 2.5)
    draw.highlight(svg, 20, 20, 4, 2, -30, 0.8)
    return svg


def crumb(name):
    colour = COOKIE_COLOUR[name]
    svg = Svg(32, 32)
    pts = geom.rounded([(6, 12), (14, 5), (25, 8), (27, 20), (18, 27), (7, 23)], 3, 3)
    draw.body(svg, pts, colour, darker(colour, 0.4), 2.5)
    draw.highlight(svg, 13, 11, 3.5, 2, -30, 0.6)
    return svg


def shard():
    svg = Svg(32, 32)
    pts = [(16, 2), (26, 14), (19, 30), (7, 18)]
    svg.poly(pts, "#e6f6ff", stroke="#8cc9ee", stroke_width=2, stroke_linejoin="round", opacity=0.95)
    svg.poly([(16, 2), (19, 30), (12, 14)], WHITE, opacity=0.7)
    return svg


def beam(name, horizontal):
    colour = COOKIE_COLOUR[name]
    w, h = (256, 48) if horizontal else (48, 256)
    svg = Svg(w, h)
    if horizontal:
        glow = svg.linear([(0, colour, 0), (0.5, colour, 0.85), (1, colour, 0)], 0, 0, 0, 1)
        core = svg.linear([(0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0)], 0, 0, 0, 1)
        svg.rect(0, 0, w, h, glow)
        svg.rect(0, 16, w, 16, core)
    else:
        glow = svg.linear([(0, colour, 0), (0.5, colour, 0.85), (1, colour, 0)], 0, 0, 1, 0)
        core = svg.linear([(0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0)], 0, 0, 1, 0)
        svg.rect(0, 0, w, h, glow)
        svg.rect(16, 0, 16, h, core)
    return svg


def big_stripe(horizontal):
    w, h = (512, 160) if horizontal else (160, 512)
    svg = Svg(w, h)
    a = (0, 0, 0, 1) if horizontal else (0, 0, 1, 0)
    svg.rect(0, 0, w, h, svg.linear([(0, GOLD, 0), (0.5, GOLD, 0.75), (1, GOLD, 0)], *a))
    core = svg.linear([(0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0)], *a)
    if horizontal:
        svg.rect(0, 50, w, 60, core)
    else:
        svg.rect(50, 0, 60, h, core)
    return svg


def bomb_ring():
    svg = Svg(256, 256)
    fill = svg.radial([(0, WHITE, 0), (0.72, WHITE, 0), (0.86, WHITE, 0.95), (0.94, "#fff2a8", 0.6),
                       (1, "#ffd36a", 0)])
    svg.circle(128, 128, 128, fill)
    return svg


def lightning():
    svg = Svg(128, 32)
    zig = [(0, 16), (22, 8), (40, 22), (62, 6), (82, 24), (102, 10), (128, 16)]
    svg.line(zig, "#9fd8ff", 9, opacity=0.6)
    svg.line(zig, WHITE, 3.5)
    return svg


def rainbow_burst():
    svg = Svg(256, 256)
    colours = [COOKIE_COLOUR[n] for n in ("red", "orange", "yellow", "green", "blue", "purple")]
    for i in range(12):
        a = -90 + 30 * i
        ray = [(128, 128)] + geom.arc_points(128, 128, 126, a - 7, a + 7, 3)
        svg.poly(ray, colours[i % 6], opacity=0.8)
    svg.circle(128, 128, 60, svg.radial([(0, WHITE), (0.6, WHITE, 0.8), (1, WHITE, 0)]))
    return svg


def moves_ring():
    svg = Svg(128, 128)
    draw.ring(svg, 64, 64, 56, 12, "#ffe07a")
    draw.ring(svg, 64, 64, 56, 5, WHITE)
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        svg.circle(64 + 56 * math.cos(a), 64 + 56 * math.sin(a), 3, "#fff8d0")
    return svg


def booster_glow():
    svg = Svg(192, 192)
    svg.circle(96, 96, 96, svg.radial([(0, "#fff7c8", 0.95), (0.45, "#ffd24a", 0.6), (1, "#ffb21a", 0)]))
    for i in range(8):
        a = -90 + 45 * i
        ray = [(96, 96)] + geom.arc_points(96, 96, 92, a - 4, a + 4, 2)
        svg.poly(ray, WHITE, opacity=0.35)
    return svg


def sprites():
    out = [
        Sprite("Effects/soft_dot", soft_dot(), "particle: soft round dot (tint it)"),
        Sprite("Effects/spark", spark(), "particle: four-pointed spark"),
        Sprite("Effects/star", star(), "particle: small star"),
        Sprite("Effects/shard", shard(), "particle: ice or glass shard"),
    ]
    for name, _, _ in COOKIES:
        out.append(Sprite(f"Effects/crumb_{name}", crumb(name), f"particle: {name} cookie crumb"))
    for name, _, _ in COOKIES:
        out.append(Sprite(f"Effects/beam_horizontal_{name}", beam(name, True),
                          f"row breaker beam, {name} (stretch along x)"))
        out.append(Sprite(f"Effects/beam_vertical_{name}", beam(name, False),
                          f"column breaker beam, {name} (stretch along y)"))
    out += [
        Sprite("Effects/big_stripe_horizontal", big_stripe(True), "big three-row stripe of a combined breaker"),
        Sprite("Effects/big_stripe_vertical", big_stripe(False), "big three-column stripe of a combined breaker"),
        Sprite("Effects/bomb_ring", bomb_ring(), "bomb breaker shock ring (scale it up)"),
        Sprite("Effects/lightning", lightning(), "one segment of the chain lightning line",
               pivot=(0, 0.5)),
        Sprite("Effects/rainbow_burst", rainbow_burst(), "rainbow cookie burst"),
        Sprite("Effects/moves_ring", moves_ring(), "ring flashing round the moves counter"),
        Sprite("Effects/booster_glow", booster_glow(), "glow behind an active booster"),
    ]
    return out
