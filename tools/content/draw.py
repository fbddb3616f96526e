"""Drawing habits shared by every sprite: flat fill, a soft darker outline, one highlight."""

import math

import geom
from palette import darker, WHITE
from svg import path_d, paths_d


def body(svg, points, fill, outline=None, width=4.0, opacity=None):
    """A flat shape with its outline; the outline defaults to a darker shade of the fill."""
    svg.path(path_d(points), fill, stroke=outline or darker(fill), stroke_width=width,
             stroke_linejoin="round", opacity=opacity)


def flat(svg, points, fill, opacity=None):
    svg.path(path_d(points), fill, opacity=opacity)


def highlight(svg, cx, cy, rx, ry, angle, opacity=0.6):
    """The one highlight: a tilted white oval towards the top left."""
    svg.path(path_d(geom.ellipse_points(cx, cy, rx, ry, angle, 28)), WHITE, opacity=opacity)


def outlined_parts(svg, parts, fill, outline=None, width=7.0):
    """Several overlapping parts read as one figure: all outlines first, then all fills on top."""
    edge = outline or darker(fill)
    for p in parts:
        svg.path(path_d(p), edge, stroke=edge, stroke_width=width, stroke_linejoin="round")
    for p in parts:
        svg.path(path_d(p), fill)


def capsule(x1, y1, x2, y2, r, steps=10):
    """A stadium between two points: a thick round-ended stroke as a polygon."""
    a = math.degrees(math.atan2(y2 - y1, x2 - x1))
    out = geom.arc_points(x2, y2, r, a - 90, a + 90, steps)
    out += geom.arc_points(x1, y1, r, a + 90, a + 270, steps)
    return out


def ring(svg, cx, cy, r, width, colour, opacity=None):
    svg.circle(cx, cy, r, "none", stroke=colour, stroke_width=width, opacity=opacity)


def stroke_path(svg, d, colour, width, opacity=None):
    svg.path(d, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
             stroke_linejoin="round", opacity=opacity)


def crescent(cx, cy, r, cut_dx, cut_dy, cut_r, steps=48):
    """The part of a disc outside a second, offset disc (a moon), as one polygon."""
    outer = []
    inner = []
    for i in range(steps + 1):
        t = 2 * math.pi * i / steps
        x, y = cx + r * math.cos(t), cy + r * math.sin(t)
        if math.hypot(x - (cx + cut_dx), y - (cy + cut_dy)) >= cut_r:
            outer.append((x, y))
    # Walk the cut circle back through the inside of the disc.
    for i in range(steps * 2 + 1):
        t = 2 * math.pi * i / (steps * 2)
        x, y = cx + cut_dx + cut_r * math.cos(t), cy + cut_dy + cut_r * math.sin(t)
        if math.hypot(x - cx, y - cy) <= r:
            inner.append((x, y))
    # Both arcs are ordered by angle about their own centre, measured from the direction away from the
    # cut, so neither wraps round and the outline runs horn to horn without crossing itself.
    base = math.atan2(-cut_dy, -cut_dx)

    def ang(p, ox, oy):
        a = math.atan2(p[1] - oy, p[0] - ox) - base
        while a < -math.pi:
            a += 2 * math.pi
        while a > math.pi:
            a -= 2 * math.pi
        return a
    outer.sort(key=lambda p: ang(p, cx, cy))
    inner.sort(key=lambda p: ang(p, cx + cut_dx, cy + cut_dy), reverse=True)
    return outer + inner


def multi(svg, polys, fill, opacity=None):
    if polys:
        svg.path(paths_d(polys), fill, opacity=opacity)
