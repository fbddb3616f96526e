"""The splash and map scenes, the loading picture of scene changes and the pre-level popup, for generate.py.

    templates()   the loading picture and the pre-level popup, by resource path
    scenes()      the Splash scene (the Map scene is map_scene.py's), by scene name

Standard library only; generate.py imports it with one line; the building blocks are blocks.py's.
Layout for a 1080 x 1920 canvas.
The map holds one button per level under one holder ("Levels"): child 0 is a marker that stands for
no level, child N the button of level N, because a button takes its level from its place there."""

import math

from blocks import obj, comp, rect, image, localised, outline

LOADING_IMAGE = "Prefabs/MapScene/Loading Image"
LEVEL_POPUP = "Prefabs/Popups/LevelPopup"
BOOSTER_POPUP = "Prefabs/Popups/BoosterPopup"
COMMON_POPUP = "Prefabs/Popups/CommonPopup"
BUTTON_CONTROLLER = "Animations/LevelButton"

MAX_LEVEL = 400  # Configure.maxLevel at its highest: one button per level
LEVEL_SPACING = 150  # canvas units between two levels along the map
MAP_TILES = ["Sprites/UI/map_bg_%d" % k for k in (1, 2, 3, 4)]
TILE_HEIGHT = 1920
MAP_TILE_COUNT = 32  # the four pictures eight times: room for every level
PATH_SWING = 300  # how far the path of buttons swings from the centre

TEXT_DARK = "#5B3A29"
FRAME = "#A0522D"
PAPER = "#FFF6EA"

# ---- building blocks ---------------------------------------------------------------------------------------


def fill(inset=0):
    return rect((-2 * inset, -2 * inset), anchorMin=[0, 0], anchorMax=[1, 1])


def text(value, size, color="#FFFFFF", **fields):
    f = {"text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color, "raycastTarget": False}
    f.update(fields)
    return comp("Text", **f)


def call(target, component, method, arg=None):
    c = {"target": target, "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


class Tree:
    """Objects in file order; add() gives an object's index, the parent of the objects after it."""

    def __init__(self):
        self.objects = []

    def add(self, o):
        self.objects.append(o)
        return len(self.objects) - 1


def canvas(tree, camera):
    """The scene's UI canvas: over the camera's view when there is one, so canvas and world share space."""
    if camera:
        c = comp("Canvas", renderMode="ScreenSpaceCamera", planeDistance=5)
    else:
        c = comp("Canvas", renderMode="ScreenSpaceOverlay")
    return tree.add(obj("Canvas", [c, comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                           referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
                                   comp("GraphicRaycaster")],
                        transform={"type": "RectTransform"}))


def wait_tip(tree, menu):
    """The busy overlay on the boot menu's object, so it lies over every later scene: its own canvas above the
    screens, a dim layer that takes every touch while it is active, and a turning spinner."""
    tip = tree.add(obj("WaitTip", [comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=900),
                                   comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                        referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
                                   comp("GraphicRaycaster"), comp("CanvasGroup"),
                                   comp("WaitTip", CanvasGroup={"ref": "ModMenu/WaitTip"})],
                       parent=menu, transform={"type": "RectTransform"}))
    tree.add(obj("Dim", [image("Sprites/UI/dim")], parent=tip, transform=fill()))
    tree.add(obj("Spinner", [image("Sprites/UI/spinner", raycast=False),
                             comp("Animator", controller="Animations/Spinner")], parent=tip,
                 transform=rect((160, 160))))


def main_camera(tree, colour):
    # 9.6 units above the centre: one unit is 100 canvas units of the 1920-high canvas.
    tree.add(obj("Main Camera", [comp("Camera", orthographicSize=9.6, backgroundColor=colour)], tag="MainCamera",
                 transform={"position": [0, 0, -10]}))


# ---- the loading picture -----------------------------------------------------------------------------------


def loading_image():
    t = Tree()
    root = t.add(obj("Loading Image", [image("Sprites/UI/loading"),
                                       comp("LoadingTipsRandom", TipsCount=3, tips={"ref": "Tips"})],
                     transform=fill()))
    # Hidden until the tip is drawn; the panel is what shows when the atlas lacks the tip drawn.
    t.add(obj("Tips", [image("Sprites/UI/panel", raycast=False, type="Sliced")], parent=root, active=False,
              transform=rect((600, 400), (0, -560))))
    return {"format": 1, "objects": t.objects}


# ---- the pre-level popup -----------------------------------------------------------------------------------

SLOTS = [  # slot number, icon, x
    (1, "Sprites/UI/booster_begin_five_moves", -270),
    (2, "Sprites/UI/booster_begin_rainbow", 0),
    (3, "Sprites/UI/booster_begin_bomb", 270),
]


def level_popup():
    t = Tree()
    fields = {"levelText": {"ref": "LevelNumber"}, "transition": {"ref": ""},
              "BoosterPopup": {"ref": "BoosterPopupOpener"}}
    for k in (1, 2, 3):
        fields["star%d" % k] = {"ref": "Stars/Star%d" % k}
    for n, _, _ in SLOTS:
        slot = "Booster%d" % n
        fields["tick%d" % n] = {"ref": slot + "/Tick"}
        fields["add%d" % n] = {"ref": slot + "/Add"}
        fields["number%d" % n] = {"ref": slot + "/Count/Number"}
        fields["locked%d" % n] = {"ref": slot + "/Locked"}
        fields["lockedText%d" % n] = {"ref": slot + "/Label"}
        fields["booster%d" % n] = {"ref": slot + "/Icon"}
    root = t.add(obj("LevelPopup", [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"),
                                    comp("Popup"), comp("UILevelPopup", **fields),
                                    comp("SceneTransition", scene="Play", duration=1)],
                     transform=rect((900, 1180))))
    t.add(obj("Frame", [image(color=FRAME)], parent=root, transform=fill()))
    t.add(obj("Panel", [image(color=PAPER)], parent=root, transform=fill(10)))
    t.add(obj("Title", [text("Level", 52, TEXT_DARK), localised("LevelPopup_Title")], parent=root,
              transform=rect((600, 80), (0, 500))))
    t.add(obj("LevelNumber", [text("", 110, "#F5A623"), outline()], parent=root,
              transform=rect((500, 130), (0, 400))))
    stars = t.add(obj("Stars", parent=root, transform=rect((600, 200), (0, 220))))
    places = [(-170, 0, 150), (0, 30, 180), (170, 0, 150)]
    for k, (x, y, size) in enumerate(places, start=1):
        t.add(obj("Back%d" % k, [image("Sprites/UI/star_grey", raycast=False)], parent=stars,
                  transform=rect((size, size), (x, y))))
    for k, (x, y, size) in enumerate(places, start=1):
        t.add(obj("Star%d" % k, [image("Sprites/UI/star_gold", raycast=False)], parent=stars,
                  transform=rect((size, size), (x, y))))
    for n, icon, x in SLOTS:
        slot = t.add(obj("Booster%d" % n, [image("Sprites/UI/panel", type="Sliced"),
                                           comp("Button", onClick=[call("", "UILevelPopup", "BeginBoosterClick", n)])],
                         parent=root, transform=rect((210, 210), (x, -20))))
        t.add(obj("Icon", [image(icon, raycast=False)], parent=slot, transform=rect((150, 150))))
        count = t.add(obj("Count", [image("Sprites/UI/button_blue", raycast=False, type="Sliced")], parent=slot,
                          transform=rect((80, 64), (72, -78))))
        t.add(obj("Number", [text("0", 36)], parent=count, transform=fill()))
        add = t.add(obj("Add", [image("Sprites/UI/button_green", raycast=False, type="Sliced")], parent=slot,
                        active=False, transform=rect((64, 64), (72, -78))))
        t.add(obj("Plus", [text("+", 48)], parent=add, transform=fill()))
        tick = t.add(obj("Tick", [image("Sprites/UI/button_orange", raycast=False, type="Sliced")], parent=slot,
                         active=False, transform=rect((64, 64), (72, -78))))
        t.add(obj("Mark", [text("\u2713", 44)], parent=tick, transform=fill()))
        locked = t.add(obj("Locked", [image("Sprites/UI/dim", raycast=False)], parent=slot, active=False,
                           transform=fill()))
        t.add(obj("Lock", [image("Sprites/UI/lock", raycast=False)], parent=locked, transform=rect((96, 96))))
        t.add(obj("Label", [text("", 30, TEXT_DARK, resizeTextForBestFit=True, resizeTextMinSize=18,
                                 resizeTextMaxSize=30)], parent=slot, transform=rect((260, 60), (0, -145))))
    play = t.add(obj("PlayButton", [image("Sprites/UI/button_green", type="Sliced"),
                                    comp("Button", onClick=[call("", "UILevelPopup", "PlayButtonClick")])],
                     parent=root, transform=rect((440, 140), (0, -420))))
    t.add(obj("Text", [text("Play", 60), outline(), localised("LevelPopup_Play")], parent=play, transform=fill()))
    t.add(obj("Close", [image("Sprites/UI/button_close"),
                        comp("Button", onClick=[call("", "UILevelPopup", "ButtonClickAudio"),
                                                call("", "Popup", "Close")])],
              parent=root, transform=rect((96, 96), (410, 550))))
    t.add(obj("BoosterPopupOpener", [comp("PopupOpener", popupPrefab=BOOSTER_POPUP)], parent=root))
    return {"format": 1, "objects": t.objects}


# ---- the splash scene --------------------------------------------------------------------------------------


def splash_scene():
    t = Tree()
    # The boot menu comes first: it chooses the language and loads the texts before any label wakes, and makes
    # the client host before the saved progress loads.
    t.add(obj("ModMenu", [comp("ModMenu", startBtn={"ref": "Canvas/StartButton"},
                               updateLabel={"ref": "Canvas/UpdateLabel"},
                               versionLabel={"ref": "Canvas/VersionLabel"})]))
    wait_tip(t, 0)
    t.add(obj("Configure", [comp("Configure")]))
    game_data = t.add(obj("GameData", [comp("GameData", commonPopup={"ref": "GameData/CommonPopup"}),
                                       comp("ActionPointManager"), comp("DailyTask"), comp("DailyRewards")]))
    t.add(obj("CommonPopup", [comp("PopupOpener", popupPrefab=COMMON_POPUP)], parent=game_data))
    t.add(obj("LevelLoader", [comp("LevelLoader")]))
    t.add(obj("AudioManager", [comp("AudioManager")]))
    t.add(obj("VIPManager", [comp("VIPManager")]))
    main_camera(t, "#A35CE2FF")
    c = canvas(t, camera=False)
    t.add(obj("Background", [image("Sprites/UI/splash_bg", raycast=False)], parent=c, transform=fill()))
    t.add(obj("Logo", [image("Sprites/UI/splash_logo", raycast=False)], parent=c, transform=rect((640, 640), (0, 260))))
    start = t.add(obj("StartButton", [image(color="#FFFFFF00"),
                                      comp("Button", onClick=[call("Canvas/StartButton", "SplashScene", "TouchStartClick")]),
                                      comp("SceneTransition", scene="Map", duration=1), comp("SplashScene")],
                      parent=c, transform=fill()))
    t.add(obj("TapToStart", [text("Tap to start", 64), outline(), localised("Splash_Tap")], parent=start,
              transform=rect((900, 100), (0, -560))))
    t.add(obj("UpdateLabel", [text("Updating...", 56), outline(), localised("Splash_Updating")], parent=c,
              active=False, transform=rect((900, 100), (0, -560))))
    t.add(obj("VersionLabel", [text("", 36, alignment="LowerRight")], parent=c,
              transform=rect((600, 60), (-24, 24), anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0])))
    t.add(obj("EventSystem", [comp("EventSystem")]))
    return {"format": 1, "objects": t.objects}


# ---- the map scene -----------------------------------------------------------------------------------------


def level_position(level):
    """Where a level's button stands on the map content (from its bottom centre): on the path drawn on the
    background pictures, an S from the bottom centre of each picture to its top centre, bending to the right
    on the first and third picture and to the left on the others."""
    y = 250 + (level - 1) * LEVEL_SPACING
    tile, t = divmod(y, TILE_HEIGHT)
    t /= TILE_HEIGHT
    side = 1 if tile % len(MAP_TILES) % 2 == 0 else -1
    x = side * PATH_SWING * math.sin(2 * math.pi * t) * math.sin(math.pi * t)
    return round(x, 1), y


def level_button(t, levels, level, lift=0):
    """Level `level`'s button under `levels`, `lift` units above its place on the path (the holder may stand
    lower than the pictures)."""
    path = "Canvas/Scroll View/Viewport/Content/Levels/Level %d" % level
    x, y = level_position(level)
    y += lift
    fields = {"background": {"ref": path}, "number": {"ref": path + "/Number"}, "button": {"ref": path},
              "levelPopup": {"ref": "LevelPopupOpener"},
              "openedBackgroundSprite": "Sprites/UI/level_open", "currentBackgroundSprite": "Sprites/UI/level_current",
              "lockedBackgroundSprite": "Sprites/UI/level_locked", "starGoldSprite": "Sprites/UI/level_star",
              "starGreySprite": "Sprites/UI/level_star_slot"}
    for k in (1, 2, 3):
        fields["star%d" % k] = {"ref": path + "/Stars/Star%d" % k}
    button = t.add(obj("Level %d" % level,
                       [image("Sprites/UI/level_locked"), comp("Animator", controller=BUTTON_CONTROLLER),
                        comp("AnimatedButton", m_OnClick=[call(path, "UILevel", "LevelClick")]),
                        comp("UILevel", **fields)],
                       parent=levels, transform=rect((128, 128), (x, y), anchorMin=[0.5, 0], anchorMax=[0.5, 0])))
    t.add(obj("Number", [text("", 44), outline()], parent=button, transform=rect((120, 70), (0, 4))))
    stars = t.add(obj("Stars", parent=button, transform=rect((140, 48), (0, -72))))
    for k, (sx, sy) in enumerate([(-42, 4), (0, -4), (42, 4)], start=1):
        t.add(obj("Star%d" % k, [image("Sprites/UI/level_star_slot", raycast=False)], parent=stars,
                  transform=rect((40, 40), (sx, sy))))


# ---- for generate.py ---------------------------------------------------------------------------------------


def templates():
    return {LOADING_IMAGE: loading_image(), LEVEL_POPUP: level_popup()}


def scenes():
    # The Map scene is map_scene.py's; it lays out the level buttons with level_button above.
    return {"Splash": splash_scene()}
