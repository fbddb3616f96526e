"""A tiny SVG writer limited to what the game's rasteriser draws correctly.

Only <svg>, <defs>, <linearGradient>, <radialGradient>, <stop>, <g>, <rect>, <circle>, <ellipse>,
<polygon>, <polyline> and <path> are produced; no text, filters, masks, clip paths, CSS or links.
Numbers are rounded to two decimals so the output is stable byte for byte.
"""


def num(v):
    """Shortest stable text for a coordinate: two decimals at most, no trailing zeros."""
    s = f"{float(v):.2f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def path_d(points, closed=True):
    """Straight-segment path through the points."""
    if not points:
        return ""
    parts = [f"M{num(points[0][0])} {num(points[0][1])}"]
    parts += [f"L{num(x)} {num(y)}" for x, y in points[1:]]
    if closed:
        parts.append("Z")
    return "".join(parts)


def paths_d(polys):
    """Several closed polygons in one path (holes need the opposite winding)."""
    return "".join(path_d(p) for p in polys if len(p) >= 3)


def _attr_name(key):
    return key.rstrip("_").replace("_", "-")


def _attr_value(v):
    if isinstance(v, (int, float)):
        return num(v)
    return str(v)


class Svg:
    """One picture: defs first (the rasteriser looks gradients up as it reads), then the body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._depth = 0
        self._next_id = 0

    def _id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = f' stop-opacity="{num(opacity)}"' if opacity != 1 else ""
            out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{extra}/>')
        return "".join(out)

    @staticmethod
    def _box(v, user):
        # The rasteriser misreads bare fractions in box units; percentages it reads right.
        return num(v) if user else num(v * 100) + "%"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """A linear gradient; coordinates are fractions of the shape's box unless user is set."""
        gid = self._id("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        b = lambda v: self._box(v, user)
        self._defs.append(
            f'<linearGradient id="{gid}" x1="{b(x1)}" y1="{b(y1)}" x2="{b(x2)}" y2="{b(y2)}"{units}>'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        b = lambda v: self._box(v, user)
        focus = ""
        if fx is not None:
            focus = f' fx="{b(fx)}" fy="{b(fy)}"'
        self._defs.append(
            f'<radialGradient id="{gid}" cx="{b(cx)}" cy="{b(cy)}" r="{b(r)}"{focus}{units}>'
            f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    def add(self, tag, **attrs):
        text = " ".join(f'{_attr_name(k)}="{_attr_value(v)}"' for k, v in attrs.items() if v is not None)
        self._body.append("  " * (self._depth + 1) + f"<{tag} {text}/>")

    def begin_group(self, transform):
        self._body.append("  " * (self._depth + 1) + f'<g transform="{transform}">')
        self._depth += 1

    def end_group(self):
        self._depth -= 1
        self._body.append("  " * (self._depth + 1) + "</g>")

    def nest(self, inner, x, y, scale):
        """Draws another picture's body inside this one, moved and scaled. The inner picture may not use
        gradients: their ids would clash and their defs would land after the outer body began."""
        text = inner.text()
        if "<defs>" in text:
            raise ValueError("nested pictures may not use gradients")
        self.begin_group(f"translate({num(x)} {num(y)}) scale({scale:.4f})")
        for line in text.split("\n")[1:-2]:
            self._body.append("  " * (self._depth + 1) + line.strip())
        self.end_group()

    # Shorthands.
    def rect(self, x, y, w, h, fill, rx=None, **kw):
        self.add("rect", x=x, y=y, width=w, height=h, rx=rx, ry=rx, fill=fill, **kw)

    def circle(self, cx, cy, r, fill, **kw):
        self.add("circle", cx=cx, cy=cy, r=r, fill=fill, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)

    def poly(self, points, fill, **kw):
        self.add("polygon", points=pts(points), fill=fill, **kw)

    def line(self, points, stroke, width, **kw):
        kw.setdefault("stroke_linecap", "round")
        kw.setdefault("stroke_linejoin", "round")
        self.add("polyline", points=pts(points), fill="none", stroke=stroke, stroke_width=width, **kw)

    def path(self, d, fill, **kw):
        self.add("path", d=d, fill=fill, **kw)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        lines = [head]
        if self._defs:
            lines.append("  <defs>" + "".join(self._defs) + "</defs>")
        lines += self._body
        lines.append("</svg>")
        return "\n".join(lines) + "\n"
