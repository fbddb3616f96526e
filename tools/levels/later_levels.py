"""The design table of levels 101 to 400, read by levels_table.py (same row format).

The levels that bring in an element are laid by hand below (INTRODUCED); every other row is drawn from the
elements met so far by its level number alone (a seeded draw, so the table never changes unless this file
does): a board shape, one to three elements, each with its target. The level after an element's first one
shows it alone again; the next five lean on it.

Elements and where they come in (their map tip, and their tutorial step where there is one): treasures 101
(step), fences 141 (step: the one swap that no fence stands across), grass 161, pests 191 (step), pollution 301
(step through the first turn), magic boxes 341 (step through the first turn), the five-moves piece 371 (step
through the first turn).
"""

import random

from levels_table import (BLUE, BOMB, CAGE, CHOCOLATE, COLLECTIBLE, COOKIE, GINGER, GRASS, LINE,
                          MARSHMALLOW, ORANGE, POLLUTION, PURPLE, RAINBOW, RED, ROCK, SCORE, WAFFLE, XB,
                          YELLOW, GREEN, block, corners, full, layer, put)

COLOUR_TARGETS = {"b": BLUE, "g": GREEN, "o": ORANGE, "u": PURPLE, "r": RED, "y": YELLOW}

# Where each element comes in; before that level no drawn row uses it.
FIRST = {"waffle": 13, "marshmallow": 7, "ice": 20, "chocolate": 41, "cage": 61, "rock": 81, "ginger": 31,
         "special": 26, "cookie": 6, "treasure": 101, "fence": 141, "grass": 161, "pest": 191,
         "pollution": 301, "box": 341, "plus5": 371}
# Past this level the drawn rows are lighter: five colours, three elements on every third level only, a tenth
# level less heavy, pollution targets just past what is laid, treasures only above plain cookies.
LIGHTER_FROM = 250
INTRODUCED = {101: "treasure", 141: "fence", 161: "grass", 191: "pest", 301: "pollution", 341: "box",
              371: "plus5"}


def shapes():
    """Board shapes, at most nine by nine (the Play screen's most)."""
    waisted = [".. ... ..", ".........", ".........", " ....... ", " ....... ", ".........", ".........",
               ".. ... .."]
    ring = ["........", "........", "........", "...  ...", "...  ...", "........", "........", "........"]
    passing = ["........", "........", "........", "==....==", "........", "........", "........", "........"]
    diamond = ["  .....  ", " ....... ", ".........", ".........", ".........", ".........", ".........",
               " ....... ", "  .....  "]
    return [full(8, 8), full(9, 9), full(8, 9), full(9, 8), corners(8, 8), corners(9, 9), waisted, ring,
            passing, diamond]


def _free(board, rng, count, rows=None):
    """`count` distinct cells holding a random cookie, in the given rows (all rows by default)."""
    cells = [(i, j) for i, row in enumerate(board) for j, ch in enumerate(row)
             if ch == "." and (rows is None or i in rows)]
    rng.shuffle(cells)
    return sorted(cells[:count])


def _cells(board, rows):
    return [(i, j) for i in rows for j, ch in enumerate(board[i]) if ch not in " ="]


def _open_below(board, i, j, plain=False):
    """Whether a piece at (i, j) can fall to the bottom row: every cell below it is a cell of the board (and,
    with `plain`, holds a cookie, no blocker)."""
    return all(board[k][j] not in " =" and (not plain or board[k][j] == ".") for k in range(i + 1, len(board)))


class Row:
    """One level's row being drawn: its board, layers, targets and extras."""

    def __init__(self, n, board, colours):
        self.n, self.board, self.colours = n, board, colours
        self.h, self.w = len(board), len(board[0])
        self.targets, self.extra = [], {}

    def place(self, cells, ch):
        self.board = put(self.board, cells, ch)

    def grid(self, kind, cells, ch):
        """Marks `cells` in a layer grid; ice and cages only over plain random cookies, and never both on one
        cell (a frozen cage cannot be opened by the runs it needs)."""
        grid = self.extra.get(kind) or full(self.w, self.h)
        keep = [c for c in cells if self.board[c[0]][c[1]] not in " ="]
        if kind in ("freeze", "cage"):
            other = self.extra.get("cage" if kind == "freeze" else "freeze") or full(self.w, self.h)
            keep = [(i, j) for i, j in keep if self.board[i][j] == "." and other[i][j] == "."]
        self.extra[kind] = put(grid, keep, ch)
        return keep

    def target(self, *t):
        if len(self.targets) < 4:
            self.targets.append(tuple(t))


def add_element(row, name, rng, heavy):
    """Puts one element on the row's board with its target; `heavy` asks for more of it."""
    n, h = row.n, row.h
    late = n > LIGHTER_FROM
    more = (1.15 if late else 1.3) if heavy else 1.0
    if name == "waffle":
        layers = rng.choice("123" if n > 150 else "12")
        top = rng.randrange(h - 3, h - 1)
        cells = _cells(row.board, range(top, top + 2))
        row.grid("waffle", cells, layers)
        row.target(WAFFLE, max(4, min(len(cells) * int(layers), int(len(cells) * int(layers) * 0.9 * more))))
    elif name == "marshmallow":
        cells = _free(row.board, rng, int(rng.randint(9, 13) * more), rows=range(1, h - 1))
        row.place(cells, "M")
        row.target(MARSHMALLOW, len(cells))
    elif name == "ice":
        top = rng.randrange(1, h - 3)
        row.grid("freeze", _cells(row.board, [top])[1:-1], rng.choice("12"))
    elif name == "chocolate":
        layers = rng.choice("123")
        cells = _free(row.board, rng, int(rng.randint(5, 8) * more), rows=range(1, h - 2))
        row.place(cells, layers)
        row.target(CHOCOLATE, len(cells) * int(layers))
    elif name == "cage":
        top = rng.randrange(2, h - 2)
        cells = row.grid("cage", _cells(row.board, [top])[1:-1], "c")
        if cells:
            row.target(CAGE, len(cells))
    elif name == "rock":
        cells = _free(row.board, rng, int(rng.randint(4, 6) * more), rows=range(1, h - 1))
        row.place(cells, "R")
        row.target(ROCK, len(cells))
    elif name == "ginger":
        columns = sorted(rng.sample(range(1, row.w - 1), 4))
        row.extra["ginger"] = {"max": rng.choice([1, 2]), "columns": columns}
        row.target(GINGER, rng.randint(3, 4))
    elif name == "special":
        kind, amount = rng.choice([(LINE, 4), (BOMB, 2), (XB, 1), (RAINBOW, 1)])
        row.target(kind, amount)
    elif name == "cookie":
        colour = rng.choice(row.colours)
        row.target(COOKIE, int(rng.randint(26, 32) * more), COLOUR_TARGETS[colour])
    elif name == "treasure":
        # Only where a treasure can fall all the way down; it leaves at the bottom of such a column.
        cells = [c for c in _free(row.board, rng, row.w * h, rows=range(1, h // 2))
                 if _open_below(row.board, *c, plain=late)]
        rng.shuffle(cells)
        cells = sorted(cells[:rng.randint(1, 2)])
        row.place(cells, "T")
        exits = [j for j in range(row.w) if row.board[h - 1][j] not in " ="]
        row.extra["collect"] = {"max": len(cells), "columns": exits}
        row.target(COLLECTIBLE, len(cells), 1)
    elif name == "fence":
        if rng.random() < 0.5:
            at = rng.randrange(2, row.w - 2)
            row.grid("fence", [(i, at) for i in range(1, h - 1)], "r")
        else:
            at = rng.randrange(2, h - 2)
            row.grid("fence", [(at, j) for j in range(1, row.w - 1)], "b")
    elif name == "grass":
        top = rng.randrange(h - 2, h)
        left = rng.randrange(1, row.w - 4)
        row.grid("grass", [(top, j) for j in range(left, left + 3)] + [(top - 1, left + 1)], "g")
        row.target(GRASS, int(rng.randint(18, 26) * more))
    elif name == "pest":
        cells = _free(row.board, rng, rng.randint(1, 2), rows=range(0, 2))
        row.place(cells, "P")
        row.extra["pests"] = rng.randint(2, 3)
        if not row.targets:
            row.target(SCORE, 1000 * rng.randint(6, 9))
    elif name == "pollution":
        cells = _free(row.board, rng, rng.randint(1, 2), rows=range(2, h - 2))
        row.place(cells, "X")
        row.target(POLLUTION, len(cells) + (1 if late else rng.randint(1, 3)))
    elif name == "box":
        cells = _free(row.board, rng, rng.randint(1, 2), rows=range(2, h - 2))
        row.place(cells, "B")
        colour = rng.choice(row.colours)
        row.extra["box"] = colour
        row.target(COOKIE, int(rng.randint(24, 30) * more), COLOUR_TARGETS[colour])
    elif name == "plus5":
        row.place(_free(row.board, rng, rng.randint(1, 2), rows=range(2, h - 2)), "+")
        if not row.targets:
            colour = rng.choice(row.colours)
            row.target(COOKIE, rng.randint(26, 32), COLOUR_TARGETS[colour])


# Elements that set a target; the others (ice, fences, pests, the five-moves piece) only stand in the way or
# help, and come with one of these.
TARGETED = ["waffle", "marshmallow", "chocolate", "cage", "rock", "ginger", "special", "cookie", "treasure",
            "grass", "pollution", "box"]


def newest(n):
    """The element brought in last at or before level n, and that level."""
    at = max(k for k in INTRODUCED if k <= n)
    return INTRODUCED[at], at


def drawn(n):
    """The row of a level that brings in nothing new."""
    rng = random.Random(n * 7919)
    colours = rng.choice(["bgory", "bgoru", "bgouy", "bgury"])
    if n % 17 == 0 and n <= LIGHTER_FROM:
        colours = "bgoury"
    shape = shapes()[rng.randrange(len(shapes()))]
    row = Row(n, shape, colours)
    available = [e for e, first in FIRST.items() if first <= n]
    lean, since = newest(n)
    picks = []
    if n - since <= 6:
        picks.append(lean)  # the newest element, five levels more
    count = 1 if n < 130 else (2 if n < 260 or (n > LIGHTER_FROM and n % 3) else 3)
    count = min(count, 3) - (1 if n % 10 == 1 else 0)  # after each tenth level, a lighter one
    while len(picks) < max(1, count):
        e = rng.choice(available)
        if e not in picks:
            picks.append(e)
    if not any(p in TARGETED for p in picks):
        picks.append(rng.choice([e for e in TARGETED if FIRST[e] <= n]))
    for k, e in enumerate(picks):
        add_element(row, e, rng, heavy=(k == 0 and n % 10 == 0))
    if not row.targets:
        add_element(row, "cookie", rng, heavy=False)
    return row


def introduced(n, name):
    """The hand-laid row of the level that brings in `name`."""
    if name == "treasure":
        # A treasure above a ready swap of the bottom row: the run under it brings it down.
        board = put(full(8, 8), [(6, 3), (3, 5)], "T")
        board = put(board, [(7, 1), (7, 2), (7, 4)], "r")
        board = put(board, [(7, 3)], "b")
        return dict(board=board, colours="bgory", targets=[(COLLECTIBLE, 2, 1)], collect={"max": 2},
                    note="treasures (its tutorial step and map tip): a run under one brings it down")
    if name == "fence":
        # The step allows only cell 45 to the right (row 5, columns 5 and 6 of eight): three reds in a row;
        # the fence beside it keeps the tempting swap from above.
        board = put(full(8, 8), [(5, 3), (5, 4), (5, 6), (4, 5)], "r")
        board = put(board, [(5, 5)], "b")
        fence = put(full(8, 8), [(4, 5)], "b")
        fence = put(fence, [(i, 1) for i in range(1, 7)], "r")
        return dict(board=board, colours="bgory", targets=[(COOKIE, 20, RED), (SCORE, 2500)], fence=fence,
                    note="fences (its tutorial step and map tip): no swap across them")
    if name == "grass":
        grass = layer(8, 8, [(7, 3), (7, 4), (6, 3), (6, 4)], "g")
        return dict(board=full(8, 8), colours="bgory", targets=[(GRASS, 14)], grass=grass,
                    note="grass (its map tip): matches that touch it spread it")
    if name == "pest":
        board = put(full(8, 8), [(1, 2), (1, 5)], "P")
        return dict(board=board, colours="bgory", targets=[(SCORE, 3000)], pests=2,
                    note="pests (their tutorial step and map tip): each eats a cookie a turn")
    if name == "pollution":
        board = put(full(8, 8), [(2, 3), (2, 4)], "X")
        return dict(board=board, colours="bgory", targets=[(POLLUTION, 3)],
                    note="pollution (its tutorial step and map tip): one more each turn none is cleared")
    if name == "box":
        # A box above a ready swap: the run beside it opens it.
        board = put(full(8, 8), [(4, 3)], "B")
        board = put(board, [(5, 1), (5, 2), (5, 4)], "r")
        board = put(board, [(5, 3)], "b")
        return dict(board=board, colours="bgory", targets=[(COOKIE, 24, RED)], box="r",
                    note="magic boxes (their tutorial step and map tip): a run beside one opens it")
    if name == "plus5":
        # The five-moves piece above a ready swap (row 3, column 5 to the right): the run beside it gives five
        # more moves.
        board = put(corners(8, 8), [(2, 5)], "+")
        board = put(board, [(3, 3), (3, 4), (3, 6)], "r")
        board = put(board, [(3, 5)], "b")
        return dict(board=board, colours="bgory", targets=[(COOKIE, 24, BLUE), (COOKIE, 24, RED)],
                    note="the five-moves piece (its tutorial step and map tip): a run beside it gives five moves")
    raise KeyError(name)


# Levels the bot found far off their place on the curve at any number of moves: their targets' amounts scaled
# (up only where the board holds more to clear).
ADJUST = {135: 0.7, 168: 0.6, 169: 0.5, 187: 0.7, 198: 0.7, 203: 1.5, 272: 0.5, 280: 0.7, 304: 1.6, 320: 0.7,
          326: 1.6, 330: 0.5, 350: 0.6, 369: 0.4, 372: 1.8, 381: 1.6, 382: 1.5, 390: 1.5}
SCALABLE = (SCORE, COOKIE, GRASS, LINE, BOMB, GINGER)


def adjusted(entry, factor):
    targets = []
    for t in entry["targets"]:
        kind, amount = t[0], t[1]
        if kind in SCALABLE or factor < 1:
            amount = max(1, int(round(amount * factor)))
        targets.append((kind, amount) + tuple(t[2:]))
    if factor > 1 and not any(t[0] in SCALABLE for t in targets):
        # Nothing to scale up: another colour's cookies on top.
        colour = entry["colours"][entry["level"] % len(entry["colours"])]
        targets.append((COOKIE, int(12 * factor), COLOUR_TARGETS[colour]))
    return dict(entry, targets=targets[:4])


def rows(first=101, last=400):
    """Every row of levels first..last, as levels_table's level() takes them."""
    out = []
    for n in range(first, last + 1):
        if n in INTRODUCED:
            entry = introduced(n, INTRODUCED[n])
        elif n - 1 in INTRODUCED:
            # The breather after a new element: it alone, on a plain board, with fewer colours.
            lean = INTRODUCED[n - 1]
            row = Row(n, full(8, 8), "bgor" if lean != "pest" else "bgory")
            add_element(row, lean, random.Random(n), heavy=False)
            if not row.targets:
                row.target(SCORE, 3000)
            entry = dict(board=row.board, colours=row.colours, targets=row.targets, note="a breather", **row.extra)
        else:
            row = drawn(n)
            entry = dict(board=row.board, colours=row.colours, targets=row.targets, **row.extra)
        entry["level"] = n
        entry.setdefault("moves", 30)
        if n in ADJUST:
            entry = adjusted(entry, ADJUST[n])
        out.append(entry)
    return out
