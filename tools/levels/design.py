#!/usr/bin/env python3
"""Writes the level assets Levels/Level_50 to Levels/Level_400 from the design table in levels_table.py.

Levels 1 to 5 are hand-laid for the tutorial's taught swaps and are kept as they stand in Level_50; every
other level is built from its row of the table, with the moves and star scores that tune.py measured with the
bot (tuning.json) where it holds them.

    design.py           write the assets
    design.py --check   exit 1 when the committed assets differ from what the table gives
Both refuse (exit 1) a table that brings an element in before the level of its map tip (TAUGHT).
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LEVELS_DIR = os.path.join(ROOT, "assets", "Resources", "Levels")
sys.dont_write_bytecode = True  # no cache folders beside the committed scripts
sys.path.insert(0, HERE)

import levels_table  # noqa: E402

HAND_LAID = range(1, 6)
LAST_LEVEL = 400  # the last level shipped: the table's rows past it are not tuned yet (Configure's maxLevel)
BOUNDS = range(50, LAST_LEVEL + 1, 50)  # the assets the table writes, fifty levels each
COLOURS = ["blue", "green", "orange", "purple", "red", "yellow"]

# ---- the tileset every level shares: tiles, layers, then the 79 pieces in kind order ----------------------


def _tileset_images():
    images = ["../tiles/%s.png" % n for n in ("none_tile", "pass_through_tile", "light_tile", "dark_tile")]
    images += ["../blockers/waffle_%d.png" % k for k in (1, 2, 3)]
    images += ["../blockers/cage_1.png", "../blockers/grass.png"]
    images += ["../blockers/freeze_%d.png" % k for k in (1, 2, 3)]
    images += ["../blockers/fence_%s.png" % s for s in ("top", "bottom", "left", "right")]
    items = ["random_item", "rainbow"]
    for c in COLOURS:
        items += [c, c + "_column_breaker", c + "_row_breaker", c + "_bomb_breaker"]
    items += ["marshmallow", "generic_gingerbread"] + [c + "_gingerbread" for c in COLOURS]
    items += ["chocolate_%d" % k for k in range(1, 7)]
    items += ["generic_rock_candy"] + [c + "_rock_candy" for c in COLOURS]
    items += [c + "_x_breaker" for c in COLOURS]
    items += ["collectible_%d" % k for k in range(1, 21)]
    items += ["pest", "pollution", "magicbox_1", "magicbox_2", "magicbox_3", "add_5moves"]
    assert len(items) == 79
    return images + ["../items/%s.png" % n for n in items]


IMAGES = _tileset_images()


def value(name):
    """The layer value of a tile image name (its tile id + 1)."""
    for i, path in enumerate(IMAGES):
        if path.rsplit("/", 1)[1].split(".", 1)[0] == name:
            return i + 1
    raise KeyError(name)


# Board characters: the tile and the piece that starts there.
ITEM_CHARS = {
    ".": "random_item", "M": "marshmallow", "R": "generic_rock_candy", "G": "generic_gingerbread",
    "P": "pest", "X": "pollution", "B": "magicbox_3", "+": "add_5moves", "*": "rainbow",
    "T": "collectible_1", "U": "collectible_2",
}
ITEM_CHARS.update({"H": "red_row_breaker", "V": "blue_column_breaker", "O": "green_bomb_breaker",
                   "K": "yellow_x_breaker"})
ITEM_CHARS.update({str(k): "chocolate_%d" % k for k in range(1, 7)})
ITEM_CHARS.update({letter: COLOURS[i] for i, letter in enumerate("bgoury")})
LAYER_CHARS = {
    "waffle": {str(k): "waffle_%d" % k for k in (1, 2, 3)},
    "freeze": {str(k): "freeze_%d" % k for k in (1, 2, 3)},
    "cage": {"c": "cage_1"},
    "grass": {"g": "grass"},
    "fence": {"t": "fence_top", "b": "fence_bottom", "l": "fence_left", "r": "fence_right"},
}


def _flags(colours):
    return ",".join("1" if letter in colours else "0" for letter in "bgoury")


def build(entry):
    """The level file of one table row."""
    rows = entry["board"]
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), entry["level"]
    # The Play scene's camera shows nine cells across and nine down; the game refuses larger boards.
    assert width <= 9 and height <= 9, "level %d: a board of at most 9 x 9 cells" % entry["level"]
    tiles, items = [], []
    for i, row in enumerate(rows):
        for j, ch in enumerate(row):
            if ch == " ":
                tiles.append(value("none_tile"))
                items.append(0)
            elif ch == "=":
                tiles.append(value("pass_through_tile"))
                items.append(0)
            else:
                tiles.append(value("light_tile" if (i + j) % 2 == 0 else "dark_tile"))
                items.append(value(ITEM_CHARS[ch]))

    def layer(name, kind):
        grid = entry.get(kind)
        data = [0] * (width * height)
        if grid:
            assert len(grid) == height and all(len(r) == width for r in grid), (entry["level"], kind)
            for i, row in enumerate(grid):
                for j, ch in enumerate(row):
                    if ch not in ". ":
                        data[i * width + j] = value(LAYER_CHARS[kind][ch])
        return {"name": name, "type": "tilelayer", "width": width, "height": height, "x": 0, "y": 0,
                "opacity": 1, "visible": True, "data": data}

    layers = [{"name": "tile_layer", "type": "tilelayer", "width": width, "height": height, "x": 0, "y": 0,
               "opacity": 1, "visible": True, "data": tiles}]
    layers.append(layer("waffle_layer", "waffle"))
    item_layer = layer("item_layer", None)
    item_layer["data"] = items
    layers.append(item_layer)
    layers.append(layer("cage_layer", "cage"))
    layers.append(layer("fence_layer", "fence"))
    if entry.get("grass"):
        layers.append(layer("grass_layer", "grass"))
    if entry.get("freeze"):
        layers.append(layer("freeze_layer", "freeze"))

    colours = entry["colours"]
    targets = list(entry["targets"]) + [(0, 0)] * (4 - len(entry["targets"]))
    stars = entry["stars"]
    props = {
        "cookies": _flags(colours),
        "cookies_weight": "10,10,10,10,10,10",
        "moves": str(entry["moves"]),
    }
    for n, t in enumerate(targets, 1):
        props["target_%d" % n] = ",".join(str(x) for x in t)
    for n, s in enumerate(stars, 1):
        props["score_%d_star" % n] = str(s)
    if "box" in entry:
        props["box_cookies"] = _flags(entry["box"])
    if "ginger" in entry:
        g = entry["ginger"]
        props["gingerbread"] = _flags(g.get("colours", colours))
        props["gingerbread_weight"] = "10,10,10,10,10,10"
        props["gingerbread_max_on_board"] = str(g["max"])
        props["gingerbread_generate_marker"] = ",".join(str(c) for c in g["columns"])
    if "pests" in entry:
        props["max_pest"] = str(entry["pests"])
    if "collect" in entry:
        c = entry["collect"]
        props["collectible_collect_marker"] = ",".join(str(x) for x in c.get("columns", range(width)))
        if "generate" in c:
            props["collectible_generate_marker"] = ",".join(str(x) for x in c["generate"])
        props["collectible_max_on_board"] = str(c.get("max", 1))
    if "more_marshmallow" in entry:
        props["marshmallow_more_than_target"] = str(entry["more_marshmallow"])
    return {
        "height": height, "width": width, "orientation": "orthogonal", "renderorder": "right-down",
        "tilewidth": 64, "tileheight": 64, "type": "map", "infinite": False,
        "tilesets": [{"firstgid": 1, "name": "tessel", "columns": 0, "tilewidth": 64, "tileheight": 64,
                      "tilecount": len(IMAGES),
                      "tiles": {str(i): {"image": p} for i, p in enumerate(IMAGES)}}],
        "layers": layers,
        "properties": props,
    }


def load_tuning():
    path = os.path.join(HERE, "tuning.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def specs(last=None):
    """Every table row up to level `last` (LAST_LEVEL by default) with its tuned moves and stars, by level
    number."""
    last = LAST_LEVEL if last is None else last
    tuning = load_tuning()
    out = {}
    for entry in levels_table.LEVELS:
        if entry["level"] > last:
            continue
        entry = dict(entry)
        tuned = tuning.get(str(entry["level"]), {})
        entry["moves"] = tuned.get("moves", entry["moves"])
        entry["stars"] = tuned.get("stars", entry.get("stars") or levels_table.default_stars(entry))
        assert entry["level"] not in out and entry["level"] not in HAND_LAID, entry["level"]
        out[entry["level"]] = entry
    return out


# The level whose map tip (and tutorial step) teaches an element: no level before it may hold the element.
# Collectibles come on level 10, before the treasures' own tip on 101, with the first begin booster.
TAUGHT = {"marshmallow": 7, "waffle": 13, "ice": 20, "chocolate": 41, "cage": 61, "rock candy": 81,
          "fence": 141, "grass": 161, "pest": 191, "pollution": 301, "magic box": 341, "five-moves piece": 371}
PIECE_ELEMENTS = {"M": "marshmallow", "R": "rock candy", "P": "pest", "X": "pollution", "B": "magic box",
                  "+": "five-moves piece"}
PIECE_ELEMENTS.update({str(k): "chocolate" for k in range(1, 7)})
LAYER_ELEMENTS = {"waffle": "waffle", "freeze": "ice", "cage": "cage", "fence": "fence", "grass": "grass"}


def elements(entry):
    """The taught elements a table row holds."""
    out = {name for kind, name in LAYER_ELEMENTS.items() if entry.get(kind) and count_marks(entry[kind])}
    out |= {name for ch, name in PIECE_ELEMENTS.items() if any(ch in row for row in entry["board"])}
    if entry.get("pests"):
        out.add("pest")
    return out


def count_marks(grid):
    return sum(1 for row in grid for ch in row if ch not in ". ")


def early_elements(table):
    """'level N: ELEMENT before its tip on level T' for every row that holds an element too soon."""
    return ["level %d: %s before its tip on level %d" % (n, e, TAUGHT[e])
            for n, entry in sorted(table.items()) for e in sorted(elements(entry)) if n < TAUGHT[e]]


def asset_text(entries):
    lines = ['{"levels": [']
    for k, (name, level) in enumerate(entries):
        comma = "," if k + 1 < len(entries) else ""
        lines.append(json.dumps({"name": name, "level": level}, ensure_ascii=False,
                                separators=(", ", ": ")) + comma)
    lines.append("]}")
    return "\n".join(lines) + "\n"


def hand_laid():
    with open(os.path.join(LEVELS_DIR, "Level_50.levels.json"), encoding="utf-8") as f:
        asset = json.load(f)
    kept = {}
    for entry in asset["levels"]:
        if int(entry["name"]) in HAND_LAID:
            level = entry["level"]
            kept[int(entry["name"])] = json.loads(level) if isinstance(level, str) else level
    missing = [n for n in HAND_LAID if n not in kept]
    if missing:
        sys.exit("design.py: the hand-laid levels %s are missing from Level_50" % missing)
    return kept


def assets():
    """File name to text of every asset the table writes."""
    built = {n: build(s) for n, s in specs().items()}
    built.update(hand_laid())
    out = {}
    for bound in BOUNDS:
        numbers = [n for n in sorted(built) if bound - 50 < n <= bound]
        if not numbers:
            continue
        out["Level_%d.levels.json" % bound] = asset_text([(str(n), built[n]) for n in numbers])
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the committed assets")
    args = parser.parse_args()
    stale = []
    early = early_elements(specs())
    for line in early:
        print("design.py: " + line)
    for name, text in assets().items():
        path = os.path.join(LEVELS_DIR, name)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("design.py: %s differ from the design table; run tools/levels/design.py" % ", ".join(stale))
        return 1
    return 1 if early else 0


if __name__ == "__main__":
    sys.exit(main())
