"""Board cells (96 x 96) and the borders drawn round the playable area.

A border piece sits 0.55 units outside its cell's centre on its side's axis; the band it draws reaches
11 pixels past the cell edge and 5 pixels in. Ends: straight continues to the sprite's edge, bevel is
cut at 45 degrees so it meets the neighbouring cell's border in a mitre, corner rounds outward.
"""

import draw
import geom
from palette import TILE_LIGHT, TILE_DARK, WHITE, BROWN_DARK, darker, lighter, mix
from sprite import Sprite
from svg import Svg, path_d

S = 96
LONG = 96
THICK = 24
OUTER = 8          # outer edge of the band, from the sprite's outward side
EDGE = 19          # where the cell's edge falls
BAND = "#8591d8"
BAND_LINE = "#525ea8"


def tile(colour):
    svg = Svg(S, S)
    svg.rect(0, 0, S, S, colour, opacity=0.94)
    svg.path(path_d(geom.rounded_rect(6, 6, 84, 84, 12)), lighter(colour, 0.35), opacity=0.45)
    return svg


def none_tile():
    # Nearly clear, so the cell can still be hit and seen in tools, but shows nothing in play.
    svg = Svg(S, S)
    svg.rect(0, 0, S, S, WHITE, opacity=0.02)
    return svg


def pass_through():
    svg = Svg(S, 40)
    for k, y in enumerate((6, 20)):
        chevron = [(26, y), (48, y + 12), (70, y), (70, y + 8), (48, y + 20), (26, y + 8)]
        svg.poly(chevron, WHITE, stroke="#6e7cc8", stroke_width=2, stroke_linejoin="round",
                 opacity=0.9 - 0.25 * k)
    return svg


def mask():
    # A soft-edged white square: stacked rounded squares fade out towards the edge.
    svg = Svg(S, S)
    for i, inset in enumerate((0, 3, 6, 9)):
        svg.path(path_d(geom.rounded_rect(inset, inset, S - 2 * inset, S - 2 * inset, 14 - i * 2)), WHITE,
                 opacity=0.25 if i < 3 else 1)
    return svg


def collectible_box():
    svg = Svg(S, S)
    wood = "#c58a4e"
    draw.body(svg, geom.rounded([(10, 40), (86, 40), (78, 88), (18, 88)], 6), wood, BROWN_DARK, 4)
    for x in (30, 48, 66):
        svg.path(f"M{x} 44 L{x + (x - 48) * 0.15:.2f} 84", "none", stroke=darker(wood, 0.25), stroke_width=3)
    draw.body(svg, geom.rounded_rect(6, 34, 84, 12, 5), darker(wood, 0.12), BROWN_DARK, 4)
    arrow = [(38, 4), (58, 4), (58, 16), (68, 16), (48, 32), (28, 16), (38, 16)]
    draw.body(svg, geom.rounded(arrow, 2, 2), "#6ad06a", "#2f7a32", 3)
    draw.highlight(svg, 22, 52, 5, 2.5, -10, 0.45)
    return svg


def waffle(layers):
    svg = Svg(S, S)
    base = mix("#f2c46c", "#b8772c", (layers - 1) / 2 * 0.6)
    edge = darker(base, 0.45)
    step = 4
    for k in range(layers - 1, -1, -1):
        draw.body(svg, geom.rounded_rect(8, 8 + k * step, 80, 80 - (layers - 1) * step, 10),
                  base if k == 0 else darker(base, 0.15), edge, 3)
    h = 80 - (layers - 1) * step
    cell = (80 - 10) / 4
    for r in range(4):
        for c in range(4):
            x = 13 + c * cell
            y = 13 + r * (h - 10) / 4
            svg.path(path_d(geom.rounded_rect(x, y, cell - 4, (h - 10) / 4 - 4, 3)), darker(base, 0.2))
    draw.highlight(svg, 24, 16, 9, 2.5, -5, 0.45)
    return svg


def freeze(layers):
    svg = Svg(S, S)
    ice = "#bfe9ff"
    edge = "#5fa9d8"
    opacity = {1: 0.45, 2: 0.6, 3: 0.75}[layers]
    svg.path(path_d(geom.rounded_rect(4, 4, 88, 88, 12)), ice, stroke=edge, stroke_width=3, opacity=opacity)
    for k in range(1, layers):
        inset = 4 + 7 * k
        svg.path(path_d(geom.rounded_rect(inset, inset, S - 2 * inset, S - 2 * inset, 10)), "none",
                 stroke=WHITE, stroke_width=2.5, opacity=0.8)
    cracks = ["M14 30 L30 40 L28 56", "M82 62 L64 58 L58 74", "M60 14 L54 28 L66 34"]
    for d in cracks[:layers]:
        draw.stroke_path(svg, d, WHITE, 2.2, 0.9)
    svg.poly([(12, 12), (34, 12), (12, 34)], WHITE, opacity=0.55)
    return svg


def cage():
    svg = Svg(S, S)
    metal = "#a7adc0"
    dark = "#555b72"
    svg.path(path_d(geom.rounded_rect(4, 4, 88, 88, 10)) + path_d(list(reversed(geom.rounded_rect(12, 12, 72, 72, 6)))),
             metal, stroke=dark, stroke_width=3)
    for x in (30, 48, 66):
        svg.rect(x - 3, 10, 6, 76, metal, stroke=dark, stroke_width=2)
    svg.rect(10, 45, 76, 6, metal, stroke=dark, stroke_width=2)
    for x, y in ((10, 10), (86, 10), (10, 86), (86, 86)):
        svg.circle(x, y, 4, lighter(metal, 0.4), stroke=dark, stroke_width=1.5)
    svg.rect(27, 12, 2, 30, WHITE, opacity=0.6)
    return svg


def grass():
    svg = Svg(S, S)
    green = "#79c95a"
    svg.path(path_d(geom.rounded_rect(3, 3, 90, 90, 14)), green, stroke="#4f9a3a", stroke_width=3, opacity=0.8)
    tufts = [(18, 26), (52, 16), (78, 34), (30, 62), (66, 70), (16, 84), (84, 84), (46, 44)]
    for x, y in tufts:
        d = f"M{x - 6} {y + 6} L{x - 3} {y - 4} M{x} {y + 6} L{x} {y - 8} M{x + 6} {y + 6} L{x + 3} {y - 4}"
        draw.stroke_path(svg, d, "#3f8a2e", 2.6)
    return svg


def fence(side):
    svg = Svg(S, S)
    wood = "#d19a5c"
    edge = BROWN_DARK
    if side in ("top", "bottom"):
        y = 2 if side == "top" else 80
        draw.body(svg, geom.rounded_rect(2, y, 92, 14, 6), wood, edge, 3)
        for x in (20, 48, 76):
            svg.circle(x, y + 7, 2.5, darker(wood, 0.3))
        svg.rect(8, y + 3, 80, 2.5, WHITE, opacity=0.45)
    else:
        x = 2 if side == "left" else 80
        draw.body(svg, geom.rounded_rect(x, 2, 14, 92, 6), wood, edge, 3)
        for y in (20, 48, 76):
            svg.circle(x + 7, y, 2.5, darker(wood, 0.3))
        svg.rect(x + 3, 8, 2.5, 80, WHITE, opacity=0.45)
    return svg


def _arc(cx, cy, r, a0, a1, steps=8):
    return geom.arc_points(cx, cy, r, a0, a1, steps)


def band(start, end):
    """The border band in its own frame: u along the side (0..96), v outward depth (0 = outermost).

    Returns (fill polygon, outer line points)."""
    r = EDGE - OUTER
    # Start end (u = 0), walking from the inner edge up to the outer edge.
    if start == "straight":
        head = [(0, THICK), (0, OUTER)]
    elif start == "bevel":
        head = [(0, THICK), (0, EDGE), (r, OUTER)]
    else:  # corner: a quarter round from the cell corner to the outer edge
        head = [(0, THICK)] + _arc(r, EDGE, r, 180, 270)
    if end == "straight":
        tail = [(LONG, OUTER), (LONG, THICK)]
    elif end == "bevel":
        tail = [(LONG - r, OUTER), (LONG, EDGE), (LONG, THICK)]
    else:
        tail = _arc(LONG - r, EDGE, r, 270, 360) + [(LONG, THICK)]
    polygon = head + tail
    line = head[1:] + tail[:-1]
    if start == "bevel":
        line = line[1:]
    if end == "bevel":
        line = line[:-1]
    return polygon, line


def border(side, start, end):
    polygon, line = band(start, end)
    if side == "top":
        w, h, f = LONG, THICK, lambda u, v: (u, v)
    elif side == "bottom":
        w, h, f = LONG, THICK, lambda u, v: (u, THICK - v)
    elif side == "left":
        w, h, f = THICK, LONG, lambda u, v: (v, u)
    else:
        w, h, f = THICK, LONG, lambda u, v: (THICK - v, u)
    svg = Svg(w, h)
    svg.path(path_d([f(u, v) for u, v in polygon]), BAND)
    svg.line([f(u, v) for u, v in line], BAND_LINE, 3.5, stroke_linecap="butt")
    # A light seam just inside the cell edge softens the join with the tiles.
    inner = [f(u, v) for u, v in ((0, EDGE + 2.5), (LONG, EDGE + 2.5))]
    svg.line(inner, lighter(BAND, 0.4), 1.5, stroke_linecap="butt", opacity=0.8)
    return svg


# Name words per side: (side word, first-end words, second-end words) in the order straight-first naming
# gives them: bevel, straight, corner.
BORDER_NAMES = {
    "top": ("Top", ("left_bevel_", "top_", "left_corner_"), ("right_bevel", "top", "right_corner")),
    "bottom": ("Bottom", ("left_bevel_", "bottom_", "left_corner_"), ("right_bevel", "bottom", "right_corner")),
    "left": ("Left", ("top_bevel_", "left_", "top_corner_"), ("bottom_bevel", "left", "bottom_corner")),
    "right": ("Right", ("top_bevel_", "right_", "top_corner_"), ("bottom_bevel", "right", "bottom_corner")),
}
END_KINDS = ("bevel", "straight", "corner")


def sprites():
    out = [
        Sprite("Board/light_tile", tile(TILE_LIGHT), "light board cell"),
        Sprite("Board/dark_tile", tile(TILE_DARK), "dark board cell (checkered with the light one)"),
        Sprite("Board/none_tile", none_tile(), "cell without a tile: nearly transparent"),
        Sprite("Board/pass_through", pass_through(), "marker at the top of a pass-through column (96 x 40)"),
        Sprite("Board/mask", mask(), "soft white square laid over a cell's piece"),
        Sprite("Board/collectible_box", collectible_box(), "basket under a column where collectibles leave"),
    ]
    for i in range(1, 4):
        out.append(Sprite(f"Board/waffle_{i}", waffle(i), f"waffle under a piece, {i} layer(s)"))
    for i in range(1, 4):
        out.append(Sprite(f"Board/freeze_{i}", freeze(i), f"ice over a piece, {i} layer(s)"))
    out.append(Sprite("Board/cage_1", cage(), "cage over a piece"))
    out.append(Sprite("Board/grass", grass(), "grass under a piece"))
    for side in ("top", "bottom", "left", "right"):
        out.append(Sprite(f"Board/fence_{side}", fence(side), f"fence along the {side} edge of a cell"))
    for side, (folder, firsts, seconds) in BORDER_NAMES.items():
        for fi, first in enumerate(firsts):
            for si, second in enumerate(seconds):
                name = f"{side}_{first}{second}"
                what = f"{side} border: first end {END_KINDS[fi]}, second end {END_KINDS[si]}"
                out.append(Sprite(f"Board/{folder}/{name}", border(side, END_KINDS[fi], END_KINDS[si]), what))
    return out
