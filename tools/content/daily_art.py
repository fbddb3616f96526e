"""Pictures of the daily screens: the lucky wheel's disc and pointer, its milestone boxes (shut, open and the
glow behind a box that can be opened) and the tick of a claimed reward."""

import draw
import geom
from palette import WHITE, INK, GOLD, GOLD_DARK, darker, lighter
from sprite import Sprite
from svg import Svg, path_d

SECTOR_COLOURS = ["#ef4b58", "#ffd02e", "#3f8ff0", "#3cc46c", "#ff9a2c", "#a35ce2", "#2ec4c4", "#f078c0"]


def wheel():
    """Eight sectors; sector i spans 45 i .. 45 (i + 1) degrees counter-clockwise from the top, as the wheel's
    cells are laid out."""
    svg = Svg(512, 512)
    c = 256
    svg.circle(c, c, 250, darker(GOLD, 0.3))
    svg.circle(c, c, 236, GOLD, stroke=GOLD_DARK, stroke_width=6)
    for i, colour in enumerate(SECTOR_COLOURS):
        # SVG angles run clockwise from the x axis: counter-clockwise from the top is -90 - a.
        a0, a1 = -90 - 45 * (i + 1), -90 - 45 * i
        svg.poly([(c, c)] + geom.arc_points(c, c, 220, a0, a1, 12), colour, stroke=WHITE, stroke_width=4,
                 stroke_linejoin="round")
    for k in range(16):
        x, y = geom.arc_points(c, c, 236, k * 22.5, k * 22.5, 1)[0]
        svg.circle(x, y, 8, WHITE if k % 2 else "#fff3a0")
    svg.circle(c, c, 36, WHITE, stroke=INK, stroke_width=6)
    return svg


def pointer():
    svg = Svg(96, 128)
    tip = geom.rounded([(14, 10), (82, 10), (48, 120)], 6, 3)
    draw.body(svg, tip, "#ef4b58", darker("#ef4b58", 0.45), 6)
    svg.circle(48, 34, 12, WHITE, stroke=darker("#ef4b58", 0.45), stroke_width=4)
    return svg


def box(opened):
    svg = Svg(128, 128)
    red, edge = "#ef4b58", darker("#ef4b58", 0.45)
    draw.body(svg, geom.rounded_rect(18, 56, 92, 60, 8), red, edge, 5)
    svg.rect(56, 56, 16, 60, GOLD)
    if opened:
        lid = geom.rotate_about(geom.rounded_rect(10, 30, 108, 22, 6), -24, 18, 52)
        draw.body(svg, lid, lighter(red, 0.1), edge, 5)
        svg.poly(geom.star_polygon(64, 40, 18, 8), GOLD, stroke=GOLD_DARK, stroke_width=3)
    else:
        draw.body(svg, geom.rounded_rect(10, 38, 108, 24, 6), lighter(red, 0.1), edge, 5)
        svg.rect(56, 38, 16, 24, GOLD)
        for dx in (-1, 1):
            bow = [(64, 38), (64 + dx * 26, 16), (64 + dx * 30, 34)]
            draw.body(svg, geom.rounded(bow, 4, 2), GOLD, GOLD_DARK, 4)
    draw.highlight(svg, 34, 76, 8, 14, 0, 0.35)
    return svg


def glow():
    svg = Svg(160, 160)
    stops = [(0, "#fff3a0", 0.95), (0.6, "#ffd02e", 0.45), (1, "#ffd02e", 0)]
    svg.circle(80, 80, 80, svg.radial(stops))
    return svg


def tick():
    svg = Svg(96, 96)
    svg.circle(48, 48, 42, "#48c766", stroke="#236b33", stroke_width=5)
    svg.path("M26 50 L42 66 L72 32", "none", stroke=WHITE, stroke_width=11, stroke_linecap="round",
             stroke_linejoin="round")
    return svg


def sprites():
    return [
        Sprite("UI/lucky_wheel", wheel(), "lucky wheel disc: eight sectors counter-clockwise from the top"),
        Sprite("UI/wheel_pointer", pointer(), "lucky wheel pointer, pointing down at the top sector"),
        Sprite("UI/lucky_box", box(False), "lucky wheel milestone box, shut"),
        Sprite("UI/lucky_box_open", box(True), "lucky wheel milestone box, opened"),
        Sprite("UI/lucky_glow", glow(), "glow behind a milestone box that can be opened"),
        Sprite("UI/tick", tick(), "claimed reward tick"),
    ]
