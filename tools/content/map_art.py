"""The level map's own pictures: the cloud over locked levels, the level chest, the airdrop crate, the map
tip flag and the icons of the map's side buttons that the common icon set does not hold."""

import draw
import geom
from palette import WHITE, INK, GOLD, GOLD_DARK, darker
from sprite import Sprite
from svg import Svg, path_d


def cloud():
    """A wide soft cloud; the lock texts are written over its middle."""
    svg = Svg(720, 480)
    puffs = [(120, 300, 110), (250, 220, 150), (420, 200, 170), (580, 270, 130), (360, 330, 150), (200, 350, 110),
             (540, 360, 100)]
    for cx, cy, r in puffs:
        svg.circle(cx, cy, r + 8, "#9fb4d6")
    for cx, cy, r in puffs:
        svg.circle(cx, cy, r, "#f4f8ff")
    for cx, cy, r in puffs[:4]:
        draw.highlight(svg, cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.18, -15, 0.8)
    return svg


def chest():
    svg = Svg(128, 128)
    wood, edge = "#c27a3a", "#5e3416"
    draw.body(svg, geom.rounded_rect(14, 58, 100, 56, 8), wood, edge, 5)
    draw.body(svg, geom.rounded_rect(10, 30, 108, 34, 14), "#d08a48", edge, 5)
    for x in (34, 94):
        svg.rect(x - 5, 30, 10, 84, GOLD, stroke=GOLD_DARK, stroke_width=2)
    draw.body(svg, geom.rounded_rect(52, 52, 24, 26, 5), GOLD, GOLD_DARK, 3)
    svg.circle(64, 63, 4, INK)
    draw.highlight(svg, 30, 40, 12, 4, 0, 0.5)
    return svg


def airdrop():
    """A crate under a striped parachute."""
    svg = Svg(128, 128)
    canopy = [(8, 52)] + geom.arc_points(64, 52, 56, 180, 360, 24) + [(120, 52)]
    draw.body(svg, geom.rounded(canopy, 3, 2), "#ef4b58", "#8a2030", 4)
    for k, x in enumerate((30, 64, 98)):
        svg.poly([(x - 10, 52), (64, 0 if k == 1 else 8), (x + 10, 52)], WHITE, opacity=0.7)
    for x in (12, 116):
        svg.line([(x, 54), (44 if x < 64 else 84, 84)], "#5e3416", 3)
    draw.body(svg, geom.rounded_rect(40, 80, 48, 42, 5), "#c98a4a", "#5e3416", 4)
    svg.path("M44 84 L84 118 M84 84 L44 118", "none", stroke="#5e3416", stroke_width=4)
    return svg


def tip_flag():
    svg = Svg(96, 96)
    svg.rect(20, 10, 8, 80, "#6a4020", rx=3)
    draw.body(svg, geom.rounded([(28, 12), (84, 24), (28, 50)], 4, 2), "#ffd02e", GOLD_DARK, 4)
    svg.circle(24, 88, 10, "#48c766", stroke="#236b33", stroke_width=3)
    return svg


def icon(kind):
    svg = Svg(96, 96)
    if kind == "feedback":
        draw.body(svg, geom.rounded_rect(8, 14, 80, 56, 16), WHITE, "#4a5270", 4)
        svg.poly([(26, 66), (22, 88), (46, 68)], WHITE, stroke="#4a5270", stroke_width=4, stroke_linejoin="round")
        for x in (30, 48, 66):
            svg.circle(x, 42, 6, "#4f9cf0")
    elif kind == "gift":
        draw.body(svg, geom.rounded_rect(14, 40, 68, 46, 6), "#a35ce2", "#4a2470", 4)
        draw.body(svg, geom.rounded_rect(8, 28, 80, 18, 5), "#b97ef0", "#4a2470", 4)
        svg.rect(42, 28, 12, 58, GOLD, stroke=GOLD_DARK, stroke_width=2)
        for d in ("M48 28 C30 6 14 20 40 28", "M48 28 C66 6 82 20 56 28"):
            svg.path(d, GOLD, stroke=GOLD_DARK, stroke_width=3)
    elif kind == "gm":
        svg.path(path_d(geom.rounded_rect(40, 30, 16, 60, 6)), "#8a94aa", stroke="#3a4258", stroke_width=4)
        svg.circle(48, 26, 22, "#aab3c8", stroke="#3a4258", stroke_width=4)
        svg.rect(42, 2, 12, 26, "#3b2b4f")
    elif kind == "found_target":
        svg.circle(48, 48, 40, "#48c766", stroke="#236b33", stroke_width=5)
        svg.poly(geom.rounded([(48, 18), (76, 54), (58, 54), (58, 78), (38, 78), (38, 54), (20, 54)], 3, 2), WHITE)
    return svg


def sprites():
    out = [
        Sprite("UI/map_cloud", cloud(), "cloud over the first locked block of levels on the map"),
        Sprite("UI/level_chest", chest(), "level chest beside every tenth level"),
        Sprite("UI/airdrop_chest", airdrop(), "airdrop chest under its parachute"),
        Sprite("UI/map_tip", tip_flag(), "map tip flag for a level ahead"),
    ]
    for kind, label in (("feedback", "feedback"), ("gift", "starter pack"), ("gm", "developer tools"),
                        ("found_target", "back to my level")):
        out.append(Sprite(f"UI/icon_{kind}", icon(kind), f"icon: {label}"))
    return out
