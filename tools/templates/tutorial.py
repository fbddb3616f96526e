"""The tutorial's step templates and its controller in the Play scene, for generate.py.

    templates()               every step template, by resource path
    play_canvas(add, canvas)  adds the tutorial controller "Help" under the Play scene's canvas

A step is laid out on the 1080 x 1920 canvas around the controller, which stands at the canvas centre, where
the board's centre is: one world unit is 120 canvas units there, so a board cell (0.96 units) is 115.2. A
step that allows one swap dims everything but the swap's two cells; its mask takes the touches it covers.

Standard library only; generate.py imports it with one line; the building blocks are blocks.py's."""

from blocks import obj, comp, image

UNIT = 120.0          # canvas units per world unit on the reference screen
CELL = 0.96 * UNIT
TEXT_DARK = "#5B3A29"
FAR = 4000            # the mask reaches past any screen
PANEL_Y = -620        # the text panel, below the board and above the booster bar
BAR_Y = -829          # the booster bar's buttons (the bar's own generator places them)
BAR_BUTTONS = {12: -400, 14: -200, 15: 0, 18: 200, 25: 400}  # booster of the level's tutorial: button x
BEGIN_SLOTS = {10: -270, 20: 0, 23: 270}  # the pre-level popup's begin boosters: slot x (their top at 85)

# The boards the swap steps point at: level -> (columns, rows); the levels' files are laid out to match.
BOARDS = {1: (7, 6), 2: (7, 7), 3: (8, 6), 4: (9, 9), 5: (8, 8), 141: (8, 8)}

# Every step template: (level, template step) -> what it shows. "swap" is the one allowed swap's two cells
# (row, column); "mask" "full" dims the whole board; "next" offers the next button; "point" puts the arrow over
# a booster button ("bar") or a begin-booster slot ("begin"); "cell" points at a cell.
STEPS = {
    (1, 1): {"mask": "full", "next": True},
    (1, 2): {"swap": ((1, 3), (2, 3))},
    (1, 3): {},
    (2, 1): {"swap": ((0, 1), (1, 1))},
    (2, 2): {"swap": ((1, 2), (2, 2))},
    (2, 3): {},
    (3, 1): {"swap": ((0, 2), (1, 2))},
    (3, 2): {"swap": ((2, 3), (3, 3))},
    (3, 5): {},
    (4, 1): {"swap": ((2, 5), (2, 6))},
    (4, 2): {"swap": ((4, 5), (4, 6))},
    (4, 3): {},
    (5, 1): {"swap": ((2, 5), (2, 6))},
    (5, 2): {},
    (7, 1): {},
    (12, 1): {"point": "bar"},
    (12, 2): {},
    (13, 1): {"mask": "full", "next": True},
    (13, 2): {},
    (14, 1): {"point": "bar"},
    (14, 2): {},
    (15, 1): {"point": "bar"},
    (15, 2): {},
    (18, 1): {"point": "bar"},
    (18, 2): {},
    (20, 1): {},
    (25, 1): {"point": "bar"},
    (25, 2): {},
    (41, 1): {},
    (61, 1): {},
    (101, 1): {},
    (141, 1): {"swap": ((5, 5), (5, 6))},
    (191, 1): {},
    (301, 1): {},
    (341, 1): {},
    (371, 1): {},
}
BEGIN_STEPS = (10, 20, 23)


def rect(size, position=(0, 0), **fields):
    f = {"sizeDelta": [round(v, 2) for v in size], "anchoredPosition": [round(v, 2) for v in position]}
    f.update(fields)
    return {"type": "RectTransform", "fields": f}


def label(key, size, color="#FFFFFF"):
    return [comp("Text", text=key, fontSize=size, alignment="MiddleCenter", color=color, raycastTarget=False),
            comp("TextLocalizedHelper", Key=key)]


def pointer(down, up):
    """Press and release on this object call the step's HelpPopup (the template root)."""
    return comp("PointerCalls", onPointerDown=[{"target": "", "component": "HelpPopup", "method": down}],
                onPointerUp=[{"target": "", "component": "HelpPopup", "method": up}])


def cell_centre(level, row, column):
    columns, rows = BOARDS[level]
    return (UNIT * (-0.48 * (columns - 1) + 0.96 * column), UNIT * (0.48 * (rows - 1) - 0.96 * row))


def text_key(level, step, begin):
    return ("Help_Level%dBeginStep%d" if begin else "Help_level%dStep%d") % (level, step)


# ---- one step ----------------------------------------------------------------------------------------------


def step_template(level, step, spec, begin=False):
    name = ("Level%dBeginStep%d" if begin else "Level%dStep%d") % (level, step)
    objects = []

    def add(o):
        objects.append(o)
        return len(objects) - 1

    root = add(obj(name, transform=rect((1080, 1920))))
    popup_fields = {}

    # The mask: four strips around the hole, or one over everything.
    hole = None
    if "swap" in spec:
        (r1, c1), (r2, c2) = spec["swap"]
        (x1, y1), (x2, y2) = cell_centre(level, r1, c1), cell_centre(level, r2, c2)
        half = CELL / 2
        hole = (min(x1, x2) - half, min(y1, y2) - half, max(x1, x2) + half, max(y1, y2) + half)
    if hole:
        left, bottom, right, top = hole
        strips = [("MaskTop", (-FAR, top, FAR, FAR)), ("MaskBottom", (-FAR, -FAR, FAR, bottom)),
                  ("MaskLeft", (-FAR, bottom, left, top)), ("MaskRight", (right, bottom, FAR, top))]
        for strip, (a, b, c, d) in strips:
            add(obj(strip, [image("Sprites/UI/dim"), pointer("MaskDown", "MaskUp")], parent=root,
                    transform=rect((c - a, d - b), ((a + c) / 2, (b + d) / 2))))
        add(obj("Frame", [image("Sprites/UI/panel", "#FFE06688", raycast=False, type="Sliced", fillCenter=False)],
                parent=root, transform=rect((right - left + 16, top - bottom + 16),
                                            ((left + right) / 2, (bottom + top) / 2))))
    elif spec.get("mask") == "full":
        add(obj("Mask", [image("Sprites/UI/dim"), pointer("MaskDown", "MaskUp")], parent=root,
                transform=rect((2 * FAR, 2 * FAR))))

    # The arrow: a hand that drags down a vertical swap, an arrow over a sideways one or over a button.
    arrow = None
    if hole:
        (r1, c1), (r2, c2) = spec["swap"]
        x, y = cell_centre(level, r1, c1)
        if c1 == c2:
            arrow = add(obj("Hand", [image("Sprites/UI/tutorial_hand", raycast=False)], parent=root,
                            transform=rect((128, 128), (x, y), pivot=[0.31, 0.97])))
        else:
            x = (x + cell_centre(level, r2, c2)[0]) / 2
            arrow = add(obj("Arrow", [image("Sprites/UI/tutorial_arrow", raycast=False)], parent=root,
                            transform=rect((96, 96), (x, y + CELL / 2 + 60), pivot=[0.5, 0.04])))
    elif spec.get("point") == "bar":
        arrow = add(obj("Arrow", [image("Sprites/UI/tutorial_arrow", raycast=False)], parent=root,
                        transform=rect((96, 96), (BAR_BUTTONS[level], BAR_Y + 190), pivot=[0.5, 0.04])))
    elif begin:
        arrow = add(obj("Arrow", [image("Sprites/UI/tutorial_arrow", raycast=False)], parent=root,
                        transform=rect((96, 96), (BEGIN_SLOTS[level], 130), pivot=[0.5, 0.04])))
    if arrow is not None:
        popup_fields["arrow"] = {"ref": objects[arrow]["name"]}

    # The explaining text with the skip (and next) buttons.
    panel_y = 740 if begin else (BAR_Y + 400 if spec.get("point") == "bar" else PANEL_Y)
    panel = add(obj("Panel", [image("Sprites/UI/popup", raycast=False, type="Sliced")], parent=root,
                    transform=rect((980, 220), (0, panel_y))))
    add(obj("Text", label(text_key(level, step, begin), 42, TEXT_DARK), parent=panel,
            transform=rect((920, 120), (0, 34))))
    buttons = [("Skip", "button_orange", "Help_Skip", "SkipButtonDown", "SkipButtonUp", 330)]
    if spec.get("next"):
        buttons.append(("Next", "button_green", "Help_Next", "NextButtonDown", "NextButtonUp", 60))
    for button, sprite, key, down, up, x in buttons:
        b = add(obj(button, [image("Sprites/UI/" + sprite, type="Sliced"), pointer(down, up)], parent=panel,
                    transform=rect((240, 76), (x, -62))))
        add(obj("Label", label(key, 34), parent=b, transform=rect((220, 64))))

    objects[root]["components"] = [comp("HelpPopup", **popup_fields)]
    return {"format": 1, "objects": objects}


# ---- what generate.py asks for -----------------------------------------------------------------------------


def templates():
    files = {}
    for (level, step), spec in STEPS.items():
        files["Prefabs/PlayScene/Help/Level%dStep%d" % (level, step)] = step_template(level, step, spec)
    for level in BEGIN_STEPS:
        files["Prefabs/PlayScene/Help/Level%dBeginStep1" % level] = step_template(level, 1, {}, begin=True)
    return files


def play_canvas(add, canvas):
    """The Play scene's tutorial controller, at the canvas centre (the board's centre)."""
    add(obj("Help", [comp("Help")], parent=canvas, transform=rect((1080, 1920))))
