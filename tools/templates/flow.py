"""The popups that open and close a level on the board (the targets before the first swap, the completed
targets before bonus time) and the three praise popups after long cascades, for generate.py.

    templates()   the popup templates, by resource path
    popups()      the board's popup openers that show them: opener name -> template path

Standard library only; generate.py imports it with one line; the building blocks are blocks.py's.
Layout for a 1080 x 1920 canvas;
every popup follows the plain popup (CanvasGroup, the popup animator, Popup at the root) and closes
when tapped. The board closes them itself after a second; the tap only ends them sooner."""

from blocks import obj, comp, rect, fill, image, localised

TARGET = "Prefabs/Popups/TargetPopup"
COMPLETED = "Prefabs/Popups/CompletedPopup"
AMAZING = "Prefabs/Popups/AmazingPopup"
EXCELLENT = "Prefabs/Popups/ExcellentPopup"
GREAT = "Prefabs/Popups/GreatPopup"

TEXT_DARK = "#5B3A29"
FRAME = "#A0522D"
PAPER = "#FFF6EA"


def text(value, size, color, **fields):
    f = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}
    f.update(fields)
    return comp("Text", **f)


def outline(color="#00000099", distance=(2, -2)):
    return comp("Outline", effectColor=color, effectDistance=list(distance))


def tap_to_close():
    return comp("Button", transition="None", onClick=[{"target": "", "component": "Popup", "method": "Close"}])


class Builder:
    def __init__(self):
        self.objects = []

    def add(self, o):
        self.objects.append(o)
        return len(self.objects) - 1

    def root(self, name, size):
        return self.add(obj(name, [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"),
                                   comp("Popup")], transform=rect(size)))

    def panel(self, root):
        """The framed panel, root's first child; the frame takes the tap that closes the popup."""
        frame = self.add(obj("Frame", [image(color=FRAME), tap_to_close()], parent=root, transform=fill()))
        self.add(obj("Panel", [image(color=PAPER, raycast=False)], parent=frame, transform=fill(20)))
        return frame

    def data(self):
        return {"format": 1, "objects": self.objects}


# ---- the targets before the first swap ----------------------------------------------------------------


def target_popup():
    """The level's targets. The board reads the panel at the root's second child ("Targets") and flies each
    shown icon to its slot on the in-level display; slots the level does not use are hidden and the row
    closes up."""
    b = Builder()
    width, height = 860, 600
    root = b.root("TargetPopup", (width, height))
    b.panel(root)
    slots = ["Targets/Target%d" % n for n in range(1, 5)]
    fields = {}
    for n, slot in enumerate(slots, start=1):
        fields["target%d" % n] = {"ref": slot + "/Icon"}
        fields["target%dAmount" % n] = {"ref": slot + "/Amount"}
        fields["target%dTick" % n] = {"ref": slot + "/Tick"}
    fields["isMain"] = False
    targets = b.add(obj("Targets", [comp("HorizontalLayoutGroup", spacing=24, childAlignment="MiddleCenter",
                                         childForceExpandWidth=False, childForceExpandHeight=False),
                                    comp("UITarget", **fields)],
                        parent=root, transform=rect((780, 260), (0, -40))))
    for n in range(1, 5):
        slot = b.add(obj("Target%d" % n, parent=targets, transform=rect((170, 230))))
        b.add(obj("Icon", [image(raycast=False, preserveAspect=True)], parent=slot,
                  transform=rect((130, 130), (0, 36))))
        b.add(obj("Amount", [text("0", 52, TEXT_DARK)], parent=slot, transform=rect((170, 64), (0, -76))))
        b.add(obj("Tick", [image("Sprites/UI/level_star", raycast=False)], parent=slot, active=False,
                  transform=rect((64, 64), (0, -76))))
    b.add(obj("Title", [text("Target", 72, TEXT_DARK), localised("Level_Target")], parent=root,
              transform=rect((760, 110), (0, 200))))
    return b.data()


# ---- the targets are met: bonus time begins -----------------------------------------------------------


def completed_popup():
    b = Builder()
    root = b.root("CompletedPopup", (820, 460))
    b.panel(root)
    for k, x in enumerate((-230, 0, 230)):
        b.add(obj("Star%d" % (k + 1), [image("Sprites/UI/star_gold", raycast=False)], parent=root,
                  transform=rect((150, 150) if k == 1 else (120, 120), (x, 100 if k == 1 else 80))))
    b.add(obj("Title", [text("Bonus time!", 60, TEXT_DARK, resizeTextForBestFit=True,
                             resizeTextMinSize=32, resizeTextMaxSize=60),
                        localised("CompletedPop_Title")],
              parent=root, transform=rect((740, 200), (0, -90))))
    return b.data()


# ---- praise after a long cascade ------------------------------------------------------------------------

PRAISE = [
    # path, root name, key, fallback text, text colour, outline colour, stars
    (AMAZING, "AmazingPopup", "AmazingPop_Title", "Amazing!", "#FFD23F", "#B03A2E", 3),
    (EXCELLENT, "ExcellentPopup", "ExcellentPop_Title", "Excellent!", "#7FE3FF", "#1F5FA8", 2),
    (GREAT, "GreatPopup", "GreatPop_Title", "Great!", "#9CF07A", "#2E7D32", 1),
]


def praise_popup(name, key, fallback, colour, edge, stars):
    """A word on a ribbon over the board, with one to three stars for how strong the praise is."""
    b = Builder()
    root = b.root(name, (900, 300))
    b.add(obj("Ribbon", [image("Sprites/UI/panel", "#6B3F22DD", type="Sliced"), tap_to_close()], parent=root,
              transform=fill()))
    for k in range(stars):
        x = (k - (stars - 1) / 2.0) * 130
        b.add(obj("Star%d" % (k + 1), [image("Sprites/UI/star_gold", raycast=False)], parent=root,
                  transform=rect((110, 110), (x, 150))))
    b.add(obj("Word", [text(fallback, 120, colour, resizeTextForBestFit=True, resizeTextMinSize=60,
                            resizeTextMaxSize=120),
                       outline(edge, (4, -4)), localised(key)],
              parent=root, transform=rect((840, 220), (0, -10))))
    return b.data()


def templates():
    out = {TARGET: target_popup(), COMPLETED: completed_popup()}
    for path, name, key, fallback, colour, edge, stars in PRAISE:
        out[path] = praise_popup(name, key, fallback, colour, edge, stars)
    return out


def popups():
    return {"targetPopup": TARGET, "completedPopup": COMPLETED, "amazingPopup": AMAZING,
            "excellentPopup": EXCELLENT, "greatPopup": GREAT}
