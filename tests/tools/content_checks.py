"""Checks of the content generator's own parts: the picture checker refuses what would draw blank, borders
meet their neighbours."""

import os
import sys
import unittest

sys.dont_write_bytecode = True
ROOT = os.environ.get("TESSEL_SOURCE_DIR") or os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import board  # noqa: E402
import svgcheck  # noqa: E402

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">'


def svg(body, head=HEAD):
    return (head + body + "</svg>").encode()


class PictureChecker(unittest.TestCase):
    def test_plain_shapes_pass(self):
        ok = svg('<defs><radialGradient id="a" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#fff"/>'
                 '</radialGradient></defs><g transform="translate(1 1) scale(0.5)"><circle cx="4" cy="4" r="3" '
                 'fill="url(#a)"/><path d="M0 0 L4 0 Q6 2 4 4 C3 5 2 5 1 4 A2 2 0 0 1 0 0 Z" fill="#123456"/></g>')
        self.assertEqual(svgcheck.problems(ok), [])

    def test_refuses_what_the_rasteriser_would_skip_or_misdraw(self):
        cases = [
            ('<text x="0" y="4">hi</text>', "<text>"),
            ('<rect x="0" y="0" width="8" height="8" fill="#000" filter="url(#f)"/>', "filter"),
            ('<mask id="m"/>', "<mask>"),
            ('<image href="a.png"/>', "<image>"),
            ('<rect x="0" y="0" width="8" height="8" fill="url(#late)"/>'
             '<linearGradient id="late" x1="0%" y1="0%" x2="0%" y2="100%"/>', "before it is defined"),
            ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"/>', "percentage"),
            ('<rect x="0" y="0" width="8" height="8" fill="#000" style="fill:red"/>', "style"),
            ('<g transform="matrix(1 0 0 1 0 0)"><rect x="0" y="0" width="1" height="1" fill="#000"/></g>',
             "transform"),
            ('<path d="M0 0 H4 V4 Z" fill="#000"/>', "commands"),
        ]
        for body, expected in cases:
            with self.subTest(body=body):
                found = svgcheck.problems(svg(body))
                self.assertTrue(any(expected in p for p in found), f"{expected!r} not in {found}")

    def test_refuses_a_bad_root(self):
        self.assertTrue(svgcheck.problems(svg("", '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">')))
        self.assertTrue(svgcheck.problems(
            svg("", '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 16 16">')))
        self.assertTrue(svgcheck.problems(b"<svg"))


def world(side, point):
    """Where a point of a border sprite lands, in cell pixels from the cell centre (y up), when the board
    places the border 0.55 units (55 pixels) out from the cell's centre."""
    w, h = (96, 24) if side in ("top", "bottom") else (24, 96)
    x, y = point
    lx, ly = x - w / 2, h / 2 - y
    offset = {"top": (0, 55), "bottom": (0, -55), "left": (-55, 0), "right": (55, 0)}[side]
    return lx + offset[0], ly + offset[1]


def outer_line(side, start, end):
    svg_doc = board.border(side, start, end).text()
    line = next(l for l in svg_doc.splitlines() if "<polyline" in l)
    pts = line.split('points="')[1].split('"')[0].split()
    return [tuple(float(v) for v in p.split(",")) for p in pts]


class Borders(unittest.TestCase):
    def test_a_bevel_meets_the_diagonal_cells_border_in_a_mitre(self):
        # Cell A at (0, 0) with a tile up-left at (-96, 96) and open cells above and to the left of it:
        # A's top border starts with a bevel, the up-left cell's right border ends with one. Their outer
        # lines must meet in one point.
        a_top = world("top", outer_line("top", "bevel", "straight")[0])
        up_left_right = world("right", outer_line("right", "straight", "bevel")[-1])
        up_left_right = (up_left_right[0] - 96, up_left_right[1] + 96)
        self.assertAlmostEqual(a_top[0], up_left_right[0], places=1)
        self.assertAlmostEqual(a_top[1], up_left_right[1], places=1)

    def test_straight_ends_continue_into_the_next_cell_at_the_same_depth(self):
        for side in ("top", "bottom", "left", "right"):
            with self.subTest(side=side):
                line = outer_line(side, "straight", "straight")
                first, last = world(side, line[0]), world(side, line[-1])
                if side in ("top", "bottom"):
                    self.assertAlmostEqual(first[1], last[1])
                    self.assertAlmostEqual(last[0] - first[0], 96)
                else:
                    self.assertAlmostEqual(first[0], last[0])
                    self.assertAlmostEqual(first[1] - last[1], 96)

    def test_a_corner_rounds_from_the_outer_edge_down_to_the_cell_corner(self):
        line = outer_line("left", "corner", "corner")
        top, bottom = world("left", line[0]), world("left", line[-1])
        self.assertAlmostEqual(top[0], -48, places=1)
        self.assertAlmostEqual(top[1], 48, places=1)
        self.assertAlmostEqual(bottom[0], -48, places=1)
        self.assertAlmostEqual(bottom[1], -48, places=1)


if __name__ == "__main__":
    unittest.main()
