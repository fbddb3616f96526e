"""The focus part of the "WidgetDemo" scene: "Canvas/Focus", a focus root holding buttons A, B and C in a
row 200 px apart, a press item "Plus" 150 px below A that counts its clicks in the log ("[Demo] plus N"),
and under them a 3-column grid list of 30 focusable cells."""

from blocks import obj, comp, rect, image, text

ROOT = "Canvas/Focus"
GRID_CELLS = 30
ROW_Y = 600  # the row of buttons, from the canvas centre


def _button(add, parent, name, position, label, item, on_click=None):
    button = comp("Button", onClick=on_click) if on_click else comp("Button")
    b = add(obj(name, [image("Sprites/UI/button_blue", type="Sliced"), button, comp(item)], parent=parent,
                transform=rect((160, 110), position)))
    add(obj("Text", [text(label, 48)], parent=b, transform=rect((160, 110))))


def part(add, canvas):
    root = add(obj("Focus", [comp("FocusRoot"), comp("FocusDemo", grid={"ref": ROOT + "/Grid"}, cells=GRID_CELLS)],
                   parent=canvas, transform=rect((1080, 1920))))
    for k, name in enumerate(("A", "B", "C")):
        _button(add, root, name, (-200 + 200 * k, ROW_Y), name, "FocusItem")
    _button(add, root, "Plus", (-200, ROW_Y - 150), "+", "FocusItemPress",
            [{"target": ROOT, "component": "FocusDemo", "method": "Plus"}])
    grid = add(obj("Grid", [image(color="#1B2438"), comp("RectMask2D"),
                            comp("SimpleScroller", itemPrefab={"ref": ROOT + "/Grid/Cell"}, columns=3, spacing=10,
                                 padding=10)],
                   parent=root, transform=rect((660, 800), (0, -250))))
    add(obj("Cell", [image("Sprites/UI/panel", type="Sliced"), comp("FocusGridCellItem")], parent=grid, active=False,
            transform=rect((200, 120), anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1])))
