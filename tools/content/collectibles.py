"""Twenty little objects that drop down the board to be collected, 96 x 96 each."""

import math

import draw
import geom
from palette import WHITE, INK, GOLD, GOLD_DARK, darker, lighter
from svg import path_d

C = 48.0


def acorn(svg):
    nut = "#c98a4a"
    cap = "#7a4a24"
    draw.body(svg, geom.rounded([(24, 44), (72, 44), (68, 68), (48, 90), (28, 68)], 14, 8), nut)
    draw.body(svg, geom.rounded_rect(18, 30, 60, 20, 10), cap)
    for x in range(26, 72, 9):
        svg.circle(x, 40, 2, lighter(cap, 0.3))
    draw.body(svg, geom.rounded_rect(44, 16, 8, 16, 4), cap)
    draw.highlight(svg, 36, 58, 5, 9, 20)


def bell(svg):
    gold = GOLD
    shape = geom.rounded([(48, 16), (64, 24), (68, 58), (82, 74), (14, 74), (28, 58), (32, 24)], 10, 8)
    draw.ring(svg, C, 15, 6, 4, GOLD_DARK)
    svg.circle(C, 78, 8, "#b0702a", stroke=darker("#b0702a"), stroke_width=3)
    draw.body(svg, shape, gold, GOLD_DARK)
    svg.path(path_d(geom.rounded_rect(18, 64, 60, 6, 3)), darker(gold, 0.2))
    draw.highlight(svg, 38, 38, 4.5, 11, 8)


def cherry(svg):
    red = "#e8344a"
    stem = "#4f8a2a"
    draw.stroke_path(svg, "M32 62 Q38 34 58 16 M66 64 Q62 38 58 16", stem, 4)
    draw.body(svg, geom.ellipse_points(60, 22, 13, 6, -30, 24), "#5fbf3a")
    draw.body(svg, geom.circle_points(31, 66, 17, 40), red)
    draw.body(svg, geom.circle_points(66, 68, 17, 40), red)
    draw.highlight(svg, 25, 60, 5, 3, -40)


def leaf(svg):
    green = "#4cba4a"
    pts = []
    for i in range(41):
        t = i / 40
        pts.append((16 + 64 * t, 80 - 64 * t - 26 * math.sin(math.pi * t)))
    for i in range(41):
        t = 1 - i / 40
        pts.append((16 + 64 * t + 0.0, 80 - 64 * t + 26 * math.sin(math.pi * t)))
    pts = geom.rotate_about(pts, 0, C, C)
    draw.body(svg, pts, green)
    draw.stroke_path(svg, "M14 84 L74 22", darker(green, 0.3), 3)
    for k in range(1, 4):
        x, y = 14 + 15 * k, 84 - 15 * k
        draw.stroke_path(svg, f"M{x} {y} L{x - 4} {y - 14} M{x} {y} L{x + 14} {y + 4}", darker(green, 0.2), 2)
    draw.highlight(svg, 34, 44, 8, 3.5, -45)


def mushroom(svg):
    cap = "#e84a3c"
    stem = "#f4e2c4"
    draw.body(svg, geom.rounded_rect(36, 50, 24, 36, 9), stem)
    dome = [(12, 56)] + geom.arc_points(C, 56, 36, 180, 360, 24) + [(84, 56)]
    draw.body(svg, geom.rounded(dome, 6, 4), cap)
    for x, y, r in ((34, 36, 6), (56, 30, 5), (70, 46, 4.5), (24, 50, 3.5)):
        svg.circle(x, y, r, WHITE)
    draw.highlight(svg, 44, 28, 7, 3, -15, 0.5)


def apple(svg):
    green = "#8bcf3c"
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        r = 32 - 7 * max(0.0, math.cos(t - 3 * math.pi / 2)) ** 6
        pts.append((C + r * 1.08 * math.cos(t), 56 + r * math.sin(t)))
    draw.stroke_path(svg, "M48 30 Q50 18 56 12", "#7a4a24", 4)
    draw.body(svg, geom.ellipse_points(64, 20, 11, 5.5, -25, 24), "#4cae3a")
    draw.body(svg, pts, green)
    draw.highlight(svg, 33, 46, 5.5, 9, 25)


def key(svg):
    gold = GOLD
    svg.circle(30, 36, 18, gold, stroke=GOLD_DARK, stroke_width=4)
    svg.circle(30, 36, 7, WHITE, stroke=GOLD_DARK, stroke_width=3)
    draw.body(svg, draw.capsule(44, 46, 80, 82, 6), gold, GOLD_DARK)
    for t in (0.55, 0.8):
        x, y = 44 + 36 * t, 46 + 36 * t
        draw.body(svg, draw.capsule(x, y, x + 9, y - 9, 4), gold, GOLD_DARK, 3)
    draw.highlight(svg, 24, 28, 5, 2.6, -40)


def shell(svg):
    pink = "#ffae9a"
    fan = [(C, 84)] + geom.arc_points(C, 84, 64, 215, 325, 16)
    fan = geom.rounded(fan, 5, 3)
    draw.body(svg, fan, pink)
    for a in range(225, 320, 16):
        x = C + 56 * math.cos(math.radians(a))
        y = 84 + 56 * math.sin(math.radians(a))
        draw.stroke_path(svg, f"M48 80 L{x:.1f} {y:.1f}", darker(pink, 0.25), 2.5)
    draw.body(svg, geom.rounded_rect(38, 78, 20, 10, 4), darker(pink, 0.1))
    draw.highlight(svg, 36, 34, 7, 3.5, -25)


def feather(svg):
    blue = "#5fc3e4"
    pts = []
    for i in range(31):
        t = i / 30
        x = 22 + 52 * t
        y = 80 - 64 * t
        w = 13 * math.sin(math.pi * t) ** 0.8
        pts.append((x - w * 0.78, y - w * 0.62))
    for i in range(31):
        t = 1 - i / 30
        x = 22 + 52 * t
        y = 80 - 64 * t
        w = 13 * math.sin(math.pi * t) ** 0.8
        pts.append((x + w * 0.78, y + w * 0.62))
    draw.body(svg, pts, blue)
    draw.stroke_path(svg, "M14 90 L72 18", darker(blue, 0.4), 3)
    draw.stroke_path(svg, "M50 46 L42 36 M58 36 L54 26", darker(blue, 0.2), 2)
    draw.highlight(svg, 40, 50, 3, 9, 38)


def flower(svg):
    petal = "#ff8ac2"
    for i in range(5):
        a = -90 + 72 * i
        x = C + 21 * math.cos(math.radians(a))
        y = C + 21 * math.sin(math.radians(a))
        draw.body(svg, geom.ellipse_points(x, y, 16, 13, a, 28), petal)
    draw.body(svg, geom.circle_points(C, C, 13, 32), "#ffd23a", "#c98a12")
    draw.highlight(svg, 44, 44, 4, 2.5, -35)


def clover(svg):
    green = "#36b25a"
    draw.stroke_path(svg, "M50 52 Q58 74 70 86", darker(green, 0.3), 5)
    for a in (-135, -45, 45, 135):
        # Each leaf is a heart whose point faces the middle.
        x = C + 15 * math.cos(math.radians(a))
        y = C + 15 * math.sin(math.radians(a))
        heart = geom.heart_points(0, 0, 1.05, 40)
        heart = geom.rotate_about(heart, a + 90, 0, 0)
        draw.body(svg, geom.translate(heart, x, y), green)
    svg.circle(C, C, 4, darker(green, 0.2))
    draw.highlight(svg, 34, 30, 5, 3, -40)


def moon(svg):
    pale = "#ffe27a"
    pts = draw.crescent(C, C, 34, 16, -10, 28)
    draw.body(svg, pts, pale, "#c9a23a")
    svg.circle(30, 60, 3.5, darker(pale, 0.12))
    svg.circle(26, 44, 2.5, darker(pale, 0.12))
    draw.highlight(svg, 24, 34, 3, 7, 30)


def gem(svg):
    cyan = "#46d6e8"
    outline = [(28, 24), (68, 24), (84, 42), (48, 86), (12, 42)]
    draw.body(svg, outline, cyan, darker(cyan, 0.45))
    svg.poly([(28, 24), (40, 42), (12, 42)], lighter(cyan, 0.35))
    svg.poly([(40, 42), (56, 42), (48, 86)], lighter(cyan, 0.2))
    svg.poly([(68, 24), (84, 42), (56, 42)], darker(cyan, 0.12))
    draw.stroke_path(svg, "M12 42 L84 42 M28 24 L40 42 L48 24 L56 42 L68 24 M40 42 L48 86 L56 42",
                     darker(cyan, 0.35), 2)
    draw.highlight(svg, 34, 32, 5, 2.5, -20)


def drop(svg):
    blue = "#3f9bf0"
    bottom = geom.arc_points(C, 60, 26, 0, 180, 24)
    right = [(C + 8, 26), (C + 18, 40)]
    left = [(C - 18, 40), (C - 8, 26)]
    pts = [(C, 12)] + right + bottom + left
    draw.body(svg, geom.rounded(pts, 4, 3), blue)
    draw.highlight(svg, 38, 56, 4, 9, 15)


def snowflake(svg):
    ice = "#8fd8ff"
    edge = darker(ice, 0.45)
    arms = []
    for i in range(6):
        a = math.radians(-90 + 60 * i)
        ex, ey = C + 36 * math.cos(a), C + 36 * math.sin(a)
        arms.append(f"M{C} {C} L{ex:.2f} {ey:.2f}")
        for d, s in ((22, 9), (30, 6)):
            bx, by = C + d * math.cos(a), C + d * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(50)
                arms.append(f"M{bx:.2f} {by:.2f} L{bx + s * math.cos(b):.2f} {by + s * math.sin(b):.2f}")
    d = " ".join(arms)
    draw.stroke_path(svg, d, edge, 9)
    draw.stroke_path(svg, d, ice, 4.5)
    svg.circle(C, C, 7, WHITE, stroke=edge, stroke_width=2.5)


def fish(svg):
    orange = "#ff8c3a"
    draw.body(svg, geom.rounded([(66, 48), (88, 30), (86, 66)], 5, 3), darker(orange, 0.1))
    draw.body(svg, geom.ellipse_points(42, 48, 32, 21, 0, 44), orange)
    draw.stroke_path(svg, "M56 34 Q62 48 56 62", darker(orange, 0.3), 2.5)
    draw.body(svg, [(34, 28), (52, 22), (50, 30)], darker(orange, 0.15), None, 2)
    svg.circle(24, 44, 5.5, WHITE, stroke=INK, stroke_width=1.5)
    svg.circle(23, 44, 2.6, INK)
    draw.highlight(svg, 38, 36, 9, 3.5, -10)


def pinecone(svg):
    brown = "#9a6236"
    draw.body(svg, geom.ellipse_points(C, 52, 24, 34, 0, 44), brown, darker(brown, 0.45))
    for row in range(5):
        y = 30 + row * 11
        n = 3 if row in (0, 4) else 4
        for k in range(n):
            x = C - (n - 1) * 6 + k * 12
            svg.path(path_d([(x - 6, y), (x, y + 8), (x + 6, y)], closed=False), "none",
                     stroke=darker(brown, 0.4), stroke_width=2.5, stroke_linejoin="round")
    draw.body(svg, geom.rounded_rect(44, 10, 8, 10, 3), darker(brown, 0.2))
    draw.highlight(svg, 38, 36, 4, 8, 15, 0.45)


def carrot(svg):
    orange = "#ff8a2a"
    leafs = "#4cba4a"
    for a in (-30, 0, 30):
        tip = (52 + 24 * math.sin(math.radians(a)) + 10, 24 - 22 * math.cos(math.radians(a)))
        draw.body(svg, draw.capsule(62, 30, tip[0], tip[1], 5), leafs)
    body = geom.rounded([(44, 26), (78, 40), (22, 86)], 9, 6)
    draw.body(svg, body, orange)
    for y in (44, 56, 68):
        x = 60 - (y - 44) * 0.6
        draw.stroke_path(svg, f"M{x - 8:.1f} {y - 2} L{x + 2:.1f} {y + 3}", darker(orange, 0.3), 2.5)
    draw.highlight(svg, 44, 40, 7, 3, -50)


def lemon(svg):
    yellow = "#ffe03a"
    pts = geom.ellipse_points(C, C, 34, 25, -20, 48)
    tip1 = geom.rotate_about([(12, 48), (6, 48)], -20, C, C)
    tip2 = geom.rotate_about([(84, 48), (90, 48)], -20, C, C)
    draw.body(svg, geom.rounded([tip1[0], tip1[1], (tip1[0][0] + 4, tip1[0][1] + 7)], 2, 2), yellow, None, 3)
    draw.body(svg, geom.rounded([tip2[0], tip2[1], (tip2[0][0] - 4, tip2[0][1] - 7)], 2, 2), yellow, None, 3)
    draw.body(svg, pts, yellow)
    draw.highlight(svg, 36, 38, 10, 4.5, -25)


def umbrella(svg):
    canopy = "#7a6cf0"
    draw.stroke_path(svg, "M48 46 L48 78 Q48 88 58 86 Q64 84 62 76", INK, 5)
    dome = geom.arc_points(C, 50, 38, 180, 360, 30)
    scallops = []
    for k in range(4):
        x0 = 86 - k * 19
        scallops += geom.arc_points(x0 - 9.5, 50, 9.5, 0, -180, 8)[1:]
    pts = dome + scallops
    draw.body(svg, pts, canopy)
    draw.stroke_path(svg, "M48 12 Q40 30 38.5 50 M48 12 Q56 30 57.5 50", darker(canopy, 0.3), 2.5)
    svg.circle(C, 11, 3.5, darker(canopy, 0.3))
    draw.highlight(svg, 30, 30, 8, 3.5, -40)


ALL = [
    ("acorn", acorn), ("bell", bell), ("cherry", cherry), ("leaf", leaf), ("mushroom", mushroom),
    ("apple", apple), ("key", key), ("shell", shell), ("feather", feather), ("flower", flower),
    ("clover", clover), ("moon", moon), ("gem", gem), ("drop", drop), ("snowflake", snowflake),
    ("fish", fish), ("pine cone", pinecone), ("carrot", carrot), ("lemon", lemon), ("umbrella", umbrella),
]
