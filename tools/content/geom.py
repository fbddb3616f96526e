"""Outlines as point lists, so stripes and bands can be cut to a shape without clip paths."""

import math


def circle_points(cx, cy, r, steps=72, start=-math.pi / 2):
    return [(cx + r * math.cos(start + 2 * math.pi * i / steps),
             cy + r * math.sin(start + 2 * math.pi * i / steps)) for i in range(steps)]


def ellipse_points(cx, cy, rx, ry, angle_deg=0.0, steps=40):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    out = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return out


def arc_points(cx, cy, r, a0_deg, a1_deg, steps=16):
    """Points along an arc from a0 to a1 (degrees, clockwise on screen as the angle grows)."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0_deg + (a1_deg - a0_deg) * i / steps)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular_polygon(cx, cy, r, n, start_deg=-90.0):
    return [(cx + r * math.cos(math.radians(start_deg + 360.0 * i / n)),
             cy + r * math.sin(math.radians(start_deg + 360.0 * i / n))) for i in range(n)]


def star_polygon(cx, cy, outer, inner, n=5, start_deg=-90.0):
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start_deg + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded(points, radius, steps=6):
    """Rounds every corner of a simple polygon (convex or not) with arcs tangent to both edges."""
    n = len(points)
    out = []
    for i in range(n):
        px, py = points[i - 1]
        vx, vy = points[i]
        nx, ny = points[(i + 1) % n]
        ax, ay = px - vx, py - vy
        bx, by = nx - vx, ny - vy
        la, lb = math.hypot(ax, ay), math.hypot(bx, by)
        if la == 0 or lb == 0:
            continue
        ax, ay, bx, by = ax / la, ay / la, bx / lb, by / lb
        cos_t = max(-1.0, min(1.0, ax * bx + ay * by))
        theta = math.acos(cos_t)
        if theta < 1e-3 or math.pi - theta < 1e-3:
            out.append((vx, vy))
            continue
        # Never let the arc eat more than half of either edge.
        r = min(radius, 0.5 * min(la, lb) * math.tan(theta / 2))
        d = r / math.tan(theta / 2)
        p1 = (vx + ax * d, vy + ay * d)
        p2 = (vx + bx * d, vy + by * d)
        hx, hy = ax + bx, ay + by
        lh = math.hypot(hx, hy)
        hx, hy = hx / lh, hy / lh
        c = (vx + hx * r / math.sin(theta / 2), vy + hy * r / math.sin(theta / 2))
        a1 = math.atan2(p1[1] - c[1], p1[0] - c[0])
        a2 = math.atan2(p2[1] - c[1], p2[0] - c[0])
        delta = a2 - a1
        while delta > math.pi:
            delta -= 2 * math.pi
        while delta < -math.pi:
            delta += 2 * math.pi
        for k in range(steps + 1):
            a = a1 + delta * k / steps
            out.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return out


def rounded_rect(x, y, w, h, r, steps=6):
    return rounded([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r, steps)


def heart_points(cx, cy, scale, steps=80):
    """The classic heart curve, point up at the bottom, centred on its box."""
    raw = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        raw.append((x, y))
    ys = [p[1] for p in raw]
    mid = (min(ys) + max(ys)) / 2
    return [(cx + x * scale, cy + (y - mid) * scale) for x, y in raw]


def centroid(points):
    sx = sum(p[0] for p in points) / len(points)
    sy = sum(p[1] for p in points) / len(points)
    return sx, sy


def scale_about(points, sx, sy, ox, oy):
    return [(ox + (x - ox) * sx, oy + (y - oy) * sy) for x, y in points]


def translate(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]


def rotate_about(points, angle_deg, ox, oy):
    a = math.radians(angle_deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * ca - (y - oy) * sa, oy + (x - ox) * sa + (y - oy) * ca) for x, y in points]


def clip_halfplane(points, nx, ny, c):
    """Keeps the part of the polygon where nx*x + ny*y <= c (one Sutherland-Hodgman pass)."""
    out = []
    n = len(points)
    for i in range(n):
        cur = points[i]
        prev = points[i - 1]
        dc = nx * cur[0] + ny * cur[1] - c
        dp = nx * prev[0] + ny * prev[1] - c
        if dc <= 0:
            if dp > 0:
                t = dp / (dp - dc)
                out.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
            out.append(cur)
        elif dp <= 0:
            t = dp / (dp - dc)
            out.append((prev[0] + (cur[0] - prev[0]) * t, prev[1] + (cur[1] - prev[1]) * t))
    return out


def clip_band(points, angle_deg, centre, half_width, ox=48.0, oy=48.0):
    """The part of a polygon inside a straight band through (ox, oy) + centre along the band's normal.

    angle_deg 0 gives a vertical band (normal along x), 90 a horizontal one, 45 and -45 diagonals.
    """
    a = math.radians(angle_deg)
    nx, ny = math.cos(a), math.sin(a)
    mid = nx * ox + ny * oy + centre
    part = clip_halfplane(points, nx, ny, mid + half_width)
    part = clip_halfplane(part, -nx, -ny, -(mid - half_width))
    return part


def shrink(points, factor):
    cx, cy = centroid(points)
    return scale_about(points, factor, factor, cx, cy)


def bounds(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)
