"""Interface pictures: buttons, panels, bars, stars, booster and reward icons, map buttons and icons."""

import math

import draw
import geom
import pieces
from palette import BUTTON, WHITE, INK, GOLD, GOLD_DARK, darker, lighter
from sprite import Sprite
from svg import Svg, path_d, paths_d

# --- Buttons, panels, bars -------------------------------------------------------------------------

BUTTON_BORDER = (44, 44, 44, 44)


def button(colour, pressed):
    svg = Svg(256, 96)
    lip = 4 if pressed else 10
    top = 6 + (10 - lip)
    edge = darker(colour, 0.45)
    draw.body(svg, geom.rounded_rect(4, top, 248, 86 - top + 4, 36), darker(colour, 0.25), edge, 4)
    face = colour if not pressed else darker(colour, 0.12)
    svg.path(path_d(geom.rounded_rect(8, top + 3, 240, 80 - top - lip + 3, 32)), face)
    svg.path(path_d(geom.rounded_rect(24, top + 8, 208, 22, 11)), WHITE, opacity=0.35 if not pressed else 0.2)
    return svg


def close_button():
    svg = Svg(80, 80)
    red = BUTTON["red"]
    draw.body(svg, geom.circle_points(40, 40, 34), red, darker(red, 0.45), 4)
    svg.path(path_d(geom.circle_points(40, 38, 27)), lighter(red, 0.15))
    d = "M28 26 L52 50 M52 26 L28 50"
    draw.stroke_path(svg, d, darker(red, 0.5), 12)
    draw.stroke_path(svg, d, WHITE, 7)
    draw.highlight(svg, 28, 22, 8, 4, -30, 0.45)
    return svg


def panel(radius, fill, edge, width):
    svg = Svg(128, 128)
    half = width / 2
    svg.path(path_d(geom.rounded_rect(half, half, 128 - width, 128 - width, radius)), fill,
             stroke=edge, stroke_width=width)
    inset = width + 4
    svg.path(path_d(geom.rounded_rect(inset, inset, 128 - 2 * inset, 128 - 2 * inset, max(2, radius - inset))),
             "none", stroke=lighter(fill, 0.6), stroke_width=2, opacity=0.8)
    return svg


def dim():
    svg = Svg(32, 32)
    svg.rect(0, 0, 32, 32, "#000000", opacity=0.6)
    return svg


def spinner():
    # Twelve dots fading round the ring: turned by its animation, the bright head seems to chase the tail.
    svg = Svg(128, 128)
    for k in range(12):
        a = math.radians(90 - k * 30)
        svg.circle(64 + 46 * math.cos(a), 64 - 46 * math.sin(a), 9 - k * 0.4, WHITE, opacity=1 - k * 0.07)
    return svg


def star_icon(size, gold):
    svg = Svg(size, size)
    k = size / 128
    pts = geom.rounded(geom.star_polygon(64 * k, 68 * k, 58 * k, 27 * k), 7 * k, 4)
    if gold:
        draw.body(svg, pts, GOLD, GOLD_DARK, 5 * k)
        svg.path(path_d(geom.shrink(pts, 0.62)), lighter(GOLD, 0.35), opacity=0.7)
        draw.highlight(svg, 50 * k, 44 * k, 10 * k, 5 * k, -30, 0.7)
    else:
        draw.body(svg, pts, "#8f8aa6", "#5b5672", 5 * k)
        svg.path(path_d(geom.shrink(pts, 0.62)), "#a7a2bd", opacity=0.7)
    return svg


def progress(fill):
    svg = Svg(256, 32)
    if fill:
        draw.body(svg, geom.rounded_rect(3, 3, 250, 26, 13), "#5fd05a", "#2f8a32", 3)
        svg.path(path_d(geom.rounded_rect(10, 7, 236, 7, 3.5)), WHITE, opacity=0.45)
    else:
        draw.body(svg, geom.rounded_rect(2, 2, 252, 28, 14), "#4a3a6a", "#2a1f40", 3)
        svg.path(path_d(geom.rounded_rect(6, 18, 244, 8, 4)), "#3a2d55")
    return svg


def toast():
    svg = Svg(512, 96)
    svg.path(path_d(geom.rounded_rect(2, 2, 508, 92, 40)), "#2a2140", stroke="#9a8ad0", stroke_width=3,
             opacity=0.85)
    return svg


# --- Icons ----------------------------------------------------------------------------------------

def hammer(svg, k=1.0, ox=0, oy=0):
    def t(points):
        return [(ox + x * k, oy + y * k) for x, y in points]
    handle = draw.capsule(44, 58, 96, 110, 8)
    head = geom.rotate_about(geom.rounded_rect(20, 26, 64, 34, 8), 45, 52, 43)
    draw.body(svg, t(handle), "#c98a4a", darker("#c98a4a", 0.45), 5 * k)
    draw.body(svg, t(head), "#9aa3bd", "#4a5270", 5 * k)
    svg.path(path_d(t(geom.rotate_about(geom.rounded_rect(26, 30, 52, 8, 4), 45, 52, 43))), WHITE, opacity=0.5)


def arrow_pair(svg, vertical, colour):
    edge = darker(colour, 0.45)
    shaft = [(30, 56), (98, 56), (98, 72), (30, 72)]
    left = [(10, 64), (36, 38), (36, 90)]
    right = [(118, 64), (92, 38), (92, 90)]
    parts = [shaft, left, right]
    if vertical:
        parts = [[(y, x) for x, y in p] for p in parts]
    draw.outlined_parts(svg, [geom.rounded(p, 3, 2) for p in parts], colour, edge, 8)


def cookie_icon(svg, name, cx, cy, size, kind="plain"):
    """A cookie drawing scaled into an icon."""
    inner = getattr(pieces, {"plain": "plain", "bomb": "bomb_breaker", "row": "row_breaker",
                             "column": "column_breaker"}[kind])(name)
    svg.nest(inner, cx - 48 * size, cy - 48 * size, size)


def rainbow_ball(svg, cx, cy, size):
    svg.nest(pieces.rainbow(), cx - 48 * size, cy - 48 * size, size)


def oven(svg):
    body = "#e9e3f2"
    edge = "#6b6385"
    draw.body(svg, geom.rounded_rect(14, 20, 100, 92, 12), body, edge, 5)
    svg.rect(14, 20, 100, 20, "#ff7f5a", rx=0)
    draw.body(svg, geom.rounded_rect(14, 20, 100, 22, 8), "#ff7f5a", edge, 5)
    for x in (34, 52, 70):
        svg.circle(x, 31, 5, WHITE, stroke=edge, stroke_width=2.5)
    draw.body(svg, geom.rounded_rect(28, 52, 72, 48, 8), "#3b2b4f", edge, 4)
    flame = [(64, 62), (74, 78), (70, 92), (58, 92), (54, 78)]
    svg.poly(geom.rounded(flame, 5, 3), "#ffb23a")
    svg.poly(geom.rounded([(64, 72), (69, 82), (66, 90), (62, 90), (59, 82)], 3, 2), "#fff0a0")
    draw.highlight(svg, 32, 60, 8, 3, -10, 0.4)


def plus_five(svg, cx, cy, size):
    svg.nest(pieces.add_5moves(), cx - 48 * size, cy - 48 * size, size)


def begin_badge(svg):
    """The mark of a booster used before the level starts: a green play badge at the bottom right."""
    svg.circle(102, 102, 20, "#48c766", stroke="#236b33", stroke_width=4)
    svg.poly([(95, 91), (113, 102), (95, 113)], WHITE, stroke="#236b33", stroke_width=1.5, stroke_linejoin="round")


def booster_icon(kind):
    svg = Svg(128, 128)
    svg.circle(64, 64, 60, "#fff3d6", stroke="#e2b866", stroke_width=4)
    if kind == "single":
        hammer(svg, 0.92, 4, 2)
    elif kind == "row":
        cookie_icon(svg, "blue", 64, 64, 0.8, "row")
        arrow_pair(svg, False, "#ffcf3a")
    elif kind == "column":
        cookie_icon(svg, "green", 64, 64, 0.8, "column")
        arrow_pair(svg, True, "#ffcf3a")
    elif kind == "rainbow":
        rainbow_ball(svg, 64, 64, 1.15)
    elif kind == "oven":
        oven(svg)
    elif kind == "begin_five_moves":
        plus_five(svg, 60, 60, 1.05)
        begin_badge(svg)
    elif kind == "begin_rainbow":
        rainbow_ball(svg, 60, 60, 1.05)
        begin_badge(svg)
    elif kind == "begin_bomb":
        cookie_icon(svg, "red", 60, 60, 1.05, "bomb")
        begin_badge(svg)
    return svg


def coin(svg, cx, cy, r):
    draw.body(svg, geom.circle_points(cx, cy, r), GOLD, GOLD_DARK, r * 0.12)
    svg.path(path_d(geom.circle_points(cx, cy, r * 0.72)), lighter(GOLD, 0.2), stroke=darker(GOLD, 0.2),
             stroke_width=r * 0.06)
    # A small cookie cluster is the coin's stamp.
    for dx, dy in ((-0.22, 0.12), (0.22, 0.12), (0, -0.24)):
        svg.circle(cx + dx * r, cy + dy * r, r * 0.2, darker(GOLD, 0.18))
    draw.highlight(svg, cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.14, -35, 0.7)


def coupon(svg):
    pink = "#ff7aa8"
    edge = darker(pink, 0.45)
    outer = geom.rounded_rect(10, 32, 108, 64, 10)
    svg.path(path_d(outer), pink, stroke=edge, stroke_width=5)
    for y in (46, 64, 82):
        svg.circle(10, y, 5, "#fff3d6", stroke=edge, stroke_width=3)
        svg.circle(118, y, 5, "#fff3d6", stroke=edge, stroke_width=3)
    svg.path("M44 38 L44 90", "none", stroke=WHITE, stroke_width=3)
    svg.poly(geom.rounded(geom.star_polygon(80, 66, 20, 9), 2, 2), WHITE)
    draw.highlight(svg, 28, 46, 10, 4, -10, 0.5)


def heart(svg, cx, cy, scale, fill="#f0435a"):
    pts = geom.heart_points(cx, cy, scale)
    draw.body(svg, pts, fill, darker(fill, 0.45), 2 + scale * 1.3)
    draw.highlight(svg, cx - scale * 8, cy - scale * 7, scale * 3.5, scale * 2, -40, 0.6)


def infinity(svg, cx, cy, w, colour, width):
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        d = 1 + math.sin(t) ** 2
        pts.append((cx + w * math.cos(t) / d, cy + w * math.sin(t) * math.cos(t) / d))
    svg.path(path_d(pts), "none", stroke=colour, stroke_width=width, stroke_linejoin="round")


def reward_icon(kind):
    if kind in ("SingleBreaker", "RowBreaker", "ColumnBreaker", "RainbowBreaker", "OvenBreaker",
                "BeginFiveMoves", "BeginRainbow", "BeginBombBreaker"):
        return booster_icon(REWARD_BOOSTER[kind])
    svg = Svg(128, 128)
    if kind == "PlayCoin":
        coin(svg, 52, 76, 34)
        coin(svg, 78, 56, 34)
    elif kind == "Coupon":
        coupon(svg)
    elif kind == "InfiniteAP":
        heart(svg, 64, 62, 3.4)
        infinity(svg, 64, 64, 34, darker("#f0435a", 0.5), 12)
        infinity(svg, 64, 64, 34, WHITE, 6)
    return svg


REWARD_BOOSTER = {
    "SingleBreaker": "single", "RowBreaker": "row", "ColumnBreaker": "column", "RainbowBreaker": "rainbow",
    "OvenBreaker": "oven", "BeginFiveMoves": "begin_five_moves", "BeginRainbow": "begin_rainbow",
    "BeginBombBreaker": "begin_bomb",
}
REWARD_KINDS = ["SingleBreaker", "RowBreaker", "ColumnBreaker", "RainbowBreaker", "OvenBreaker", "BeginFiveMoves",
                "BeginRainbow", "BeginBombBreaker", "PlayCoin", "Coupon", "InfiniteAP"]


def padlock(svg, cx, cy, k):
    metal = "#c6c2d6"
    edge = "#4f4a66"
    svg.path(f"M{cx - 16 * k} {cy - 2 * k} L{cx - 16 * k} {cy - 16 * k} "
             f"C{cx - 16 * k} {cy - 38 * k} {cx + 16 * k} {cy - 38 * k} {cx + 16 * k} {cy - 16 * k} "
             f"L{cx + 16 * k} {cy - 2 * k}", "none", stroke=edge, stroke_width=13 * k, stroke_linecap="round")
    svg.path(f"M{cx - 16 * k} {cy - 2 * k} L{cx - 16 * k} {cy - 16 * k} "
             f"C{cx - 16 * k} {cy - 38 * k} {cx + 16 * k} {cy - 38 * k} {cx + 16 * k} {cy - 16 * k} "
             f"L{cx + 16 * k} {cy - 2 * k}", "none", stroke=metal, stroke_width=6 * k, stroke_linecap="round")
    draw.body(svg, geom.rounded_rect(cx - 26 * k, cy - 6 * k, 52 * k, 40 * k, 8 * k), GOLD, GOLD_DARK, 4 * k)
    svg.circle(cx, cy + 10 * k, 6 * k, darker(GOLD, 0.5))
    svg.rect(cx - 2.5 * k, cy + 12 * k, 5 * k, 12 * k, darker(GOLD, 0.5))
    draw.highlight(svg, cx - 14 * k, cy + 2 * k, 7 * k, 3 * k, -10, 0.5)


def level_button(state):
    svg = Svg(128, 128)
    colours = {"open": "#ff7aa8", "current": GOLD, "locked": "#9a96ad"}
    c = colours[state]
    if state == "current":
        draw.ring(svg, 64, 64, 58, 8, "#fff4b0", 0.9)
    draw.body(svg, geom.circle_points(64, 68, 48), darker(c, 0.3), darker(c, 0.55), 4)
    svg.path(path_d(geom.circle_points(64, 62, 44)), c)
    svg.path(path_d(geom.circle_points(64, 60, 34)), lighter(c, 0.25), opacity=0.6)
    if state == "locked":
        padlock(svg, 64, 62, 0.9)
    draw.highlight(svg, 44, 40, 12, 6, -30, 0.55)
    return svg


def player_marker():
    svg = Svg(96, 128)
    pin = "#ef4b58"
    pts = [(48, 124)] + geom.arc_points(48, 46, 40, 140, 400, 30)
    draw.body(svg, geom.rounded(pts, 3, 2), pin, darker(pin, 0.45), 4)
    svg.circle(48, 46, 28, WHITE, stroke=darker(pin, 0.3), stroke_width=3)
    # A friendly cookie face: the player.
    svg.circle(48, 46, 22, "#e8a45c")
    svg.circle(40, 42, 3.5, INK)
    svg.circle(56, 42, 3.5, INK)
    svg.path("M39 52 Q48 60 57 52", "none", stroke=INK, stroke_width=3, stroke_linecap="round")
    svg.circle(34, 51, 3.5, "#ff8a9a", opacity=0.7)
    svg.circle(62, 51, 3.5, "#ff8a9a", opacity=0.7)
    draw.highlight(svg, 30, 22, 8, 4, -35, 0.55)
    return svg


def gear(svg, cx, cy, r):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        rr = r if (i % 4) in (0, 1) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    hole = list(reversed(geom.circle_points(cx, cy, r * 0.34, 32)))
    colour = "#9aa3bd"
    svg.path(paths_d([pts, hole]), colour, stroke="#4a5270", stroke_width=4, stroke_linejoin="round")
    svg.path(path_d(geom.circle_points(cx, cy, r * 0.6, 40)) + path_d(list(reversed(geom.circle_points(cx, cy, r * 0.34, 32)))),
             lighter(colour, 0.3))


def note(svg, colour):
    edge = darker(colour, 0.45)
    svg.path("M38 70 L38 22 L74 14 L74 62", "none", stroke=edge, stroke_width=9, stroke_linejoin="round")
    svg.path("M38 70 L38 22 L74 14 L74 62", "none", stroke=colour, stroke_width=4, stroke_linejoin="round")
    for cx, cy in ((30, 72), (66, 64)):
        draw.body(svg, geom.ellipse_points(cx, cy, 11, 8, -20, 28), colour, edge, 4)


def speaker(svg, colour):
    edge = darker(colour, 0.45)
    draw.body(svg, geom.rounded([(14, 36), (30, 36), (50, 18), (50, 78), (30, 60), (14, 60)], 4, 2), colour, edge, 4)


def off_slash(svg):
    draw.stroke_path(svg, "M16 16 L80 80", "#7a1a2a", 12)
    draw.stroke_path(svg, "M16 16 L80 80", "#f0435a", 6)


def icon(kind):
    svg = Svg(96, 96)
    blue = "#4f9cf0"
    if kind == "settings":
        gear(svg, 48, 48, 38)
    elif kind in ("music_on", "music_off"):
        note(svg, "#a35ce2")
        if kind == "music_off":
            off_slash(svg)
    elif kind in ("sound_on", "sound_off"):
        speaker(svg, blue)
        if kind == "sound_on":
            for r in (16, 28):
                svg.path(f"M{52 + r * 0.55:.1f} {48 - r * 0.8:.1f} Q{52 + r * 1.15:.1f} 48 {52 + r * 0.55:.1f} {48 + r * 0.8:.1f}",
                         "none", stroke=darker(blue, 0.4), stroke_width=6, stroke_linecap="round")
        else:
            off_slash(svg)
    elif kind == "mail":
        draw.body(svg, geom.rounded_rect(10, 22, 76, 54, 8), "#fff3d6", "#b08a4a", 4)
        svg.path("M12 26 L48 54 L84 26", "none", stroke="#b08a4a", stroke_width=4, stroke_linejoin="round")
        svg.circle(74, 26, 10, "#f0435a", stroke=WHITE, stroke_width=3)
    elif kind == "shop":
        draw.body(svg, geom.rounded_rect(16, 40, 64, 46, 5), "#fff3d6", "#b08a4a", 4)
        draw.body(svg, geom.rounded_rect(34, 56, 28, 30, 3), "#6fb6f0", "#3a6a9a", 3)
        awning = [(8, 40), (16, 14), (80, 14), (88, 40)]
        draw.body(svg, geom.rounded(awning, 4, 2), "#ef4b58", "#8a2030", 4)
        for x in (30, 48, 66):
            svg.poly([(x - 6, 14), (x + 6, 14), (x + 8, 40), (x - 8, 40)], WHITE, opacity=0.85)
    elif kind == "bag":
        draw.body(svg, geom.rounded_rect(14, 32, 68, 54, 14), "#c98a4a", "#6a4020", 4)
        draw.body(svg, geom.rounded_rect(22, 20, 52, 26, 10), "#b0703a", "#6a4020", 4)
        draw.body(svg, geom.rounded_rect(38, 40, 20, 12, 4), GOLD, GOLD_DARK, 3)
        draw.highlight(svg, 28, 56, 6, 10, 0, 0.35)
    elif kind == "daily_task":
        draw.body(svg, geom.rounded_rect(18, 14, 60, 76, 8), "#fff3d6", "#6a6385", 4)
        draw.body(svg, geom.rounded_rect(34, 8, 28, 14, 5), "#9aa3bd", "#4a5270", 3)
        for k, y in enumerate((36, 54, 72)):
            tick = k < 2
            svg.rect(28, y - 5, 10, 10, "#48c766" if tick else WHITE, stroke="#236b33", stroke_width=2)
            svg.rect(44, y - 2, 24, 4, "#8a84a0", rx=2)
    elif kind == "sign_in":
        draw.body(svg, geom.rounded_rect(12, 18, 72, 68, 8), WHITE, "#6a6385", 4)
        svg.path(path_d(geom.rounded_rect(12, 18, 72, 20, 8)), "#ef4b58", stroke="#6a6385", stroke_width=4)
        for x in (30, 66):
            svg.rect(x - 3, 10, 6, 16, "#4a5270", rx=3)
        for r in range(2):
            for c in range(3):
                svg.rect(22 + c * 20, 46 + r * 18, 12, 10, "#cfd5ee", rx=2)
        svg.poly(geom.star_polygon(52, 69, 9, 4), GOLD)
    elif kind == "wheel":
        colours = ["#ef4b58", "#ffd02e", "#3f8ff0", "#3cc46c", "#ff9a2c", "#a35ce2"]
        svg.circle(48, 46, 38, INK, stroke=INK, stroke_width=6)
        for i, c in enumerate(colours):
            svg.poly([(48, 46)] + geom.arc_points(48, 46, 36, -90 + 60 * i, -30 + 60 * i, 6), c)
        svg.circle(48, 46, 8, WHITE, stroke=INK, stroke_width=3)
        svg.poly([(40, 2), (56, 2), (48, 16)], WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round")
        svg.rect(38, 84, 20, 8, INK, rx=3)
    elif kind == "vip":
        crown = [(12, 34), (30, 50), (48, 20), (66, 50), (84, 34), (76, 78), (20, 78)]
        draw.body(svg, geom.rounded(crown, 4, 2), GOLD, GOLD_DARK, 4)
        for x, y in ((12, 32), (48, 18), (84, 32)):
            svg.circle(x, y, 6, "#ef4b58", stroke=GOLD_DARK, stroke_width=2)
        svg.rect(20, 66, 56, 8, darker(GOLD, 0.15))
        draw.highlight(svg, 32, 60, 8, 3, -10, 0.5)
    elif kind == "ad":
        draw.body(svg, geom.rounded_rect(8, 20, 80, 56, 10), "#3b2b4f", "#1e1530", 4)
        svg.path(path_d(geom.rounded_rect(14, 26, 68, 44, 6)), "#4f9cf0")
        svg.poly(geom.rounded([(40, 34), (62, 48), (40, 62)], 3, 2), WHITE)
        svg.rect(36, 80, 24, 6, "#1e1530", rx=3)
    return svg


def action_point():
    svg = Svg(96, 96)
    heart(svg, 48, 50, 2.5)
    return svg


def coin_sprite():
    svg = Svg(96, 96)
    coin(svg, 48, 48, 40)
    return svg


def lock_sprite():
    svg = Svg(96, 96)
    padlock(svg, 48, 52, 1.1)
    return svg


def tutorial_hand():
    svg = Svg(128, 128)
    skin = "#ffd9b8"
    edge = "#a8673e"
    parts = [
        draw.capsule(40, 14, 40, 64, 10),           # the pointing finger
        geom.rounded_rect(28, 52, 62, 56, 18),      # palm
        draw.capsule(58, 56, 58, 70, 8),
        draw.capsule(72, 58, 72, 72, 8),
        draw.capsule(84, 62, 84, 76, 7),
        draw.capsule(30, 72, 16, 62, 8),            # thumb
    ]
    draw.outlined_parts(svg, parts, skin, edge, 6)
    svg.rect(34, 100, 52, 22, "#4f9cf0", stroke="#2a5a9a", stroke_width=4, rx=4)
    draw.highlight(svg, 36, 26, 3, 8, 0, 0.6)
    return svg


def focus_finger():
    # A bright glove with a glow at the fingertip, so the focus shows on any screen from across a room.
    svg = Svg(128, 128)
    svg.circle(40, 16, 15, "#fff27a", opacity=0.55)
    glove = "#ffe14a"
    edge = "#b86a00"
    parts = [
        draw.capsule(40, 14, 40, 64, 10),
        geom.rounded_rect(28, 52, 62, 56, 18),
        draw.capsule(58, 56, 58, 70, 8),
        draw.capsule(72, 58, 72, 72, 8),
        draw.capsule(84, 62, 84, 76, 7),
        draw.capsule(30, 72, 16, 62, 8),
    ]
    draw.outlined_parts(svg, parts, glove, edge, 6)
    svg.rect(34, 100, 52, 22, "#ff6a3d", stroke="#a83a16", stroke_width=4, rx=4)
    draw.highlight(svg, 36, 26, 3, 8, 0, 0.7)
    return svg


def tutorial_arrow():
    svg = Svg(96, 96)
    pts = [(34, 6), (62, 6), (62, 46), (82, 46), (48, 90), (14, 46), (34, 46)]
    draw.body(svg, geom.rounded(pts, 4, 2), GOLD, GOLD_DARK, 5)
    svg.path(path_d(geom.rounded_rect(40, 12, 8, 32, 4)), WHITE, opacity=0.55)
    return svg


# --- Settings: the battery gauge -----------------------------------------------------------------


def battery(fill):
    """The gauge's frame (`fill` False) or its fill, drawn to stand inside the frame at the same size."""
    svg = Svg(128, 64)
    if fill:
        svg.rect(0, 0, 128, 64, "#48c766", rx=6)
        svg.rect(0, 6, 128, 14, WHITE, rx=6, opacity=0.35)
        return svg
    draw.body(svg, geom.rounded_rect(4, 4, 108, 56, 10), "#3b2b4f", INK, 4)
    svg.rect(114, 20, 10, 24, INK, rx=3)
    return svg


def settings_sprites():
    return [
        Sprite("UI/battery_frame", battery(False), "battery gauge frame"),
        Sprite("UI/battery_fill", battery(True), "battery gauge fill (filled horizontally by the level)"),
    ]


def sprites():
    out = []
    for colour in ("green", "blue", "orange", "red"):
        out.append(Sprite(f"UI/button_{colour}", button(BUTTON[colour], False), f"{colour} button",
                          border=BUTTON_BORDER))
        out.append(Sprite(f"UI/button_{colour}_pressed", button(BUTTON[colour], True), f"{colour} button, pressed",
                          border=BUTTON_BORDER))
    out += [
        Sprite("UI/button_close", close_button(), "round close button"),
        Sprite("UI/panel", panel(24, "#fff6e6", "#c9925a", 6), "panel background", border=(32, 32, 32, 32),
               note="corner radius 24 px"),
        Sprite("UI/popup", panel(32, "#fde8f2", "#a35ce2", 8), "popup background", border=(40, 40, 40, 40),
               note="corner radius 32 px"),
        Sprite("UI/dim", dim(), "screen dimmer behind popups (black at 60 %)"),
        Sprite("UI/star_gold", star_icon(128, True), "won star"),
        Sprite("UI/star_grey", star_icon(128, False), "missing star"),
        Sprite("UI/progress_back", progress(False), "score bar back", border=(16, 0, 16, 0)),
        Sprite("UI/progress_fill", progress(True), "score bar fill", border=(16, 0, 16, 0)),
        Sprite("UI/progress_star", star_icon(48, True), "star mark on the score bar"),
    ]
    for kind, label in (("single", "single breaker (hammer)"), ("row", "row breaker"), ("column", "column breaker"),
                        ("rainbow", "rainbow breaker"), ("oven", "oven (reshuffle)"),
                        ("begin_five_moves", "begin with five more moves"),
                        ("begin_rainbow", "begin with a rainbow cookie"), ("begin_bomb", "begin with a bomb breaker")):
        out.append(Sprite(f"UI/booster_{kind}", booster_icon(kind), f"booster icon: {label}"))
    for number, kind in enumerate(REWARD_KINDS):
        out.append(Sprite(f"UI/reward_{kind}", reward_icon(kind), f"reward icon for reward kind {number} ({kind})"))
    out += [
        Sprite("UI/action_point", action_point(), "action point (a heart)"),
        Sprite("UI/coin", coin_sprite(), "coin"),
        Sprite("UI/lock", lock_sprite(), "lock"),
        Sprite("UI/level_open", level_button("open"), "map level button, passed"),
        Sprite("UI/level_current", level_button("current"), "map level button, current"),
        Sprite("UI/level_locked", level_button("locked"), "map level button, locked"),
        Sprite("UI/level_star_slot", star_icon(40, False), "empty star slot on a level button (three per button)"),
        Sprite("UI/level_star", star_icon(40, True), "won star on a level button"),
        Sprite("UI/player_marker", player_marker(), "player marker on the map; pivot at the pin's tip",
               pivot=(0.5, 0.03)),
    ]
    out += [
        Sprite("UI/tutorial_hand", tutorial_hand(), "tutorial pointing hand; pivot at the fingertip",
               pivot=(0.31, 0.97)),
        Sprite("UI/focus_finger", focus_finger(), "focus pointer for remote and game-pad play; pivot at the fingertip",
               pivot=(0.31, 0.97)),
        Sprite("UI/tutorial_arrow", tutorial_arrow(), "tutorial arrow pointing down; pivot at the tip",
               pivot=(0.5, 0.04)),
        Sprite("UI/toast", toast(), "toast message background", border=(44, 44, 44, 44)),
    ]
    for kind, label in (("settings", "settings"), ("music_on", "music on"), ("music_off", "music off"),
                        ("sound_on", "sound on"), ("sound_off", "sound off"), ("mail", "mail"), ("shop", "shop"),
                        ("bag", "bag"), ("daily_task", "daily tasks"), ("sign_in", "seven-day sign-in"),
                        ("wheel", "lucky wheel"), ("vip", "VIP crown"), ("ad", "watch a video")):
        out.append(Sprite(f"UI/icon_{kind}", icon(kind), f"icon: {label}"))
    out += [
        Sprite("UI/spinner", spinner(), "busy overlay spinner (a ring of fading dots)"),
    ]
    out += settings_sprites()
    return out
