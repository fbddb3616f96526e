"""The meta-game's action-point popup, reward popup and video popups, and the scene objects they need (the
reward popup's opener on the splash's game data, the background music of the map and of a level), for
generate.py.

    templates()                 the popup templates, by resource path
    extend_scene(name, objects) adds this module's objects to a scene written by another module

Standard library only; the building blocks are blocks.py's. Layout for a 1080 x 1920 canvas; every popup
follows the plain popup (CanvasGroup, the popup animator, Popup at the root)."""

from blocks import obj, comp, rect, fill, image, text, localised, outline

ACTION_POINT_POPUP = "Prefabs/Popups/ActionPointPopup"
GET_ITEM_POPUP = "Prefabs/Popups/GetItemPopup"
WATCH_AD_POPUP = "Prefabs/Popups/WatchAdPopup"
AD_COMING = "Prefabs/Popups/AdComing"
MUSIC = {"Map": "Sounds/Music/map", "Play": "Sounds/Music/play"}

TEXT_DARK = "#5B3A29"
GOLD = "#FFE066"

# The action-point offers (offer number = place): coins paid, points added (0: one infinite period of 30 min).
# Offer 3 is the video.
OFFERS = [(60, 5), (110, 10), (200, 20), (0, 5), (300, 0)]
VIDEO_OFFER = 3
REWARD_CELLS = 8  # two rows of four


def picture(sprite):
    return image(sprite, raycast=False, preserveAspect=True)


def call(component, method, arg=None):
    c = {"target": "", "component": component, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


class Builder:
    def __init__(self):
        self.objects = []

    def add(self, o):
        self.objects.append(o)
        return len(self.objects) - 1

    def popup(self, name, size, component, title_key, title):
        root = self.add(obj(name, [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"),
                                   comp("Popup"), component], transform=rect(size)))
        self.add(obj("Frame", [image(color="#A0522D")], parent=root, transform=fill()))
        self.add(obj("Panel", [image(color="#FFF6EA")], parent=root, transform=fill(20)))
        self.add(obj("Title", [text(title, 64, TEXT_DARK), localised(title_key)], parent=root,
                     transform=rect((700, 100), (0, size[1] / 2 - 90))))
        return root

    def close(self, root, size, bindings, name="Close", active=True):
        return self.add(obj(name, [image("Sprites/UI/button_close"), comp("Button", onClick=bindings)],
                            parent=root, active=active,
                            transform=rect((96, 96), (size[0] / 2 - 50, size[1] / 2 - 50))))

    def button(self, parent, name, sprite, size, position, bindings, label=None, key=None, active=True):
        b = self.add(obj(name, [image(sprite, type="Sliced"), comp("Button", onClick=bindings)], parent=parent,
                         active=active, transform=rect(size, position)))
        if label is not None:
            parts = [text(label, 48), outline()]
            if key:
                parts.append(localised(key))
            self.add(obj("Text", parts, parent=b, transform=fill()))
        return b

    def data(self):
        return {"format": 1, "objects": self.objects}


# ---- the action-point popup --------------------------------------------------------------------------------


def action_point_popup():
    b = Builder()
    size = (900, 1400)
    fields = {"ApType": [{"Type": k, "cost": cost, "add": add} for k, (cost, add) in enumerate(OFFERS)],
              "timestext": {"ref": "WatchADButton/Times"}, "aPText": {"ref": "Bar/Points"},
              "growthTimeText": {"ref": "GrowthTime"}, "slider": {"ref": "Bar"},
              "WatchADButton": {"ref": "WatchADButton"}}
    root = b.popup("ActionPointPopup", size, comp("ActionPointPopup", **fields), "ActionPointPopup_Title", "Energy")
    bar = b.add(obj("Bar", [comp("Slider", interactable=False, transition="None", value=0,
                                 fillRect={"ref": "Bar/Fill"})], parent=root, transform=rect((640, 56), (0, 460))))
    b.add(obj("Back", [image("Sprites/UI/progress_back", raycast=False)], parent=bar, transform=fill()))
    b.add(obj("Fill", [image("Sprites/UI/progress_fill", raycast=False)], parent=bar, transform=fill()))
    b.add(obj("Icon", [picture("Sprites/UI/action_point")], parent=bar, transform=rect((110, 110), (-330, 0))))
    b.add(obj("Points", [text("0/30", 44), outline()], parent=bar, transform=fill()))
    b.add(obj("GrowthTime", [text("", 40, TEXT_DARK)], parent=root, transform=rect((640, 60), (0, 385))))
    for k, (cost, add) in enumerate(OFFERS):
        y = 250 - k * 180
        name = "WatchADButton" if k == VIDEO_OFFER else "Offer%d" % k
        row = b.add(obj("Row%d" % k, [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced")],
                        parent=root, transform=rect((780, 160), (0, y))))
        icon = "Sprites/UI/reward_InfiniteAP" if add == 0 else "Sprites/UI/action_point"
        b.add(obj("Icon", [picture(icon)], parent=row, transform=rect((120, 120), (-310, 0))))
        if add == 0:
            b.add(obj("Amount", [text("30 min", 46, TEXT_DARK), localised("ActionPointPopup_Infinite")], parent=row,
                      transform=rect((300, 100), (-110, 0))))
        else:
            b.add(obj("Amount", [text("+%d" % add, 56, TEXT_DARK)], parent=row, transform=rect((300, 100), (-110, 0))))
        if k == VIDEO_OFFER:
            # The video offer's button is an animated one, greyed out once the day's videos are used.
            offer = b.add(obj(name, [image("Sprites/UI/button_orange", type="Sliced"),
                                     comp("AnimatedButton", m_OnClick=[
                                         {"target": "", "component": "ActionPointPopup", "method": "OnClickGetAP",
                                          "arg": k}])],
                              parent=root, transform=rect((280, 120), (230, y))))
            b.add(obj("AdIcon", [picture("Sprites/UI/icon_ad")], parent=offer, transform=rect((80, 80), (-80, 0))))
            b.add(obj("Times", [text("6", 48), outline()], parent=offer, transform=rect((120, 100), (50, 0))))
        else:
            offer = b.button(root, name, "Sprites/UI/button_green", (280, 120), (230, y),
                             [call("ActionPointPopup", "OnClickGetAP", k)])
            b.add(obj("Coin", [picture("Sprites/UI/coin")], parent=offer, transform=rect((72, 72), (-90, 0))))
            b.add(obj("Cost", [text(str(cost), 48), outline()], parent=offer, transform=rect((150, 100), (40, 0))))
    b.close(root, size, [call("Popup", "Close")])
    return b.data()


# ---- the reward popup --------------------------------------------------------------------------------------


def get_item_popup():
    b = Builder()
    size = (960, 1200)
    fields = {"coinAmount": {"ref": "CoinBar/CoinAmount"}, "package": {"ref": "Bag"}, "getBtn": {"ref": "getBtn"},
              "adBtn": {"ref": "adBtn"}, "closeBtn": {"ref": "closeBtn"}, "adTip": {"ref": "adTip"},
              "items": [{"ref": "Rows/Row%d/Holder%d/Cell" % (k // 4, k)} for k in range(REWARD_CELLS)]}
    root = b.popup("GetItemPopup", size, comp("GetItemPopup", **fields), "GetItemPopup_Title", "You got")
    coins = b.add(obj("CoinBar", [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced")], parent=root,
                      transform=rect((300, 80), (-250, 420))))
    b.add(obj("Coin", [picture("Sprites/UI/coin")], parent=coins, transform=rect((70, 70), (-110, 0))))
    b.add(obj("CoinAmount", [text("0", 44, TEXT_DARK)], parent=coins, transform=rect((200, 70), (30, 0))))
    b.add(obj("Bag", [picture("Sprites/UI/icon_bag")], parent=root, transform=rect((110, 110), (300, 420))))
    rows = b.add(obj("Rows", parent=root, transform=rect((880, 520), (0, 90))))
    for r in range(REWARD_CELLS // 4):
        row = b.add(obj("Row%d" % r, parent=rows, active=False, transform=rect((880, 240), (0, 130 - r * 260))))
        for c in range(4):
            k = r * 4 + c
            holder = b.add(obj("Holder%d" % k, parent=row, active=False, transform=rect((200, 220), (-330 + c * 220, 0))))
            cell = b.add(obj("Cell", [comp("RewardItem", icon={"ref": "Rows/Row%d/Holder%d/Cell/Icon" % (r, k)},
                                           amount={"ref": "Rows/Row%d/Holder%d/Cell/Amount" % (r, k)},
                                           tickHide={"ref": "Rows/Row%d/Holder%d/Cell/Glow" % (r, k)})],
                             parent=holder, transform=rect((200, 220))))
            b.add(obj("Glow", [image("Sprites/UI/panel", "#FFE9A8", raycast=False, type="Sliced")], parent=cell,
                      transform=fill()))
            b.add(obj("Icon", [picture("Sprites/UI/reward_PlayCoin")], parent=cell, transform=rect((140, 140), (0, 20))))
            b.add(obj("Amount", [text("+0", 44, "#FFFFFF"), outline()], parent=cell, transform=rect((200, 60), (0, -80))))
    b.button(root, "getBtn", "Sprites/UI/button_green", (400, 130), (0, -400), [call("GetItemPopup", "GetClick")],
             "Collect", "GetItemPopup_Get")
    b.add(obj("adTip", [text("Watch a video to double it!", 44, TEXT_DARK), localised("GetItemPopup_Double")],
              parent=root, active=False, transform=rect((800, 80), (0, -270))))
    ad = b.button(root, "adBtn", "Sprites/UI/button_orange", (400, 130), (0, -400), [call("GetItemPopup", "GoAdClick")],
                  active=False)
    b.add(obj("Icon", [picture("Sprites/UI/icon_ad")], parent=ad, transform=rect((90, 90), (-120, 0))))
    b.add(obj("Text", [text("x2", 56), outline()], parent=ad, transform=rect((200, 100), (40, 0))))
    b.close(root, size, [call("GetItemPopup", "CloseClick")], name="closeBtn", active=False)
    return b.data()


# ---- the video popups --------------------------------------------------------------------------------------


def watch_ad_popup():
    b = Builder()
    size = (820, 760)
    root = b.popup("WatchAdPopup", size, comp("WatchAdPopup", goBtn={"ref": "goBtn"}), "WatchAdPopup_Tiltle",
                   "Free coins")
    b.add(obj("Coin", [picture("Sprites/UI/reward_PlayCoin")], parent=root, transform=rect((200, 200), (0, 110))))
    b.add(obj("Des", [text("Watch a video for 10 coins.", 44, TEXT_DARK), localised("WatchAdPopup_Des")],
              parent=root, transform=rect((700, 100), (0, -40))))
    go = b.button(root, "goBtn", "Sprites/UI/button_orange", (400, 130), (0, -230), [call("WatchAdPopup", "GoClick")])
    b.add(obj("Icon", [picture("Sprites/UI/icon_ad")], parent=go, transform=rect((90, 90), (-120, 0))))
    b.add(obj("Text", [text("Watch", 52), outline(), localised("WatchAdPopup_Go")], parent=go,
              transform=rect((240, 100), (40, 0))))
    b.close(root, size, [call("Popup", "Close")])
    return b.data()


def ad_coming():
    b = Builder()
    size = (820, 640)
    root = b.popup("AdComing", size, comp("AdComing", BeforePlay=True), "AdComing_Title", "A short advert")
    b.add(obj("Des", [text("A short video comes next.", 44, TEXT_DARK), localised("AdComing_Des")], parent=root,
              transform=rect((700, 160), (0, 40))))
    b.button(root, "OkButton", "Sprites/UI/button_green", (360, 130), (0, -180), [call("AdComing", "OkClick")], "OK",
             "AdComing_Ok")
    return b.data()


# ---- scene objects -----------------------------------------------------------------------------------------


def music(name):
    return obj("BackgroundMusic", [comp("AudioSource", clip=MUSIC[name], loop=True, playOnAwake=True),
                                   comp("BackgroundMusic")])


def extend_scene(name, objects):
    if name in MUSIC:
        objects.append(music(name))
    if name == "Splash":
        # The reward popup's opener lives on the persistent game data, so every scene can show a reward.
        game_data = next(k for k, o in enumerate(objects) if o["name"] == "GameData")
        # The first start switches the music and the sound on, before anything reads the switches.
        components = objects[game_data]["components"]
        if not any(c["type"] == "InitialPlayerPrefs" for c in components):
            components.insert(0, comp("InitialPlayerPrefs"))
        for c in objects[game_data]["components"]:
            if c["type"] == "GameData":
                c.setdefault("fields", {})["getItemPopup"] = {"ref": "GameData/GetItemPopup"}
        objects.append(obj("GetItemPopup", [comp("PopupOpener", popupPrefab=GET_ITEM_POPUP)], parent=game_data))


def templates():
    return {ACTION_POINT_POPUP: action_point_popup(), GET_ITEM_POPUP: get_item_popup(),
            WATCH_AD_POPUP: watch_ad_popup(), AD_COMING: ad_coming()}
