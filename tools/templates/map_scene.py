"""The level map scene and the map's own popups (level chest, airdrop chest, star road, need-star list, rating
prompt, map tip, developer panel), for generate.py.

    templates()   the popup templates, by resource path
    scenes()      the Map scene

Standard library only; generate.py imports it with one line; the building blocks are blocks.py's and the level
buttons' layout is flow_scenes.py's. Layout for a 1080 x 1920 canvas.

Map coordinates: the scrolled content ("Content") stands on the viewport's bottom edge, and its local y is the
scroll position (0: the map's bottom on the screen's bottom, scrolling up makes it negative). The level
buttons' holder ("Levels") sits LEVELS_OFFSET below the content's bottom, so that MapScene's centring
(local y = 1920 / 1.12 - the button's local y) puts the chosen level a little below the middle of the screen,
and its back-to-my-level band (500 - c .. 2620 - c) is exactly "the level is off the screen". The map tips'
holder sits TIPS_OFFSET above the content's bottom, so a tip shows while it is within 1000 units of the
screen's middle.

Popups whose own screens are not built yet keep their map button: it toasts "not open yet" until the popup's
template exists, then opens it (run this script again once it lands)."""

import os

from blocks import obj, comp, rect, image, localised, outline
import flow_scenes
from flow_scenes import Tree, canvas, main_camera, text, call, fill, level_position, TEXT_DARK, FRAME, PAPER

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                                          "Resources"))

LEVEL_CHEST_POPUP = "Prefabs/Popups/LevelCheastPopup"
CHEST_POPUP = "Prefabs/Popups/CheastPopup"
STARS_POPUP = "Prefabs/Popups/StarsPopup"
NEED_STAR_POPUP = "Prefabs/Popups/NeedStarPopup"
FIVE_STAR_POPUP = "Prefabs/Popups/FiveStarPopup"
MAP_TIP_POPUP = "Prefabs/Popups/MapTipPopup"
GM_TOOL = "Prefabs/Popups/GMTool"

# Popups of other screens that the map opens: opener field -> template path.
OTHER_POPUPS = {
    "settingPopup": "Prefabs/Popups/SettingPopup",
    "luckySpinPopup": "Prefabs/Popups/LuckySpinPopup",
    "dailyTaskPopup": "Prefabs/Popups/DailyTaskPopup",
    "packagePopup": "Prefabs/Popups/PackagePopup",
    "mailPopup": "Prefabs/Popups/MailPopup",
    "shopPopup": "Prefabs/Popups/ShopPopup",
    "dailyRewardPopup": "Prefabs/Popups/DailyRewardPopup",
    "ActionPointPopup": "Prefabs/Popups/ActionPointPopup",
}
OWN_POPUPS = {
    "LevelCheastPopup": LEVEL_CHEST_POPUP,
    "CheastPopup": CHEST_POPUP,
    "starsPopup": STARS_POPUP,
    "fiveStarPopup": FIVE_STAR_POPUP,
    "mapTipPopup": MAP_TIP_POPUP,
    "GMTool": GM_TOOL,
}

LEVELS_OFFSET = -700
TIPS_OFFSET = 960
# One more picture below the first level: a road in, and room to scroll below the first levels when the map
# centres on them.
LEAD_IN = flow_scenes.TILE_HEIGHT
TILE_COUNT = flow_scenes.MAP_TILE_COUNT + 1
TIP_LEVELS = [7, 13, 20, 41, 61, 81, 101, 141, 161, 191, 301, 341, 371]
# The picture a tip's popup shows: the element it brings in (the map's own tip picture where none is named).
TIP_PICTURES = {101: "Sprites/Pieces/collectible_1", 141: "Sprites/Board/fence_bottom", 161: "Sprites/Board/grass",
                191: "Sprites/Pieces/pest", 301: "Sprites/Pieces/pollution", 341: "Sprites/Pieces/magicbox_3",
                371: "Sprites/Pieces/add_5moves"}
CLOUD_SIZE = (1080, 2000)
CLOUD_PIVOT_Y = -1.45  # MapScene puts the pivot 1.4 cloud heights below the lock's last level: the cloud's
# bottom edge then sits 0.05 heights (100 units) above that level's button

def exists(path):
    return os.path.exists(os.path.join(RESOURCES, path + ".prefab.json"))


def button(handler_target, component, method, arg=None):
    return comp("Button", onClick=[call(handler_target, component, method, arg)])


def slider(t, parent, name, size, position, colour="#FFD02E", **transform):
    s = t.add(obj(name, [image("Sprites/UI/progress_back", raycast=False, type="Sliced"),
                         comp("Slider", interactable=False, transition="None", value=0,
                              fillRect={"ref": ""})],
                  parent=parent, transform=rect(size, position, **transform)))
    return s


def slider_fill(t, s, path):
    """The slider's fill, its first child; the slider's fillRect names it by `path`."""
    t.objects[s]["components"][1]["fields"]["fillRect"] = {"ref": path + "/Fill"}
    t.add(obj("Fill", [image("Sprites/UI/progress_fill", raycast=False, type="Sliced")], parent=s,
              transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))


# ---- the map scene -----------------------------------------------------------------------------------------


def top_bar(t, c, scene_fields):
    bar = t.add(obj("TopBar", parent=c, transform=rect((0, 150), (0, -20), anchorMin=[0, 1], anchorMax=[1, 1],
                                                       pivot=[0.5, 1])))
    base = "Canvas/TopBar/"
    coin = t.add(obj("CoinButton", [image("Sprites/UI/panel", type="Sliced"),
                                    button("MapScene", "MapScene", "CoinButtonClick")],
                     parent=bar, transform=rect((300, 100), (-350, 0))))
    t.add(obj("Icon", [image("Sprites/UI/coin", raycast=False)], parent=coin, transform=rect((90, 90), (-110, 0))))
    t.add(obj("Text", [text("0", 44, TEXT_DARK)], parent=coin, transform=rect((190, 80), (40, 0))))
    ap = t.add(obj("ActionPointButton", [image("Sprites/UI/panel", type="Sliced"),
                                         button("MapScene", "MapScene", ap_handler())],
                   parent=bar, transform=rect((300, 100), (0, 0))))
    t.add(obj("Icon", [image("Sprites/UI/action_point", raycast=False)], parent=ap, transform=rect((90, 90), (-110, 0))))
    s = slider(t, ap, "Slider", (180, 28), (40, -28))
    slider_fill(t, s, base + "ActionPointButton/Slider")
    t.add(obj("Text", [text("0/30", 40, TEXT_DARK)], parent=ap, transform=rect((190, 60), (40, 12))))
    t.add(obj("Infinite", [image("Sprites/UI/reward_InfiniteAP", raycast=False)], parent=ap, active=False,
              transform=rect((70, 70), (-110, 0))))
    t.add(obj("InfiniteTime", [text("00:00:00", 36, TEXT_DARK)], parent=ap, active=False,
              transform=rect((190, 60), (40, 12))))
    t.add(obj("Add", [text("+0", 44, "#48C766"), outline()], parent=ap, active=False,
              transform=rect((160, 60), (40, -80))))
    stars = t.add(obj("StarsButton", [image("Sprites/UI/panel", type="Sliced"),
                                      button("MapScene", "MapScene", "StarsButtonClick")],
                      parent=bar, transform=rect((300, 100), (350, 0))))
    t.add(obj("Icon", [image("Sprites/UI/star_gold", raycast=False)], parent=stars, transform=rect((90, 90), (-110, 0))))
    s = slider(t, stars, "Slider", (180, 28), (40, 0))
    slider_fill(t, s, base + "StarsButton/Slider")
    ad = t.add(obj("adBtn", [image("Sprites/UI/icon_ad"), button("MapScene", "MapScene", "WatchAdClick")], parent=bar,
                   active=False, transform=rect((110, 110), (0, -140))))
    t.add(obj("Label", [text("+10", 30), outline()], parent=ad, transform=rect((110, 40), (0, -50))))
    scene_fields.update({
        "coinText": {"ref": base + "CoinButton/Text"},
        "aPText": {"ref": base + "ActionPointButton/Text"},
        "apSlider": {"ref": base + "ActionPointButton/Slider"},
        "infiniteImage": {"ref": base + "ActionPointButton/Infinite"},
        "infiniteTimeText": {"ref": base + "ActionPointButton/InfiniteTime"},
        "aPAdd": {"ref": base + "ActionPointButton/Add"},
        "starSlider": {"ref": base + "StarsButton/Slider"},
        "adBtn": {"ref": base + "adBtn"},
    })


def ap_handler():
    return "ActionPointButtonClick" if exists(OTHER_POPUPS["ActionPointPopup"]) else "Zanweikaifang"


def side_button(t, bar, name, sprite, handler, y, active=True):
    b = t.add(obj(name, [image(sprite), button("MapScene", "MapScene", handler)], parent=bar, active=active,
                  transform=rect((120, 120), (0, y))))
    return b


def popup_or_toast(field, handler):
    return handler if exists(OTHER_POPUPS[field]) else "Zanweikaifang"


def side_bars(t, c, scene_fields):
    left = t.add(obj("LeftBar", parent=c, transform=rect((140, 800), (80, -260), anchorMin=[0, 1], anchorMax=[0, 1],
                                                         pivot=[0.5, 1])))
    for k, (name, sprite, field, handler) in enumerate([
            ("SettingButton", "Sprites/UI/icon_settings", "settingPopup", "SettingButtonClick"),
            ("DailyTaskButton", "Sprites/UI/icon_daily_task", "dailyTaskPopup", "DailyTaskButtonClick"),
            ("LuckySpinButton", "Sprites/UI/icon_wheel", "luckySpinPopup", "LuckySpinButtonClick"),
            ("MailButton", "Sprites/UI/icon_mail", "mailPopup", "MailButtonClick"),
            ("PackageButton", "Sprites/UI/icon_bag", "packagePopup", "PackageButtonClick")]):
        side_button(t, left, name, sprite, popup_or_toast(field, handler), -70 - 150 * k)
    right = t.add(obj("RightBar", parent=c, transform=rect((140, 800), (-80, -260), anchorMin=[1, 1], anchorMax=[1, 1],
                                                           pivot=[0.5, 1])))
    base = "Canvas/RightBar/"
    # Shown only where purchases and feedback are offered (MapScene.CheckFeedBack).
    side_button(t, right, "shopBtn", "Sprites/UI/icon_shop", popup_or_toast("shopPopup", "ShopButtonClick"), -70)
    side_button(t, right, "giftBtn", "Sprites/UI/icon_gift", "Zanweikaifang", -220)
    side_button(t, right, "VipButton", "Sprites/UI/icon_vip", "Zanweikaifang", -370)
    # Hidden while its wait runs; the map shows it when the wait is over.
    side_button(t, right, "Cheast", "Sprites/UI/airdrop_chest", "CheastButtonClick", -520, active=False)
    feedback = side_button(t, right, "feedbackObj", "Sprites/UI/icon_feedback", "FeedbackClick", -670)
    t.add(obj("RedPoint", [image(color="#F0435A", raycast=False)], parent=feedback, active=False,
              transform=rect((28, 28), (44, 44))))
    scene_fields.update({
        "shopBtn": {"ref": base + "shopBtn"}, "giftBtn": {"ref": base + "giftBtn"}, "Cheast": {"ref": base + "Cheast"},
        "feedbackObj": {"ref": base + "feedbackObj"}, "feedbackRedPoint": {"ref": base + "feedbackObj/RedPoint"},
    })


def lock_cloud(t, levels, content_path):
    path = content_path + "/Levels/maskCloud"
    cloud = t.add(obj("maskCloud", [image("Sprites/UI/map_cloud")], parent=levels, active=False,
                      transform=rect(CLOUD_SIZE, (0, 0), anchorMin=[0.5, 0], anchorMax=[0.5, 0],
                                     pivot=[0.5, CLOUD_PIVOT_Y])))
    t.add(obj("Lock", [image("Sprites/UI/lock", raycast=False)], parent=cloud, transform=rect((120, 120), (0, -600))))
    t.add(obj("Tip", [text("Collect stars to open the next levels", 40, TEXT_DARK), localised("LockCloud_Tip")],
              parent=cloud, transform=rect((900, 70), (0, -920))))
    t.add(obj("LockLevel", [text("LV1-LV30", 48, TEXT_DARK)], parent=cloud, transform=rect((600, 70), (0, -700))))
    s = slider(t, cloud, "lockSlider", (600, 40), (0, -780))
    slider_fill(t, s, path + "/lockSlider")
    t.add(obj("LockStarText", [text("0/85", 44, TEXT_DARK)], parent=cloud, transform=rect((300, 60), (0, -850))))
    return {"maskCloud": {"ref": path}, "LockLevel": {"ref": path + "/LockLevel"},
            "LockStarText": {"ref": path + "/LockStarText"}, "lockSlider": {"ref": path + "/lockSlider"}}


def level_chest(t, levels, content_path):
    path = content_path + "/Levels/LevelCheast"
    t.add(obj("LevelCheast", [image("Sprites/UI/level_chest"), button("MapScene", "MapScene", "LevelCheastClick")],
              parent=levels, active=False,
              transform=rect((120, 120), (0, 0), anchorMin=[0.5, 0], anchorMax=[0.5, 0])))
    return {"LevelCheast": {"ref": path}}


def map_tips(t, content):
    tips = t.add(obj("Tips", parent=content, transform=rect((0, 0), (0, TIPS_OFFSET), anchorMin=[0, 0],
                                                             anchorMax=[1, 0], pivot=[0.5, 0])))
    for level in TIP_LEVELS:
        x, y = level_position(level)
        side = -1 if x > 0 else 1
        path = "Canvas/Scroll View/Viewport/Content/Tips/Tip %d" % level
        tip = t.add(obj("Tip %d" % level, [image("Sprites/UI/map_tip"),
                                           comp("MapTip", level=level, icon={"ref": path + "/Icon"}),
                                           button(path, "MapTip", "OnClick")],
                        parent=tips, transform=rect((110, 110), (x + side * 150, y + LEAD_IN - TIPS_OFFSET),
                                                    anchorMin=[0.5, 0], anchorMax=[0.5, 0])))
        t.add(obj("Icon", [image(TIP_PICTURES.get(level, "Sprites/UI/map_tip"), raycast=False)], parent=tip, active=False,
                  transform=rect((96, 96))))


def map_scene():
    t = Tree()
    main_camera(t, "#6FBF73FF")
    c = canvas(t, camera=True)
    height = flow_scenes.TILE_HEIGHT * TILE_COUNT
    content_path = "Canvas/Scroll View/Viewport/Content"
    view = t.add(obj("Scroll View", [image(color="#FFFFFF00"),
                                     comp("ScrollRect", content={"ref": content_path},
                                          viewport={"ref": "Canvas/Scroll View/Viewport"}, horizontal=False,
                                          vertical=True, movementType="Clamped", inertia=True),
                                     comp("MapClick")],
                     parent=c, transform=fill()))
    # Pivot on the bottom edge: the content's local y is then its scroll position.
    viewport = t.add(obj("Viewport", [comp("RectMask2D")], parent=view,
                         transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0])))
    content = t.add(obj("Content", parent=viewport,
                        transform=rect((0, height), (0, 0), anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0])))
    for k in range(TILE_COUNT):
        tile = flow_scenes.MAP_TILES[(k - 1) % len(flow_scenes.MAP_TILES)]
        t.add(obj("Background %d" % (k + 1), [image(tile, raycast=False)], parent=content,
                  transform=rect((1080, flow_scenes.TILE_HEIGHT), (0, flow_scenes.TILE_HEIGHT * k), anchorMin=[0.5, 0],
                                 anchorMax=[0.5, 0], pivot=[0.5, 0])))
    # As tall as the content (stretched, no size of its own: the focus reads its place from its position).
    levels = t.add(obj("Levels", parent=content, transform=rect((0, 0), (0, LEVELS_OFFSET), anchorMin=[0, 0],
                                                                 anchorMax=[1, 1], pivot=[0.5, 0])))
    t.add(obj("No Level", parent=levels, active=False, transform=rect((0, 0))))  # child 0: no level
    for level in range(1, flow_scenes.MAX_LEVEL + 1):
        flow_scenes.level_button(t, levels, level, lift=LEAD_IN - LEVELS_OFFSET)
    fields = {"levels": {"ref": content_path + "/Levels"}, "scrollContent": {"ref": content_path},
              "person": {"ref": content_path + "/person"}, "levelPopup": {"ref": "LevelPopupOpener"},
              "foundTarget": {"ref": "Canvas/foundTarget"}}
    fields.update(level_chest(t, levels, content_path))
    fields.update(lock_cloud(t, levels, content_path))
    map_tips(t, content)
    # Its pin's tip is its pivot; the current level's button moves it above itself.
    x, y = level_position(1)
    y += LEAD_IN
    t.add(obj("person", [image("Sprites/UI/player_marker", raycast=False)], parent=content,
              transform=rect((96, 128), (x, y), anchorMin=[0.5, 0], anchorMax=[0.5, 0], pivot=[0.5, 0.03])))
    top_bar(t, c, fields)
    side_bars(t, c, fields)
    found = t.add(obj("foundTarget", [image("Sprites/UI/icon_found_target"),
                                      button("MapScene", "MapScene", "FoundTargetButtonClick")],
                      parent=c, active=False, transform=rect((130, 130), (-90, 260), anchorMin=[1, 0],
                                                             anchorMax=[1, 0])))
    del found
    # Shown only in a run with --dev (MapScene hides it otherwise).
    t.add(obj("GMButton", [image("Sprites/UI/icon_gm"), button("MapScene", "MapScene", "GMClick")], parent=c,
              transform=rect((100, 100), (90, 260), anchorMin=[0, 0], anchorMax=[0, 0])))
    # The map tutorial draws over the pre-level popup.
    t.add(obj("Help", [comp("Canvas", overrideSorting=True, sortingOrder=10), comp("GraphicRaycaster"),
                       comp("Help", onMap=True)], parent=c, transform=fill()))
    t.add(obj("EventSystem", [comp("EventSystem")]))
    openers = t.add(obj("Openers"))
    for field, path in sorted(list(OTHER_POPUPS.items()) + list(OWN_POPUPS.items())):
        if exists(path) or path in OWN_POPUPS.values():
            t.add(obj(field, [comp("PopupOpener", popupPrefab=path)], parent=openers))
            fields[field] = {"ref": "Openers/" + field}
    t.add(obj("MapScene", [comp("MapScene", **fields)]))
    t.add(obj("LevelPopupOpener", [comp("PopupOpener", popupPrefab=flow_scenes.LEVEL_POPUP)]))
    return {"format": 1, "objects": t.objects}


# ---- popups ------------------------------------------------------------------------------------------------


class Popup:
    """A popup template: CanvasGroup, the popup animator and Popup at the root, a framed panel, a title and
    the close button "Close"."""

    def __init__(self, name, size, component=None, title_key=None, title=""):
        self.t = Tree()
        comps = [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"), comp("Popup")]
        if component:
            comps.append(component)
        self.root = self.t.add(obj(name, comps, transform=rect(size)))
        self.t.add(obj("Frame", [image(color=FRAME)], parent=self.root, transform=fill()))
        self.t.add(obj("Panel", [image(color=PAPER)], parent=self.root, transform=fill(10)))
        if title_key:
            self.t.add(obj("Title", [text(title, 56, TEXT_DARK), localised(title_key)], parent=self.root,
                           transform=rect((size[0] - 200, 90), (0, size[1] / 2 - 80))))
        self.t.add(obj("Close", [image("Sprites/UI/button_close"), comp("Button", onClick=[call("", "Popup", "Close")])],
                       parent=self.root, transform=rect((96, 96), (size[0] / 2 - 50, size[1] / 2 - 50))))

    def add(self, o):
        return self.t.add(o)

    def green_button(self, name, label, key, handler_component, method, position, size=(360, 120), label_name="Text"):
        b = self.add(obj(name, [image("Sprites/UI/button_green", type="Sliced"),
                                comp("Button", onClick=[call("", handler_component, method)])],
                         parent=self.root, transform=rect(size, position)))
        fields = [text(label, 44), outline()]
        if key:
            fields.append(localised(key))
        self.add(obj(label_name, fields, parent=b, transform=fill()))
        return b

    def reward_cell(self, parent, name, position):
        cell = self.add(obj(name, [image("Sprites/UI/panel", raycast=False, type="Sliced")], parent=parent,
                            transform=rect((170, 170), position)))
        self.add(obj("Icon", [image(raycast=False, preserveAspect=True)], parent=cell, transform=rect((120, 120), (0, 10))))
        self.add(obj("Amount", [text("x1", 36, TEXT_DARK), outline()], parent=cell, transform=rect((150, 50), (0, -62))))
        return cell

    def data(self):
        return {"format": 1, "objects": self.t.objects}


def level_chest_popup():
    p = Popup("LevelCheastPopup", (900, 900), comp("LevelCheastPopup", Normal={"ref": "Normal"},
                                                    WatchAD={"ref": "WatchAD"}, NormalText={"ref": "Normal/Text"},
                                                    ADText={"ref": "WatchAD/Text"},
                                                    items=[{"ref": "Rewards/Booster"}, {"ref": "Rewards/Coins"},
                                                           {"ref": "Rewards/Points"}]),
              "LEVEL_CHEAST", "Level chest")
    p.add(obj("Chest", [image("Sprites/UI/level_chest", raycast=False)], parent=p.root, transform=rect((220, 220), (0, 200))))
    rewards = p.add(obj("Rewards", parent=p.root, transform=rect((800, 180), (0, -20))))
    p.reward_cell(rewards, "Booster", (-200, 0))
    coins = p.reward_cell(rewards, "Coins", (0, 0))
    points = p.reward_cell(rewards, "Points", (200, 0))
    # The coins and points are the same at every chest: drawn once here, the booster by the popup.
    p.t.objects[coins + 1]["components"][0]["fields"]["sprite"] = "Sprites/UI/reward_PlayCoin"
    p.t.objects[coins + 2]["components"][0]["fields"]["text"] = "x30"
    p.t.objects[points + 1]["components"][0]["fields"]["sprite"] = "Sprites/UI/action_point"
    p.t.objects[points + 2]["components"][0]["fields"]["text"] = "x5"
    p.green_button("Normal", "0/30", None, "LevelCheastPopup", "OnClickNormalGet", (-200, -300), (320, 120))
    b = p.green_button("WatchAD", "0/15", None, "LevelCheastPopup", "OnClickWatchAD", (200, -300), (320, 120))
    p.add(obj("Icon", [image("Sprites/UI/icon_ad", raycast=False)], parent=b, transform=rect((60, 60), (-120, 0))))
    return p.data()


def chest_popup():
    p = Popup("CheastPopup", (900, 860), comp("CheastPopup", Items=[{"ref": "Rewards/Item1"}, {"ref": "Rewards/Item2"}]),
              "AIRDROP_SUPPLIES", "Airdrop supplies")
    p.add(obj("Crate", [image("Sprites/UI/airdrop_chest", raycast=False)], parent=p.root, transform=rect((220, 220), (0, 190))))
    rewards = p.add(obj("Rewards", parent=p.root, transform=rect((800, 180), (0, -40))))
    infinite = p.reward_cell(rewards, "Infinite", (-200, 0))
    p.t.objects[infinite + 1]["components"][0]["fields"]["sprite"] = "Sprites/UI/reward_InfiniteAP"
    p.t.objects[infinite + 2]["components"][0]["fields"]["text"] = "30:00"
    p.reward_cell(rewards, "Item1", (0, 0))
    p.reward_cell(rewards, "Item2", (200, 0))
    b = p.green_button("WatchAD", "Claim", "Stars_Get", "CheastPopup", "OnClickWatchAD", (0, -300))
    p.add(obj("Icon", [image("Sprites/UI/icon_ad", raycast=False)], parent=b, transform=rect((60, 60), (-130, 0))))
    return p.data()


def grid(p, name, position, size, cell_size):
    """A grid list under the popup's root with its cell template "Cell" (hidden) as first child."""
    g = p.add(obj(name, [image(color="#00000010"), comp("SimpleScroller", itemPrefab={"ref": name + "/Cell"},
                                                         columns=1, spacing=12, padding=12)],
                  parent=p.root, transform=rect(size, position)))
    cell = p.add(obj("Cell", [image("Sprites/UI/panel", type="Sliced")], parent=g, active=False,
                     transform=rect(cell_size, anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1])))
    return g, cell


def stars_popup():
    fields = {"starProgress": {"ref": "Progress"}, "needText": {"ref": "Need"}, "progressText": {"ref": "Count"},
              "receiveBtn": {"ref": "Receive"}, "needBtn": {"ref": "NeedStar"}, "levelList": {"ref": "Groups"},
              "needStar": {"ref": "NeedStarOpener"}}
    p = Popup("StarsPopup", (960, 1500), comp("StarsPopup", **fields), "Stars_Title", "Star Road")
    s = slider(p.t, p.root, "Progress", (560, 44), (-60, 520))
    p.add(obj("Fill", [image("Sprites/UI/progress_fill", raycast=False, type="Sliced")], parent=s,
              transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))
    p.t.objects[s]["components"][1]["fields"]["fillRect"] = {"ref": "Progress/Fill"}
    p.add(obj("Star", [image("Sprites/UI/star_gold", raycast=False)], parent=p.root, transform=rect((90, 90), (-380, 520))))
    p.add(obj("Count", [text("0", 44, TEXT_DARK)], parent=p.root, transform=rect((160, 60), (290, 520))))
    p.add(obj("Need", [text("", 36, TEXT_DARK)], parent=p.root, transform=rect((800, 60), (0, 450))))
    p.green_button("Receive", "Claim", "Stars_Get", "StarsPopup", "ReceiveStar", (-200, 350), (320, 100))
    b = p.add(obj("NeedStar", [image("Sprites/UI/button_blue", type="Sliced"),
                               comp("Button", onClick=[call("", "StarsPopup", "NeedStarClick")])],
                  parent=p.root, transform=rect((320, 100), (200, 350))))
    p.add(obj("Text", [text("Levels to polish", 34), outline(), localised("Stars_NeedStars")], parent=b,
              transform=fill()))
    g, cell = grid(p, "Groups", (0, -220), (880, 1000), (856, 150))
    base = "Groups/Cell/"
    p.t.objects[cell]["components"].append(comp("StarsItem", icon={"ref": base + "Icon"},
                                                 levelText={"ref": base + "Level"}, locked={"ref": base + "Locked"},
                                                 slider={"ref": base + "Bar"}, progressText={"ref": base + "Bar/Count"},
                                                 unlock={"ref": base + "Unlock"}, unlock28={"ref": base + "Unlock28"}))
    p.add(obj("Icon", [image(raycast=False, preserveAspect=True)], parent=cell, transform=rect((110, 110), (80, -75),
                                                                                               anchorMin=[0, 1], anchorMax=[0, 1])))
    p.add(obj("Level", [text("", 38, TEXT_DARK, alignment="MiddleLeft")], parent=cell,
              transform=rect((400, 60), (360, -45), anchorMin=[0, 1], anchorMax=[0, 1])))
    p.add(obj("Locked", [text("Not played yet", 32, "#8A84A0"), localised("Stars_Locked")], parent=cell, active=False,
              transform=rect((400, 50), (360, -105), anchorMin=[0, 1], anchorMax=[0, 1])))
    bar = slider(p.t, cell, "Bar", (360, 30), (340, -105), anchorMin=[0, 1], anchorMax=[0, 1])
    p.add(obj("Fill", [image("Sprites/UI/progress_fill", raycast=False, type="Sliced")], parent=bar,
              transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))
    p.t.objects[bar]["components"][1]["fields"]["fillRect"] = {"ref": base + "Bar/Fill"}
    p.add(obj("Count", [text("0", 30, TEXT_DARK)], parent=bar, transform=rect((80, 40), (230, 0))))
    p.add(obj("Unlock", [text("Star master!", 30, "#2E7D32"), localised("Stars_UnLocked")], parent=cell, active=False,
              transform=rect((220, 60), (-130, -75), anchorMin=[1, 1], anchorMax=[1, 1])))
    p.add(obj("Unlock28", [text("Reach 28 stars", 26, "#8A84A0", resizeTextForBestFit=True, resizeTextMinSize=16,
                                resizeTextMaxSize=26), localised("Stars_UnLocked28")], parent=cell, active=False,
              transform=rect((220, 100), (-130, -75), anchorMin=[1, 1], anchorMax=[1, 1])))
    del g
    p.add(obj("NeedStarOpener", [comp("PopupOpener", popupPrefab=NEED_STAR_POPUP)], parent=p.root))
    return p.data()


def need_star_popup():
    p = Popup("NeedStarPopup", (900, 1300), comp("NeedStarPopup", scroller={"ref": "Levels"}, tip={"ref": "Tip"}),
              "Stars_NeedStars", "Levels to polish")
    p.add(obj("Tip", [text("Every level you've played has 3 stars. Amazing!", 40, TEXT_DARK),
                      localised("NeedStarPopup_full_tip")], parent=p.root, active=False,
              transform=rect((760, 200), (0, 0))))
    g, cell = grid(p, "Levels", (0, -60), (820, 1040), (796, 130))
    base = "Levels/Cell/"
    p.t.objects[cell]["components"].append(
        comp("NeedStarItem", levelText={"ref": base + "Level"},
             starHui=[{"ref": base + "Grey%d" % k} for k in (1, 2, 3)],
             star=[{"ref": base + "Gold%d" % k} for k in (1, 2, 3)], levelPopup={"ref": "LevelPopupOpener"}))
    p.t.objects[cell]["components"].append(comp("Button", onClick=[call(base[:-1], "NeedStarItem", "LevelClick")]))
    p.add(obj("Level", [text("", 48, TEXT_DARK)], parent=cell, transform=rect((200, 80), (120, -65), anchorMin=[0, 1],
                                                                               anchorMax=[0, 1])))
    for k in (1, 2, 3):
        p.add(obj("Grey%d" % k, [image("Sprites/UI/star_grey", raycast=False)], parent=cell,
                  transform=rect((80, 80), (300 + 100 * k, -65), anchorMin=[0, 1], anchorMax=[0, 1])))
        p.add(obj("Gold%d" % k, [image("Sprites/UI/star_gold", raycast=False)], parent=cell, active=False,
                  transform=rect((80, 80), (300 + 100 * k, -65), anchorMin=[0, 1], anchorMax=[0, 1])))
    del g
    p.add(obj("LevelPopupOpener", [comp("PopupOpener", popupPrefab=flow_scenes.LEVEL_POPUP)], parent=p.root))
    return p.data()


def five_star_popup():
    p = Popup("FiveStarPopup", (860, 760), comp("FiveStarPopup"), "FiveStarPopup_Title", "Enjoying the game?")
    for k, x in enumerate((-240, -120, 0, 120, 240)):
        p.add(obj("Star%d" % (k + 1), [image("Sprites/UI/star_gold", raycast=False)], parent=p.root,
                  transform=rect((110, 110), (x, 140))))
    p.add(obj("Tip", [text("Tell us with five stars!", 40, TEXT_DARK), localised("FiveStarPopup_Tip")], parent=p.root,
              transform=rect((760, 120), (0, -20))))
    like = p.green_button("LikeBtn", "Rate us", "FiveStarPopup_Like", "FiveStarPopup", "LikeBtnClick", (0, -230))
    p.t.objects[like]["components"][1]["fields"]["onClick"].append(call("", "Popup", "Close"))
    return p.data()


def map_tip_popup():
    p = Popup("MapTipPopup", (860, 900), comp("MapTipPopup", title={"ref": "Title"}, icon={"ref": "Icon"},
                                              des={"ref": "Des"}))
    p.add(obj("Title", [text("", 52, TEXT_DARK)], parent=p.root, transform=rect((700, 90), (0, 350))))
    p.add(obj("Icon", [image(raycast=False, preserveAspect=True)], parent=p.root, transform=rect((240, 240), (0, 140))))
    p.add(obj("Des", [text("", 38, TEXT_DARK, resizeTextForBestFit=True, resizeTextMinSize=24, resizeTextMaxSize=38)],
              parent=p.root, transform=rect((760, 300), (0, -160))))
    return p.data()


GM_BUTTONS = ["UnLockAdd10Level", "UnLock9Level", "UnLock29Level", "UnLock100Level", "UnLockAllLevel", "ChangeItem",
              "ChangeStar", "ClearAllPlayerPrefs"]


def gm_tool():
    p = Popup("GMTool", (900, 1300), comp("GM"), "GM_Title", "Developer tools")
    for k, name in enumerate(GM_BUTTONS):
        x = -210 if k % 2 == 0 else 210
        y = 380 - 220 * (k // 2)
        b = p.add(obj(name, [image("Sprites/UI/button_orange", type="Sliced"),
                             comp("Button", onClick=[call("", "GM", name)])],
                      parent=p.root, transform=rect((380, 150), (x, y))))
        p.add(obj("Text", [text(name, 30, resizeTextForBestFit=True, resizeTextMinSize=18, resizeTextMaxSize=30),
                           outline(), localised("GM_" + name)], parent=b, transform=fill(12)))
    return p.data()


# ---- for generate.py ---------------------------------------------------------------------------------------


def templates():
    return {LEVEL_CHEST_POPUP: level_chest_popup(), CHEST_POPUP: chest_popup(), STARS_POPUP: stars_popup(),
            NEED_STAR_POPUP: need_star_popup(), FIVE_STAR_POPUP: five_star_popup(), MAP_TIP_POPUP: map_tip_popup(),
            GM_TOOL: gm_tool()}


def scenes():
    return {"Map": map_scene()}
