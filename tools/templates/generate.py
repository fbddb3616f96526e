#!/usr/bin/env python3
"""Writes the board's templates (pieces, cells, tiles and their borders, layers, icons, effects, stripes) and
the Play scene from the tables below, so a template that follows a table is never copied by hand.

    generate.py            write every file under assets/
    generate.py --check    compare instead; exit 1 and list the files that differ or are missing
    generate.py --list     print the files it owns

Standard library only. Sprites come from assets/Resources/Sprites (see its MANIFEST.json)."""

import argparse
import json
import os
import sys

# Templates of other owners, each in its own module: templates() gives resource path -> data, and an optional
# play_canvas(add, canvas) adds objects under the Play scene's canvas before the in-level display, and an
# optional popups() names the template of a board popup opener (opener name -> path; else the plain popup), and an
# optional extend_scene(name, objects) adds objects to any scene once it is built.
import assist  # the booster bar and its purchase popup
import fx  # floating scores, the flying reward and the chain lightning
import tutorial  # the tutorial's steps and its controller
import flow_scenes  # the splash and map scenes, the loading picture and the pre-level popup
import endings  # the win, lose and final-lose popups and the bonus-time skip button
import flow  # the target, completed and praise popups of the board
import meta_popups  # the action-point, reward and video popups, the music and the reward popup's opener
import map_scene  # the Map scene and the map's own popups
import settings_popups  # the settings, language, redeem-code and level settings popups, the settings button
import daily_popups  # the daily-task, sign-in and lucky-wheel popups
import shop_popups  # the shop, starter pack, VIP, mail and bag popups and the map's buttons for them
import widget_demo  # the widget demonstration scene, one part a module
import account  # the client's own dialogs over the boot menu: the account and house-ad dialogs
import client_dialogs  # the client's dialogs over the boot menu: backdrops and the QR-code dialog
import online_cd  # the online-time ticker's template
import focus  # the focus navigation's components on the others' scenes and popups (amends them last)

from blocks import obj, comp, template

PLUGINS = [assist, fx, tutorial, flow_scenes, endings, flow, meta_popups, settings_popups, map_scene, shop_popups,
           daily_popups, widget_demo, account, client_dialogs, online_cd, focus]

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
SCENES = os.path.join(ROOT, "assets", "Scenes")

COLOURS = ["blue", "green", "orange", "purple", "red", "yellow"]  # colour 1..6
COLOUR_NAMES = ["Blue", "Green", "Orange", "Purple", "Red", "Yellow"]
TINTS = ["#4A90E2", "#5CC35A", "#F5A623", "#9B59D0", "#E8464B", "#F8D33A"]
CELL = 0.96

# ---- building blocks ---------------------------------------------------------------------------------------


def sprite(path, layer, order=0, color=None):
    fields = {"sprite": path, "sortingLayerName": layer, "sortingOrder": order}
    if color:
        fields["color"] = color
    return comp("SpriteRenderer", **fields)


def particles(sprite_path, color, count, life, speed, size, layer="Effect", shape="Circle", radius=0.2,
              gravity=0.0, duration=0.6, size_end=0.0):
    return comp("ParticleSystem", duration=duration, looping=False, playOnAwake=True, maxParticles=200,
                bursts=[{"time": 0, "count": count}], startLifetime={"min": life[0], "max": life[1]},
                startSpeed={"min": speed[0], "max": speed[1]}, startSize={"min": size[0], "max": size[1]},
                startColor=color, gravityModifier=gravity, shape=shape, shapeRadius=radius,
                colorOverLifetime=True, colorOverLifetimeStart="#FFFFFFFF", colorOverLifetimeEnd="#FFFFFF00",
                sizeOverLifetime=True, sizeOverLifetimeStart=1.0, sizeOverLifetimeEnd=size_end,
                sprite=sprite_path, sortingLayerName=layer, sortingOrder=0)


# ---- pieces ------------------------------------------------------------------------------------------------


def piece(name, type_name, color, sprite_path, click=False):
    components = [sprite(sprite_path, "Item"), comp("BoxCollider2D", size=[CELL, CELL]),
                  comp("Item", type=type_name, color=color)]
    if click:
        components.append(comp("ItemClick", image={"ref": ""}, press=sprite_path + "_press", original=sprite_path))
    return template(obj(name, components))


def pieces():
    out = {}
    for n, word in enumerate(COLOURS, start=1):
        base = "Sprites/Pieces/" + word
        out["Prefabs/Cookies/" + word] = piece(word, "COOKIE_%d" % n, n, base, click=True)
        for suffix, kind in (("column_breaker", "COLUMN_BREAKER"), ("row_breaker", "ROW_BREAKER"),
                             ("bomb_breaker", "BOMB_BREAKER"), ("x_breaker", "X_BREAKER")):
            name = word + "_" + suffix
            out["Prefabs/Cookies/" + name] = piece(name, "COOKIE_%d_%s" % (n, kind), n, "Sprites/Pieces/" + name)
        out["Prefabs/Items/gingerbread_%d" % n] = piece("gingerbread_%d" % n, "GINGERBREAD_%d" % n, n,
                                                        "Sprites/Pieces/gingerbread_%d" % n)
        out["Prefabs/Items/rock_candy_%d" % n] = piece("rock_candy_%d" % n, "ROCK_CANDY_%d" % n, n,
                                                       "Sprites/Pieces/rock_candy_%d" % n)
        out["Prefabs/Items/chocolate_%d" % n] = piece("chocolate_%d" % n, "CHOCOLATE_%d_LAYER" % n, 0,
                                                      "Sprites/Pieces/chocolate_%d" % n)
    out["Prefabs/Cookies/rainbow"] = piece("rainbow", "COOKIE_RAINBOW", 0, "Sprites/Pieces/rainbow")
    out["Prefabs/Items/marshmallow"] = piece("marshmallow", "MARSHMALLOW", 0, "Sprites/Pieces/marshmallow")
    out["Prefabs/Items/pest"] = piece("pest", "Pest", 0, "Sprites/Pieces/pest")
    out["Prefabs/Items/pollution"] = piece("pollution", "Pollution", 0, "Sprites/Pieces/pollution")
    out["Prefabs/Items/add_5moves"] = piece("add_5moves", "Add_5Moves", 0, "Sprites/Pieces/add_5moves")
    for k in range(1, 21):
        out["Prefabs/Items/collectible_%d" % k] = piece("collectible_%d" % k, "COLLECTIBLE_%d" % k, k,
                                                        "Sprites/Pieces/collectible_%d" % k)
    for k in range(1, 4):
        out["Prefabs/Items/magicbox_%d" % k] = piece("magicbox_%d" % k, "MagicBox_%d" % k, 0,
                                                     "Sprites/Pieces/magicbox_%d" % k)
    return out


# Target icons: the look of a kind of target, not a piece on the board.
ICONS = {
    "column_row_breaker": "Sprites/Pieces/blue_row_breaker",
    "generic_bomb_breaker": "Sprites/Pieces/blue_bomb_breaker",
    "generic_x_breaker": "Sprites/Pieces/blue_x_breaker",
    "gingerbread_generic": "Sprites/Pieces/gingerbread_1",
    "rock_candy_generic": "Sprites/Pieces/rock_candy_1",
}

# ---- cells, tiles, borders and layers ------------------------------------------------------------------------

BORDER_ENDS = {
    # side: (first-end words, second-end words), each as bevel / straight / corner
    "top": (("left_bevel_", "top_", "left_corner_"), ("right_bevel", "top", "right_corner")),
    "bottom": (("left_bevel_", "bottom_", "left_corner_"), ("right_bevel", "bottom", "right_corner")),
    "left": (("top_bevel_", "left_", "top_corner_"), ("bottom_bevel", "left", "bottom_corner")),
    "right": (("top_bevel_", "right_", "top_corner_"), ("bottom_bevel", "right", "bottom_corner")),
}


def border_names():
    for side, (firsts, seconds) in BORDER_ENDS.items():
        for first in firsts:
            for second in seconds:
                yield side, side + "_" + first + second


def layers():
    out = {"Prefabs/PlayScene/Node": template(obj("Node", [comp("Node")]))}
    for name, sprite_name, type_name in (("NoneTile", "none_tile", "NONE"), ("LightTile", "light_tile", "LIGHT_TILE"),
                                         ("DarkTile", "dark_tile", "DARD_TILE")):
        # A hair larger than the cell, so no seam shows between neighbouring tiles.
        out["Prefabs/PlayScene/TileLayer/" + name] = template(
            obj(name, [sprite("Sprites/Board/" + sprite_name, "Background"), comp("Tile", type=type_name)],
                transform={"scale": [1.02, 1.02, 1]}))
    for side, name in border_names():
        folder = side.capitalize()
        out["Prefabs/PlayScene/TileLayer/%s/%s" % (folder, name)] = template(
            obj(name, [sprite("Sprites/Board/%s/%s" % (folder, name), "Tile", 2)]))
    out["Prefabs/PlayScene/Mask"] = template(obj("Mask", [sprite("Sprites/Board/mask", "Tile", 1, "#FFFFFF1A")]))
    out["Prefabs/Items/passEffect"] = template(obj("passEffect", [sprite("Sprites/Board/pass_through", "Tile", 3)]))
    out["Prefabs/Items/grass"] = template(
        obj("grass", [sprite("Sprites/Board/grass", "Tile", 1), comp("Grass", type="Grass")]))
    for k in range(1, 4):
        out["Prefabs/Items/waffle_%d" % k] = template(
            obj("waffle_%d" % k, [sprite("Sprites/Board/waffle_%d" % k, "Tile", 2), comp("Waffle", type="WAFFLE_%d" % k)]))
        out["Prefabs/Items/freeze_%d" % k] = template(
            obj("freeze_%d" % k, [sprite("Sprites/Board/freeze_%d" % k, "Item", 5), comp("Freeze", type="FREEZE_%d" % k)]))
    out["Prefabs/Items/cage_1"] = template(
        obj("cage_1", [sprite("Sprites/Board/cage_1", "Item", 6), comp("Cage", type="CAGE_1")]))
    for side in ("top", "bottom", "left", "right"):
        out["Prefabs/Items/fence_" + side] = template(
            obj("fence_" + side, [sprite("Sprites/Board/fence_" + side, "Item", 7), comp("Fence", type=side.capitalize())]))
    out["Prefabs/Items/collectible_box"] = template(
        obj("collectible_box", [sprite("Sprites/Board/collectible_box", "Tile", 4)]))
    for name, sprite_path in ICONS.items():
        out["Prefabs/Items/" + name] = template(obj(name, [sprite(sprite_path, "Item")]))
    out["Prefabs/PlayScene/UI/StarGold"] = template(
        obj("StarGold", [sprite("Sprites/UI/star_gold", "On Top UI")], transform={"scale": [0.5, 0.5, 1]}))
    return out


# ---- effects and stripes -------------------------------------------------------------------------------------


def effects():
    out = {}
    for n, (word, name, tint) in enumerate(zip(COLOURS, COLOUR_NAMES, TINTS), start=1):
        out["Effects/Cookie Explosion (%s)" % name] = template(
            obj("Cookie Explosion (%s)" % name,
                [particles("Sprites/Effects/crumb_" + word, "#FFFFFFFF", 12, (0.3, 0.55), (1.5, 3.0), (0.14, 0.24),
                           gravity=0.4)]))
        out["Effects/Explosion (%s)" % name] = template(
            obj("Explosion (%s)" % name,
                [particles("Sprites/Effects/bomb_ring", tint, 1, (0.35, 0.35), (0.0, 0.0), (1.2, 1.2), radius=0.0,
                           size_end=2.6)]),
            obj("Sparks", [particles("Sprites/Effects/spark", tint, 18, (0.3, 0.6), (3.0, 5.0), (0.15, 0.3))], parent=0))
        out["Effects/Striped (%s)" % name] = template(
            obj("Striped (%s)" % name, [particles("Sprites/Effects/spark", tint, 14, (0.25, 0.5), (2.0, 4.0), (0.12, 0.25))]))
        out["StripeAnim/StripeAnim%d" % n] = template(
            obj("StripeAnim%d" % n, [sprite("Sprites/Effects/beam_vertical_" + word, "Effect")],
                transform={"scale": [1, 4, 1]}))
        out["StripeAnim/BigStripeAnim%d" % n] = template(
            obj("BigStripeAnim%d" % n, [sprite("Sprites/Effects/big_stripe_vertical", "Effect", 0, tint)],
                transform={"scale": [1.8, 2.2, 1]}))
    out["Effects/Rainbow"] = template(
        obj("Rainbow", [particles("Sprites/Effects/rainbow_burst", "#FFFFFFFF", 1, (0.4, 0.4), (0.0, 0.0), (0.8, 0.8),
                                  radius=0.0, size_end=1.8)]),
        obj("Stars", [particles("Sprites/Effects/star", "#FFF6B0FF", 10, (0.3, 0.6), (1.5, 3.0), (0.12, 0.22))], parent=0))
    out["Effects/Chocolate Explosion"] = template(
        obj("Chocolate Explosion",
            [particles("Sprites/Effects/soft_dot", "#6B3E1FFF", 14, (0.3, 0.6), (1.5, 3.0), (0.12, 0.22), gravity=0.5)]))
    out["Effects/Marshmallow Explosion"] = template(
        obj("Marshmallow Explosion",
            [particles("Sprites/Effects/soft_dot", "#FFE3F1FF", 14, (0.3, 0.6), (1.0, 2.5), (0.15, 0.3))]))
    out["Effects/Booster Active"] = template(
        obj("Booster Active", [sprite("Sprites/Effects/booster_glow", "Effect", 0, "#FFFFFFCC")],
            transform={"scale": [0.6, 0.6, 1]}))
    out["Effects/ColumnPropEffect"] = template(
        obj("ColumnPropEffect", [sprite("Sprites/Effects/beam_vertical_yellow", "Effect", 5)],
            transform={"scale": [1.2, 6, 1]}))
    out["Effects/RowPropEffect"] = template(
        obj("RowPropEffect", [sprite("Sprites/Effects/beam_horizontal_yellow", "Effect", 5)],
            transform={"scale": [6, 1.2, 1]}))
    out["Effects/Moves Ring"] = template(
        obj("Moves Ring", [particles("Sprites/Effects/moves_ring", "#FFFFFFFF", 1, (0.5, 0.5), (0.0, 0.0), (0.6, 0.6),
                                     radius=0.0, size_end=1.6, layer="UI")]))
    out["Effects/PopupPartical"] = template(
        obj("PopupPartical", [particles("Sprites/Effects/star", "#FFE27AFF", 30, (0.6, 1.2), (2.0, 4.5), (0.15, 0.3),
                                        layer="UI", gravity=0.3, duration=1.0)]))
    return out


# ---- the Play scene -----------------------------------------------------------------------------------------

POPUPS = ["targetPopup", "completedPopup", "winPopup", "losePopup", "finalLosePopup", "noMatchesPopup",
          "plus5MovesPopup", "amazingPopup", "excellentPopup", "greatPopup"]
# The in-level display is the level screens' template; the scene holds a copy of its objects under the
# canvas (scenes cannot name templates), so a change to that template means running this script again.
UITOP_TEMPLATE = os.path.join(RESOURCES, "Prefabs", "PlayScene", "UITop.prefab.json")
# Until the level screens bring their own popups, every board popup is the plain one.
PLAIN_POPUP = "Prefabs/Popups/PlainPopup"


def rebase_refs(value, prefix):
    """References inside a template are relative to its root; in a scene they start with a root's name."""
    if isinstance(value, dict):
        out = {}
        for key, item in value.items():
            if key in ("ref", "target") and isinstance(item, str):
                out[key] = prefix + ("/" + item if item else "")
            else:
                out[key] = rebase_refs(item, prefix)
        return out
    if isinstance(value, list):
        return [rebase_refs(item, prefix) for item in value]
    return value


def play_scene():
    objects = []

    def add(o):
        objects.append(o)
        return len(objects) - 1

    add(obj("Main Camera", [comp("Camera", orthographicSize=8, backgroundColor="#2B1B3DFF"),
                            comp("BoardSizeFit", mainCamera={"ref": "Main Camera"})],
            tag="MainCamera", transform={"position": [0, 0, -10]}))
    canvas = add(obj("Canvas", [comp("Canvas", renderMode="ScreenSpaceCamera",
                                     planeDistance=5),
                                comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                     referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
                                comp("GraphicRaycaster")],
                     transform={"type": "RectTransform"}))
    for plugin in PLUGINS:
        if hasattr(plugin, "play_canvas"):
            plugin.play_canvas(add, canvas)
    display = "Canvas/UITop"
    have_display = os.path.exists(UITOP_TEMPLATE)
    if have_display:
        with open(UITOP_TEMPLATE, encoding="utf-8") as f:
            uitop = json.load(f)["objects"]
        base = len(objects)
        for index, o in enumerate(uitop):
            o = rebase_refs(o, display)
            o["parent"] = canvas if index == 0 else o["parent"] + base
            objects.append(o)
    else:
        add(obj("UITop", parent=canvas, transform={"type": "RectTransform"}))
    for name in ("PropMask", "ThunderMask"):
        add(obj(name, [comp("Image", sprite="Sprites/UI/dim", raycastTarget=False)], parent=canvas, active=False,
                transform={"type": "RectTransform",
                           "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}))
    add(obj("EventSystem", [comp("EventSystem")]))

    board_fields = {}
    if have_display:
        board_fields["UITop"] = {"ref": display}
        board_fields["UITarget"] = {"ref": display + "/Targets"}
        for k in range(1, 5):
            board_fields["target%d" % k] = {"ref": display + "/Targets/Target%d/Icon" % k}
    for name in POPUPS:
        board_fields[name] = {"ref": "Board/Popups/" + name}
    board = add(obj("Board", [comp("Board", **board_fields)]))
    popups = add(obj("Popups", parent=board))
    popup_templates = {}
    for plugin in PLUGINS:
        popup_templates.update(getattr(plugin, "popups", dict)())
    for name in POPUPS:
        add(obj(name, [comp("PopupOpener", popupPrefab=popup_templates.get(name, PLAIN_POPUP))], parent=popups))
    add(obj("JustForGetCamera", [comp("JustForGetCamera", mainCamera={"ref": "Main Camera"},
                                      uiCanvas={"ref": "Canvas"}, propMask={"ref": "Canvas/PropMask"},
                                      ThunderMask={"ref": "Canvas/ThunderMask"})]))
    return {"format": 1, "objects": objects}


# ---- writing ------------------------------------------------------------------------------------------------


def everything():
    files = {}
    for table in (pieces(), layers(), effects()) + tuple(plugin.templates() for plugin in PLUGINS):
        for path, data in table.items():
            files[os.path.join(RESOURCES, path + ".prefab.json")] = data
    scenes = {"Play": play_scene()}
    for plugin in PLUGINS:
        scenes.update(getattr(plugin, "scenes", dict)())
    for name, data in scenes.items():
        for plugin in PLUGINS:
            if hasattr(plugin, "extend_scene"):
                plugin.extend_scene(name, data["objects"])
        files[os.path.join(SCENES, name + ".scene.json")] = data
    # A module may add its components to the others' files: amend(path relative to the repository, data).
    for plugin in PLUGINS:
        if hasattr(plugin, "amend"):
            for path, data in files.items():
                plugin.amend(os.path.relpath(path, ROOT).replace(os.sep, "/"), data)
    return files


def text_of(data):
    """One object a line, as the other templates are written."""
    lines = [json.dumps(o, ensure_ascii=False) for o in data["objects"]]
    return '{\n  "format": %d,\n  "objects": [\n    %s\n  ]\n}\n' % (data["format"], ",\n    ".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the files on disk")
    parser.add_argument("--list", action="store_true", help="print the files this script owns")
    args = parser.parse_args()
    files = everything()
    if args.list:
        for path in sorted(files):
            print(os.path.relpath(path, ROOT))
        return 0
    if args.check:
        stale = []
        for path, data in sorted(files.items()):
            try:
                with open(path, encoding="utf-8") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != text_of(data):
                stale.append(os.path.relpath(path, ROOT))
        for path in stale:
            print("differs from its generator: " + path)
        if stale:
            print("run tools/templates/generate.py to rewrite them")
        return 1 if stale else 0
    for path, data in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text_of(data))
    print("wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
