"""The booster bar of the Play scene and the booster purchase popup, for generate.py.

    templates()               the popup template, by resource path
    play_canvas(add, canvas)  adds the bar under the Play scene's canvas (before the in-level display, so the
                              display's win background dims it too)

Standard library only; generate.py imports it with one line; the building blocks are blocks.py's."""

from blocks import obj, comp, rect, image, text, outline

BOOSTERS = [  # bar order: button name, Booster field prefix, click method, icon
    ("Single", "single", "SingleBoosterClick", "Sprites/UI/booster_single"),
    ("Row", "row", "RowBoosterClick", "Sprites/UI/booster_row"),
    ("Column", "column", "ColumnBoosterClick", "Sprites/UI/booster_column"),
    ("Rainbow", "rainbow", "RainbowBoosterClick", "Sprites/UI/booster_rainbow"),
    ("Oven", "oven", "OvenBoosterClick", "Sprites/UI/booster_oven"),
]
BAR = "BoosterBar"
POPUP = "Prefabs/Popups/BoosterPopup"
TEXT_DARK = "#5B3A29"


def fill():
    return rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])


# ---- the purchase popup ------------------------------------------------------------------------------------


def booster_popup():
    objects = []

    def add(o):
        objects.append(o)
        return len(objects) - 1

    root = add(obj("BoosterPopup",
                   [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"), comp("Popup"),
                    comp("UIBoosterPopup", title={"ref": "Title"}, boosterImg={"ref": "BoosterImg"},
                         cost1={"ref": "Package1/Buy/Cost"}, cost2={"ref": "Package2/Buy/Cost"},
                         amount1={"ref": "Package1/Amount"}, amount2={"ref": "Package2/Amount"},
                         shopPopup={"ref": "ShopPopup"})],
                   transform=rect((860, 840))))
    add(obj("Frame", [image(color="#A0522D")], parent=root, transform=fill()))
    add(obj("Panel", [image(color="#FFF6EA")], parent=root,
            transform=rect((-20, -20), anchorMin=[0, 0], anchorMax=[1, 1])))
    add(obj("Title", [text("", 56, TEXT_DARK)], parent=root, transform=rect((700, 90), (0, 340))))
    add(obj("BoosterImg", [image(raycast=False, preserveAspect=True)], parent=root,
            transform=rect((220, 220), (0, 150))))
    for n, x in ((1, -200), (2, 200)):
        package = add(obj("Package%d" % n, [image("Sprites/UI/panel", "#FFE9C7", raycast=False, type="Sliced")],
                          parent=root, transform=rect((350, 330), (x, -190))))
        add(obj("Amount", [text("", 60, TEXT_DARK)], parent=package, transform=rect((300, 90), (0, 90))))
        buy = add(obj("Buy", [image("Sprites/UI/button_green", type="Sliced"),
                              comp("Button", onClick=[{"target": "", "component": "UIBoosterPopup",
                                                       "method": "BuyButtonClick", "arg": n}])],
                      parent=package, transform=rect((290, 120), (0, -70))))
        add(obj("Coin", [image("Sprites/UI/coin", raycast=False, preserveAspect=True)], parent=buy,
                transform=rect((64, 64), (-80, 0))))
        add(obj("Cost", [text("", 48), outline()], parent=buy, transform=rect((170, 90), (35, 0))))
    add(obj("Close", [image("Sprites/UI/button_close"),
                      comp("Button", onClick=[{"target": "", "component": "UIBoosterPopup",
                                               "method": "CloseButtonClick"},
                                              {"target": "", "component": "Popup", "method": "Close"}])],
            parent=root, transform=rect((96, 96), (390, 390))))
    # The shop belongs to the meta-game; its template is set here when it exists.
    add(obj("ShopPopup", [comp("PopupOpener")], parent=root, transform=rect((0, 0))))
    return {"format": 1, "objects": objects}


def templates():
    return {POPUP: booster_popup()}


# ---- the booster bar ---------------------------------------------------------------------------------------


def play_canvas(add, canvas):
    """Adds the bar (a band at the bottom of the canvas) with its five buttons under `canvas`."""
    base = "Canvas/" + BAR
    fields = {"board": {"ref": "Board"}, "BoosterPopup": {"ref": base}}
    for name, prefix, _, _ in BOOSTERS:
        button = base + "/" + name
        fields[prefix + "Lock"] = {"ref": button + "/Lock"}
        fields[prefix + "Active"] = {"ref": button + "/Active"}
        fields[prefix + "Amount"] = {"ref": button + "/AmountHolder/Amount"}
        fields["add" + name] = {"ref": button + "/Add"}
    bar = add(obj(BAR, [image("Sprites/UI/panel", "#6B3F22DD", raycast=False, type="Sliced"),
                        comp("Booster", **fields), comp("PopupOpener", popupPrefab=POPUP)],
                  parent=canvas,
                  transform=rect((-24, 230), (0, 16), anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0])))
    for k, (name, _, click, icon) in enumerate(BOOSTERS):
        button = add(obj(name, [image("Sprites/UI/button_blue", type="Sliced"),
                                comp("AnimatedButton", m_OnClick=[{"target": base, "component": "Booster",
                                                                   "method": click}])],
                         parent=bar, transform=rect((180, 180), ((k - 2) * 200, 0))))
        # The armed mark glows behind the icon.
        add(obj("Active", [image("Sprites/Effects/booster_glow", "#FFF3A0FF", raycast=False)], parent=button,
                active=False, transform=rect((230, 230))))
        add(obj("Icon", [image(icon, raycast=False, preserveAspect=True)], parent=button,
                transform=rect((128, 128))))
        holder = add(obj("AmountHolder", [image("Sprites/UI/button_orange", raycast=False, type="Sliced")],
                         parent=button, transform=rect((72, 72), (62, -62))))
        add(obj("Amount", [text("0", 40), outline()], parent=holder, transform=fill()))
        plus = add(obj("Add", [image("Sprites/UI/button_green", raycast=False, type="Sliced")], parent=button,
                       active=False, transform=rect((72, 72), (62, -62))))
        add(obj("Plus", [text("+", 56), outline()], parent=plus, transform=fill()))
        # Locked until the bar's set-up opens it for the level.
        cover = add(obj("Lock", [image(color="#2B1B3DCC", raycast=False)], parent=button, transform=fill()))
        add(obj("LockIcon", [image("Sprites/UI/lock", raycast=False, preserveAspect=True)], parent=cover,
                transform=rect((96, 96))))
