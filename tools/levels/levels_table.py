"""The design table of levels 6 to 400: one row a level, read by design.py (rows 101 to 400 come from
later_levels.py).

A row: "level"; "board", rows of characters (tile and starting piece of each cell); "colours" in play
(b blue, g green, o orange, u purple, r red, y yellow); "targets", (kind, amount[, colour]) as the level file
writes them; "moves" and "stars" (tune.py measures both with the bot and keeps them in tuning.json, which
wins over the values here); optional layer grids of the board's size ("waffle" 1-3, "freeze" 1-3,
"cage" c, "grass" g, "fence" t b l r; "." is nothing); "ginger" (max on board, generator columns),
"pests" (max on board), "collect" (collectible exits), "box" (colours a magic box sprays), "note".

Board characters: "." a random cookie, " " no cell, "=" a pass-through cell, M marshmallow, 1-6 chocolate
of that many layers, R rock candy, G gingerbread, P pest, X pollution, B magic box, + five more moves,
* rainbow, H a red row breaker, V a blue column breaker, O a green bomb, K a yellow X breaker, T and U
collectibles 1 and 2, b g o u r y a plain cookie of that colour.

Elements come one at a time, each on the level of its map tip and tutorial step before it is mixed with
others: marshmallows 7, pass-through cells 8, collectibles 10, waffles 13, ice 20, line breakers 26, bombs 28,
rainbows 30, gingerbread 31, X breakers 37, chocolate 41, cages 61, rock candy 81; treasures (the collectibles'
own tip) 101, fences 141, grass 161, pests 191, pollution 301, magic boxes 341, the five-moves piece 371. The booster levels: 10, 13 and 16 unlock one each, and
12, 14, 15, 18, 25 teach one; their boards leave a piece that a booster reaches better than a swap.
"""

# Target kinds.
SCORE, COOKIE, MARSHMALLOW, WAFFLE, COLLECTIBLE = 1, 2, 3, 4, 5
LINE, BOMB, XB, CAGE, RAINBOW, GINGER, CHOCOLATE, ROCK, GRASS, POLLUTION = 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
BLUE, GREEN, ORANGE, PURPLE, RED, YELLOW = 1, 2, 3, 4, 5, 6


def full(width, height, ch="."):
    return [ch * width] * height


def put(rows, cells, ch):
    """The rows with `ch` at each (row, column) of `cells`."""
    grid = [list(r) for r in rows]
    for i, j in cells:
        grid[i][j] = ch
    return ["".join(r) for r in grid]


def layer(width, height, cells, ch):
    return put(full(width, height), cells, ch)


def block(top, left, height, width):
    return [(i, j) for i in range(top, top + height) for j in range(left, left + width)]


def corners(width, height):
    """A board without its four corner cells."""
    return put(full(width, height), [(0, 0), (0, width - 1), (height - 1, 0), (height - 1, width - 1)], " ")


def count(grid, chars):
    return sum(row.count(c) for row in grid for c in chars)


def default_stars(entry):
    """Stars before the bot has measured the level."""
    for t in entry["targets"]:
        if t[0] == SCORE:
            return [t[1], t[1] * 3 // 2, t[1] * 2]
    cells = sum(len(r) - r.count(" ") for r in entry["board"])
    return [cells * 15, cells * 35, cells * 55]


L = []


def level(n, board, colours, targets, moves, **extra):
    row = {"level": n, "board": board, "colours": colours, "targets": targets, "moves": moves}
    row.update(extra)
    L.append(row)


# ---- 6-10: the first elements (levels 1-5 are the tutorial's, hand-laid) ----------------------------------

level(6, full(8, 8), "bgory", [(COOKIE, 28, GREEN), (COOKIE, 28, ORANGE)], 25,
      note="two colours to collect")
level(7, put(full(8, 8), [(3, 1), (3, 3), (3, 4), (3, 6), (4, 1), (4, 3), (4, 4), (4, 6)], "M"), "bgour",
      [(MARSHMALLOW, 8)], 25, note="marshmallows (its tutorial step and map tip)")
level(8, ["........", "........", "........", "==....==", "........", "........", "........", "........"],
      "bgory", [(COOKIE, 18, RED), (COOKIE, 18, BLUE)], 25, note="pass-through cells")
level(9, put([" ....... "] + full(9, 7) + [" ....... "], [(4, 1), (4, 3), (4, 5), (4, 7), (2, 4), (6, 4)], "M"),
      "bgouy", [(MARSHMALLOW, 6), (SCORE, 2000)], 30, note="marshmallows again, corner holes")
level(10, put(full(7, 8), [(6, 1), (6, 3), (6, 5)], "T"), "bgory", [(COLLECTIBLE, 2, 1), (SCORE, 1200)], 30,
      collect={"max": 2}, note="collectibles; the +5 moves begin booster unlocks")

# ---- 11-19: boards take shapes; the booster tutorials ------------------------------------------------------

level(11, [" ...... ", "........", "........", "........", "........", "........", "........", " ...... "],
      "bgoru", [(SCORE, 3000)], 22)
level(12, ["M......M", "........", "........", "M......M", "........", "........", "........", "M......M"],
      "bgory", [(MARSHMALLOW, 4)], 22,
      note="the hammer's tutorial: corner marshmallows a swap reaches slowly")
level(13, full(8, 8), "bgoru", [(WAFFLE, 16)], 25, waffle=layer(8, 8, block(2, 2, 4, 3), "2"),
      note="waffles of two layers (its map tip); a booster unlocks")
level(14, full(8, 8), "bgouy", [(WAFFLE, 10)], 25, waffle=layer(8, 8, block(0, 0, 2, 8), "1"),
      note="the row booster's tutorial: waffles along whole rows")
level(15, put(full(9, 8), [(i, 4) for i in range(1, 8)], "M"), "bgory", [(MARSHMALLOW, 7)], 25,
      note="the column booster's tutorial: a column of marshmallows")
level(16, put(full(9, 9), [(0, 0), (0, 8), (8, 0), (8, 8)], " "), "bgour",
      [(WAFFLE, 6), (COOKIE, 20, ORANGE)], 25, waffle=layer(9, 9, block(3, 3, 3, 3), "1"),
      note="a booster unlocks")
level(17, ["........", "........", "=......=", "==....==", "==....==", "=......=", "........", "........"],
      "bgory", [(SCORE, 3000)], 24)
level(18, full(8, 9), "bgoury", [(COOKIE, 20, YELLOW)], 26,
      note="the rainbow booster's tutorial: six colours and many of one")
level(19, put(full(8, 8), [(0, 3), (0, 4), (7, 3), (7, 4), (3, 0), (4, 0), (3, 7), (4, 7)], "M"), "bgour",
      [(MARSHMALLOW, 8), (WAFFLE, 8)], 26, waffle=layer(8, 8, block(3, 2, 2, 4), "2"))

# ---- 20-30: ice, then the specials as targets --------------------------------------------------------------

level(20, full(8, 8), "bgory", [(COOKIE, 20, BLUE), (SCORE, 2500)], 25,
      freeze=layer(8, 8, block(3, 2, 2, 4), "1"), note="ice (its tutorial step and map tip)")
level(21, full(8, 8), "bgoru", [(SCORE, 3000)], 25, freeze=layer(8, 8, block(2, 2, 4, 4), "1"))
level(22, ["...  ...", "...  ...", "........", "........", "........", "........", "...  ...", "...  ..."],
      "bgory", [(COOKIE, 22, GREEN), (COOKIE, 22, RED)], 26)
level(23, put(full(8, 8), block(2, 2, 2, 4), "M"), "bgour", [(MARSHMALLOW, 8)], 24,
      freeze=layer(8, 8, block(5, 1, 1, 6), "1"), note="the bomb begin booster's tutorial: a clump")
level(24, full(9, 8), "bgory", [(WAFFLE, 12)], 26, waffle=layer(9, 8, block(5, 1, 2, 7), "1"),
      freeze=layer(9, 8, block(2, 2, 2, 5), "2"))
level(25, full(8, 8), "bgoury", [(COOKIE, 22, PURPLE), (COOKIE, 22, ORANGE)], 26,
      note="the oven's tutorial: six colours, few runs")
level(26, full(8, 8), "bgory", [(LINE, 3)], 25, note="make line breakers")
level(27, [" ...... ", "........", "...==...", "..====..", "..====..", "...==...", "........", " ...... "],
      "bgoru", [(WAFFLE, 9)], 26, waffle=layer(8, 8, block(0, 1, 2, 6), "2"))
level(28, full(8, 8), "bgor", [(BOMB, 1), (SCORE, 2500)], 26, note="make a bomb")
level(29, put(full(9, 9), block(0, 0, 1, 9), "M"), "bgoru", [(MARSHMALLOW, 9), (COOKIE, 25, BLUE)], 26)
level(30, full(8, 8), "bgor", [(RAINBOW, 1)], 30, note="make a rainbow cookie")

# ---- 31-40: gingerbread, X breakers, mixes -----------------------------------------------------------------

level(31, full(8, 8), "bgory", [(GINGER, 3)], 25, ginger={"max": 1, "columns": [2, 3, 4, 5]},
      note="gingerbread climbs from the marked bottom columns")
level(32, full(8, 9), "bgoru", [(GINGER, 4), (SCORE, 3000)], 26, ginger={"max": 2, "columns": [1, 3, 4, 6]})
level(33, [" ...... ", "........", "........", "........", "........", "...T....", "....T...", "........"],
      "bgory", [(COLLECTIBLE, 2, 1)], 28, collect={"max": 1})
level(34, full(8, 8), "bgoru", [(WAFFLE, 10), (SCORE, 3000)], 27, waffle=layer(8, 8, block(6, 0, 2, 8), "1"),
      freeze=layer(8, 8, block(1, 2, 2, 4), "1"))
level(35, put(full(8, 8), [(2, 1), (2, 6), (5, 1), (5, 6)], "M"), "bgory", [(GINGER, 3), (MARSHMALLOW, 4)], 27,
      ginger={"max": 1, "columns": [2, 3, 4, 5]})
level(36, ["........", "........", "........", "===..===", "........", "..T.....", ".....T..", "........"],
      "bgoru", [(COLLECTIBLE, 2, 1), (SCORE, 2500)], 28, collect={"max": 2})
level(37, put(put(full(8, 8), [(6, 3)], "H"), [(6, 4)], "O"), "bgor", [(XB, 1)], 30,
      note="make an X breaker (a plus-shaped run); a row breaker beside a bomb shows a combo")
level(38, full(9, 9), "bgoru", [(WAFFLE, 18)], 30, waffle=layer(9, 9, block(5, 2, 3, 5), "2"),
      freeze=layer(9, 9, [(2, 4), (6, 4), (4, 2), (4, 6)], "2"))
level(39, put(full(8, 8), [(1, 1), (1, 6), (6, 1), (6, 6), (3, 3), (3, 4), (4, 3), (4, 4)], "M"), "bgoury",
      [(MARSHMALLOW, 8), (COOKIE, 16, RED)], 28)
level(40, put(full(9, 9), [(7, 2), (7, 6)], "T"), "bgory", [(COLLECTIBLE, 2, 1), (WAFFLE, 7)], 30, collect={"max": 2},
      waffle=layer(9, 9, block(7, 1, 2, 7), "1"))

# ---- 41-60: chocolate, then everything so far together -----------------------------------------------------

level(41, put(full(8, 8), block(3, 1, 2, 6), "1"), "bgory", [(CHOCOLATE, 8)], 25,
      note="chocolate, one layer (its tutorial step and map tip)")
level(42, put(full(8, 8), block(2, 2, 2, 4), "2"), "bgoru", [(CHOCOLATE, 10)], 25, note="chocolate of two layers")
level(43, put(full(8, 9), [(4, 0), (4, 1), (4, 6), (4, 7), (5, 0), (5, 7)], "2"), "bgory",
      [(CHOCOLATE, 8), (SCORE, 3000)], 26)
level(44, put(corners(8, 8), block(1, 2, 1, 4), "2"), "bgoru", [(CHOCOLATE, 6), (WAFFLE, 8)], 26,
      waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(45, put(full(8, 8), block(3, 3, 2, 2) + [(2, 3), (2, 4)], "3"), "bgory", [(CHOCOLATE, 12)], 27)
level(46, put(full(8, 8), [(1, 1), (1, 6), (3, 1), (3, 6)], "2"), "bgory", [(GINGER, 3), (CHOCOLATE, 5)], 27,
      ginger={"max": 1, "columns": [2, 3, 4, 5]})
level(47, put(put(full(8, 8), block(2, 0, 1, 8), "1"), [(5, 2), (5, 5), (6, 3)], "T"), "bgoru",
      [(COLLECTIBLE, 2, 1), (CHOCOLATE, 6)], 28, collect={"max": 3})
level(48, put(full(8, 8), block(5, 2, 1, 4), "2"), "bgory", [(CHOCOLATE, 6), (COOKIE, 20, RED)], 27,
      freeze=layer(8, 8, block(2, 1, 2, 6), "1"))
level(49, put(full(8, 8), block(3, 0, 1, 8), "1"), "bgor", [(LINE, 3), (CHOCOLATE, 6)], 27)
level(50, put(put(full(9, 9), block(3, 3, 3, 3), "2"), [(0, 0), (0, 8), (8, 0), (8, 8)], "M"), "bgoru",
      [(CHOCOLATE, 12), (MARSHMALLOW, 3), (WAFFLE, 8)], 30, waffle=layer(9, 9, block(7, 1, 2, 7), "1"))
level(51, [".. ... ..", ".........", ".........", " ....... ", " ....... ", ".........", ".........",
           ".. ... .."], "bgory", [(COOKIE, 22, BLUE), (COOKIE, 22, GREEN), (COOKIE, 22, YELLOW)], 28)
level(52, full(8, 8), "bgoru", [(WAFFLE, 20)], 28, waffle=layer(8, 8, block(2, 1, 3, 6), "3"))
level(53, full(8, 8), "bgory", [(SCORE, 3000)], 28, freeze=layer(8, 8, block(2, 1, 2, 6), "2"))
level(54, full(8, 9), "bgoru", [(GINGER, 5)], 28, ginger={"max": 2, "columns": [0, 2, 5, 7]})
level(55, put(full(8, 8), block(0, 2, 1, 4), "2"), "bgor", [(BOMB, 2), (CHOCOLATE, 5)], 28)
level(56, [" ...... ", "........", "........", "...  ...", "...  ...", "..T..T..", ".T....T.", "........"],
      "bgory", [(COLLECTIBLE, 2, 1)], 28, collect={"max": 4})
level(57, put(full(9, 9), block(2, 1, 2, 7) + [(5, 0), (5, 8), (6, 0), (6, 8)], "M"), "bgoru",
      [(MARSHMALLOW, 14)], 28)
level(58, full(8, 8), "bgor", [(RAINBOW, 1), (WAFFLE, 8)], 30, waffle=layer(8, 8, block(6, 1, 2, 6), "1"))
level(59, ["........", "........", "=......=", "==....==", "==....==", "=......=", "........", "........"],
      "bgory", [(GINGER, 4), (SCORE, 3000)], 28, ginger={"max": 2, "columns": [2, 3, 4, 5]})
level(60, put(full(9, 9), block(1, 2, 1, 5) + block(7, 2, 1, 5), "2"), "bgoru",
      [(CHOCOLATE, 12), (COOKIE, 25, PURPLE)], 30, freeze=layer(9, 9, block(4, 2, 1, 5), "1"))

# ---- 61-70: cages, then mixes -------------------------------------------------------------------------------

level(61, full(8, 8), "bgory", [(CAGE, 8)], 25, cage=layer(8, 8, block(3, 1, 2, 5), "c"),
      note="cages (its tutorial step and map tip)")
level(62, full(8, 8), "bgoru", [(CAGE, 8), (SCORE, 3500)], 26, cage=layer(8, 8, block(1, 2, 3, 4), "c"))
level(63, full(8, 8), "bgory", [(CAGE, 6), (WAFFLE, 8)], 27, cage=layer(8, 8, block(2, 0, 1, 8), "c"),
      waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(64, put(full(8, 8), block(1, 2, 1, 4), "2"), "bgoru", [(CAGE, 6), (CHOCOLATE, 6)], 27,
      cage=layer(8, 8, block(4, 1, 2, 4), "c"))
level(65, full(8, 9), "bgory", [(CAGE, 6), (GINGER, 3)], 28, cage=layer(8, 9, block(3, 2, 2, 4), "c"),
      ginger={"max": 1, "columns": [1, 3, 4, 6]})
level(66, full(8, 8), "bgory", [(WAFFLE, 14)], 25, waffle=layer(8, 8, block(6, 1, 2, 7), "1"),
      cage=layer(8, 8, block(3, 2, 1, 4), "c"))
level(67, corners(8, 8), "bgoru", [(WAFFLE, 16), (SCORE, 3500)], 27, waffle=layer(8, 8, block(3, 2, 2, 4), "2"))
level(68, full(8, 8), "bgory", [(WAFFLE, 8), (CAGE, 5)], 28, waffle=layer(8, 8, block(7, 0, 1, 8), "1"),
      cage=layer(8, 8, block(2, 1, 1, 6), "c"))
level(69, put(full(8, 8), [(0, 0), (0, 7), (3, 0), (3, 7)], "M"), "bgoru", [(WAFFLE, 8), (MARSHMALLOW, 3)], 28,
      waffle=layer(8, 8, block(4, 2, 2, 4), "1"))
level(70, put(full(9, 9), block(1, 3, 1, 3), "2"), "bgory", [(CAGE, 6), (CHOCOLATE, 5), (WAFFLE, 8)], 30,
      cage=layer(9, 9, block(4, 3, 2, 3), "c"), waffle=layer(9, 9, block(7, 1, 2, 7), "1"))

# ---- 71-80: ice, pass-through cells and the specials again -------------------------------------------------

level(71, full(8, 8), "bgory", [(SCORE, 3500)], 25, freeze=layer(8, 8, [(i, 3) for i in range(1, 7)], "2"))
level(72, corners(8, 8), "bgoru", [(COOKIE, 24, ORANGE), (COOKIE, 24, RED)], 27,
      freeze=layer(8, 8, [(3, j) for j in range(1, 7)], "1"))
level(73, ["........", "........", "........", "=......=", "........", "........", "........", "........"],
      "bgory", [(WAFFLE, 10)], 27, waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(74, put(full(8, 8), block(2, 1, 1, 6), "2"), "bgoru", [(CHOCOLATE, 9)], 27,
      freeze=layer(8, 8, [(i, 1) for i in range(4, 8)] + [(i, 6) for i in range(4, 8)], "1"))
level(75, full(8, 8), "bgory", [(CAGE, 6), (SCORE, 3000)], 28, cage=layer(8, 8, block(5, 1, 1, 6), "c"),
      freeze=layer(8, 8, [(i, 3) for i in range(2, 5)], "1"))
level(76, full(8, 8), "bgor", [(XB, 2)], 30, freeze=layer(8, 8, [(3, j) for j in range(2, 6)], "1"))
level(77, [" ....... ", ".........", "....M....", "...M.M...", "..M...M..", "...M.M...", "....M....",
           ".........", " ....... "], "bgoru", [(MARSHMALLOW, 7), (COOKIE, 25, BLUE)], 28)
level(78, full(8, 8), "bgory", [(WAFFLE, 8)], 28, waffle=layer(8, 8, block(6, 0, 2, 4), "1"),
      freeze=layer(8, 8, block(2, 2, 2, 4), "2"))
level(79, ["........", "........", "........", "...==...", "........", "........", "........", "........"],
      "bgoru", [(GINGER, 4)], 28, ginger={"max": 2, "columns": [1, 2, 5, 6]})
level(80, put(full(9, 9), block(1, 1, 1, 7), "2"), "bgory", [(CHOCOLATE, 10), (CAGE, 5), (WAFFLE, 8)], 30,
      cage=layer(9, 9, block(4, 2, 1, 5), "c"), waffle=layer(9, 9, block(7, 2, 2, 5), "1"))

# ---- 81-100: rock candy, then everything so far together ---------------------------------------------------

level(81, put(full(8, 8), block(3, 1, 2, 1) + block(3, 6, 2, 1) + block(4, 3, 1, 2), "R"), "bgory",
      [(ROCK, 4)], 25, note="rock candy (its map tip)")
level(82, put(corners(8, 8), [(2, 2), (2, 5), (5, 2), (5, 5), (3, 0), (3, 7)], "R"), "bgoru",
      [(ROCK, 4), (SCORE, 3500)], 27)
level(83, put(full(8, 8), [(1, 1), (1, 6), (2, 3), (2, 4)], "R"), "bgory", [(ROCK, 3), (WAFFLE, 10)], 28,
      waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(84, put(full(8, 8), [(4, 1), (4, 6), (6, 3), (6, 4)], "R"), "bgoru", [(ROCK, 3), (COOKIE, 22, GREEN)], 28,
      freeze=layer(8, 8, block(2, 2, 2, 4), "1"))
level(85, put(full(8, 9), [(2, 1), (2, 6), (5, 3)], "R"), "bgory", [(ROCK, 2), (GINGER, 3)], 28,
      ginger={"max": 1, "columns": [2, 3, 4, 5]})
level(86, put(full(8, 8), [(2, 2), (2, 5), (5, 2), (5, 5)], "M"), "bgoru", [(MARSHMALLOW, 4), (SCORE, 4000)], 26)
level(87, put(put(full(8, 8), [(3, 0), (4, 0), (3, 7), (4, 7)], " "), [(1, 3)], "R"), "bgory",
      [(WAFFLE, 10), (ROCK, 1)], 28, waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(88, put(put(full(8, 8), [(0, 3), (0, 4)], "R"), block(5, 1, 1, 6), "M"), "bgoru",
      [(MARSHMALLOW, 6), (SCORE, 3000)], 28)
level(89, put(full(8, 8), [(1, 1), (1, 6)], "R"), "bgory", [(CAGE, 6), (COOKIE, 20, YELLOW)], 28,
      cage=layer(8, 8, block(4, 1, 1, 6), "c"))
level(90, put(put(full(9, 9), [(0, 4)], "M"), block(3, 3, 1, 3) + [(6, 1), (6, 7)], "R"), "bgoru",
      [(ROCK, 4), (SCORE, 5000)], 30)
level(91, put(full(8, 8), block(3, 3, 2, 2), "3"), "bgory", [(CHOCOLATE, 4), (SCORE, 2500)], 25)
level(92, put(corners(8, 8), [(1, 1), (6, 6)], "2"), "bgoru", [(CHOCOLATE, 2), (SCORE, 3500)], 27,
      freeze=layer(8, 8, block(3, 2, 2, 4), "1"))
level(93, put(full(8, 8), [(2, 3)], "R"), "bgory", [(ROCK, 1), (WAFFLE, 10)], 28,
      waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(94, put(put(full(8, 8), [(5, 2), (5, 5)], "R"), block(1, 2, 1, 4), "2"), "bgoru",
      [(ROCK, 2), (CHOCOLATE, 6)], 28)
level(95, put(full(8, 8), [(6, 2), (6, 5)], "T"), "bgory", [(COLLECTIBLE, 2, 1), (COOKIE, 24, BLUE)], 25,
      collect={"max": 2})
level(96, put(put(corners(8, 8), [(3, 3), (3, 4)], "="), [(2, 1), (2, 6)], "M"), "bgoru",
      [(WAFFLE, 10), (COOKIE, 24, RED)], 28, waffle=layer(8, 8, block(5, 1, 2, 6), "1"))
level(97, put(full(8, 8), [(3, 2), (3, 5)], "R"), "bgory", [(COOKIE, 30, YELLOW), (ROCK, 2)], 28)
level(98, full(8, 8), "bgoru", [(COOKIE, 30, ORANGE), (COOKIE, 30, PURPLE)], 24)
level(99, put(full(8, 8), [(2, 3)], "2"), "bgory", [(WAFFLE, 8), (CHOCOLATE, 1)], 30,
      waffle=layer(8, 8, block(6, 2, 2, 4), "2"))
level(100, put(put(full(9, 9), block(1, 2, 1, 5), "2"), [(4, 1), (4, 7)], "R"), "bgoru",
      [(CHOCOLATE, 8), (ROCK, 2), (WAFFLE, 8)], 32, waffle=layer(9, 9, block(7, 1, 2, 7), "1"))

# ---- 101-400: tools/levels/later_levels.py -----------------------------------------------------------------

import later_levels  # noqa: E402  (it takes the helpers above)

L.extend(later_levels.rows())

LEVELS = L
