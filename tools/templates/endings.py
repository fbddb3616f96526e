"""The popups that end a level (win, out of moves, final lose, the five-moves notice) and the bonus-time skip
button of the Play scene, for generate.py.

    templates()               the popup templates, by resource path
    popups()                  the board's popup openers that show them: opener name -> template path
    play_canvas(add, canvas)  adds the skip button under the Play scene's canvas

Standard library only; generate.py imports it with one line; the building blocks are blocks.py's.
Layout for a 1080 x 1920 canvas;
every popup follows the plain popup (CanvasGroup, the popup animator, Popup at the root)."""

from blocks import obj, comp, rect, fill, image, text, localised, outline

WIN = "Prefabs/Popups/WinPopup"
LOSE = "Prefabs/Popups/LosePopup"
FINAL_LOSE = "Prefabs/Popups/FinalLosePopup"
PLUS5 = "Prefabs/Popups/Plus5MovesPopup"
KEEP_FLY_ITEM = "Prefabs/PlayScene/KeepFlyItem"  # the moves and, from the second keep, a rainbow
SKIP = "SkipSettlementBtn"
BOOSTER_BAR = "Canvas/BoosterBar"  # the booster bar, moved out of view during bonus time

TEXT_DARK = "#5B3A29"
GOLD = "#FFE066"


def picture(sprite):
    return image(sprite, raycast=False, preserveAspect=True)


def calls(*bindings):
    """Button bindings on the popup root: (component, method) pairs."""
    return [{"target": "", "component": c, "method": m} for c, m in bindings]


def button(sprite, *bindings):
    return [image(sprite, type="Sliced"), comp("Button", onClick=calls(*bindings))]


def row(spacing):
    """Buttons side by side, centred; the order of the children is the order on screen."""
    return comp("HorizontalLayoutGroup", spacing=spacing, childAlignment="MiddleCenter",
                childForceExpandWidth=False, childForceExpandHeight=False)


class Builder:
    def __init__(self):
        self.objects = []

    def add(self, o):
        self.objects.append(o)
        return len(self.objects) - 1

    def popup(self, name, size, component):
        root = self.add(obj(name, [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"),
                                   comp("Popup"), component], transform=rect(size)))
        self.add(obj("Frame", [image(color="#A0522D")], parent=root, transform=fill()))
        self.add(obj("Panel", [image(color="#FFF6EA")], parent=root, transform=fill(20)))
        return root

    def title(self, root, key, y, fallback):
        self.add(obj("Title", [text(fallback, 64, TEXT_DARK), localised(key)], parent=root,
                     transform=rect((760, 100), (0, y))))

    def close(self, root, width, height, component, method):
        self.add(obj("Close", button("Sprites/UI/button_close", (component, method)), parent=root,
                     transform=rect((96, 96), (width / 2 - 50, height / 2 - 50))))

    def video_button(self, parent, component, method, label):
        ad = self.add(obj("AdBtn", button("Sprites/UI/button_orange", (component, method)), parent=parent,
                          transform=rect((340, 140))))
        self.add(obj("Icon", [picture("Sprites/UI/icon_ad")], parent=ad, transform=rect((96, 96), (-90, 0))))
        self.add(obj("Label", [text(label, 52), outline()], parent=ad, transform=rect((180, 100), (50, 0))))
        return ad

    def score(self, root, y):
        self.add(obj("ScoreBg", [image("Sprites/UI/panel", "#F6A04D", raycast=False, type="Sliced")], parent=root,
                     transform=rect((520, 120), (0, y))))
        self.add(obj("ScoreText", [text("0", 72), outline()], parent=root, transform=rect((500, 110), (0, y))))

    def data(self):
        return {"format": 1, "objects": self.objects}


# ---- the win popup ---------------------------------------------------------------------------------------


def win_popup():
    b = Builder()
    width, height = 900, 1180
    root = b.popup("WinPopup", (width, height), comp(
        "UIWinPopup", scoreText={"ref": "ScoreText"}, scoreBg={"ref": "ScoreBg"},
        star1={"ref": "Star1"}, star2={"ref": "Star2"}, star3={"ref": "Star3"}, reward={"ref": "Reward"},
        btns={"ref": "Btns"}, newRecord={"ref": "NewRecord"}, adBtn={"ref": "Btns/AdBtn"},
        nextCoin={"ref": "Btns/NextBtn/NextCoin"}, firework={"ref": "Firework"},
        rewardCoin={"ref": "Reward/Amount"}, nextCoinT={"ref": "Btns/NextBtn/NextCoin/Amount"}))
    b.title(root, "WinPop_Title", 480, "Level complete!")
    # Grey slots, then the gold stars over them; the middle star stands higher and larger.
    stars = [(-240, 270, 190), (0, 310, 230), (240, 270, 190)]
    for n, (x, y, size) in enumerate(stars, 1):
        b.add(obj("Slot%d" % n, [picture("Sprites/UI/star_grey")], parent=root, transform=rect((size, size), (x, y))))
    for n, (x, y, size) in enumerate(stars, 1):
        b.add(obj("Star%d" % n, [picture("Sprites/UI/star_gold")], parent=root, active=False,
                  transform=rect((size, size), (x, y))))
    b.add(obj("Firework", [comp("ParticleSystem", duration=1.2, looping=False, playOnAwake=True, maxParticles=120,
                                bursts=[{"time": 0, "count": 40}, {"time": 0.4, "count": 30}],
                                startLifetime={"min": 0.8, "max": 1.4}, startSpeed={"min": 2.5, "max": 5.0},
                                startSize={"min": 0.15, "max": 0.35}, startColor="#FFD54AFF", gravityModifier=0.25,
                                shape="Circle", shapeRadius=0.3, colorOverLifetime=True,
                                colorOverLifetimeStart="#FFFFFFFF", colorOverLifetimeEnd="#FFFFFF00",
                                sprite="Sprites/Effects/spark", sortingLayerName="UI", sortingOrder=5)],
              parent=root, transform=rect((10, 10), (0, 300))))
    b.add(obj("NewRecord", [text("New best!", 48, "#E8464B"), outline(), localised("WinPop_NewRecord")],
              parent=root, active=False, transform=rect((600, 70), (0, 130))))
    b.score(root, 30)
    reward = b.add(obj("Reward", parent=root, active=False, transform=rect((320, 110), (0, -110))))
    b.add(obj("Coin", [picture("Sprites/UI/coin")], parent=reward, transform=rect((96, 96), (-60, 0))))
    b.add(obj("Amount", [text("x%d" % 2, 56, GOLD), outline()], parent=reward, transform=rect((160, 100), (60, 0))))
    btns = b.add(obj("Btns", [row(40)], parent=root, active=False, transform=rect((800, 160), (0, -380))))
    b.video_button(btns, "UIWinPopup", "WatchAdClick", "+10")
    # The next button earns its coins, then fades to the map (where the next level's popup opens).
    nxt = b.add(obj("NextBtn", [image("Sprites/UI/button_green", type="Sliced"),
                                comp("Button", onClick=[{"target": "", "component": "UIWinPopup",
                                                         "method": "MapAutoPopup"},
                                                        {"target": "Btns/NextBtn", "component": "SceneTransition",
                                                         "method": "PerformTransition"}]),
                                comp("SceneTransition", scene="Map")],
                    parent=btns, transform=rect((340, 140))))
    b.add(obj("Label", [text("Next", 52), outline(), localised("WinPop_NextBtn")], parent=nxt,
              transform=rect((300, 100))))
    coin = b.add(obj("NextCoin", parent=nxt, active=False, transform=rect((120, 60), (120, 70))))
    b.add(obj("Coin", [picture("Sprites/UI/coin")], parent=coin, transform=rect((56, 56), (-30, 0))))
    b.add(obj("Amount", [text("2", 40, GOLD), outline()], parent=coin, transform=rect((70, 56), (30, 0))))
    return b.data()


# ---- the out-of-moves popup ------------------------------------------------------------------------------


def lose_popup():
    b = Builder()
    width, height = 880, 900
    root = b.popup("LosePopup", (width, height), comp(
        "UILosePopup", keepCost={"ref": "KeepBtn/Cost"}, bottomIap={"ref": "Offer"},
        shopPopup={"ref": "ShopPopup"}, finalLosePopup={"ref": "FinalLosePopup"}, flyPrefab=KEEP_FLY_ITEM,
        rainbow={"ref": "Marks/Rainbow"}, fiveMoves={"ref": "Marks/FiveMoves"}))
    b.title(root, "LosePop_Title", 360, "Out of moves!")
    # Giving up is the close button.
    b.close(root, width, height, "UILosePopup", "ExitButtonClick")
    marks = b.add(obj("Marks", [row(60)], parent=root, transform=rect((700, 200), (0, 170))))
    for name, sprite, label, shown in (("FiveMoves", "Sprites/UI/booster_begin_five_moves", "+5", True),
                                       ("Rainbow", "Sprites/UI/reward_RainbowBreaker", "+1", False)):
        mark = b.add(obj(name, parent=marks, active=shown, transform=rect((200, 200))))
        b.add(obj("Icon", [picture(sprite)], parent=mark, transform=rect((150, 150), (0, 20))))
        b.add(obj("Label", [text(label, 52, GOLD), outline()], parent=mark, transform=rect((160, 70), (0, -70))))
    keep = b.add(obj("KeepBtn", button("Sprites/UI/button_green", ("UILosePopup", "KeepButtonClick")), parent=root,
                     transform=rect((540, 180), (0, -70))))
    b.add(obj("Label", [text("Keep playing", 48), outline(), localised("LosePop_KeepBtn")], parent=keep,
              transform=rect((500, 70), (0, 38))))
    b.add(obj("Coin", [picture("Sprites/UI/coin")], parent=keep, transform=rect((64, 64), (-70, -38))))
    b.add(obj("Cost", [text("0", 48, GOLD), outline()], parent=keep, transform=rect((200, 70), (50, -38))))
    ad = b.add(obj("VideoBtn", button("Sprites/UI/button_orange", ("UILosePopup", "WatchAd")), parent=root,
                   transform=rect((540, 140), (0, -270))))
    b.add(obj("Icon", [picture("Sprites/UI/icon_ad")], parent=ad, transform=rect((96, 96), (-110, 0))))
    b.add(obj("Moves", [picture("Sprites/UI/booster_begin_five_moves")], parent=ad, transform=rect((96, 96), (20, 0))))
    b.add(obj("Label", [text("+5", 52), outline()], parent=ad, transform=rect((120, 100), (130, 0))))
    # The purchase offer, a strip below the popup: hidden until bottomMove brings it up (when purchases are
    # offered).
    offer = b.add(obj("Offer", [image("Sprites/UI/panel", "#FFE9C7", raycast=False, type="Sliced")], parent=root,
                      active=False, transform=rect((760, 200), (0, -590))))
    for k, (sprite, label) in enumerate((("Sprites/UI/reward_OvenBreaker", "x5"),
                                         ("Sprites/UI/reward_RainbowBreaker", "x5"),
                                         ("Sprites/UI/booster_begin_five_moves", "+1"))):
        b.add(obj("Icon%d" % (k + 1), [picture(sprite)], parent=offer, transform=rect((96, 96), (-300 + 130 * k, 20))))
        b.add(obj("Label%d" % (k + 1), [text(label, 36, TEXT_DARK)], parent=offer,
                  transform=rect((110, 50), (-300 + 130 * k, -55))))
    buy = b.add(obj("BuyBtn", button("Sprites/UI/button_green", ("UILosePopup", "BuyClick")), parent=offer,
                    transform=rect((240, 120), (230, 0))))
    b.add(obj("Price", [text("$0.99", 44), outline(), localised("Pay_0_99")], parent=buy, transform=rect((220, 100))))
    # The cue that starts bottomMove once the popup shows: a still tween that ends at once.
    b.add(obj("OfferCue", [comp("UiScaleTween", duration=0, playOnEnable=True,
                                onFinished=calls(("UILosePopup", "bottomMove")))], parent=root, transform=rect((0, 0))))
    # The coin shop belongs to the meta-game; its template is set here when it exists.
    b.add(obj("ShopPopup", [comp("PopupOpener")], parent=root, transform=rect((0, 0))))
    b.add(obj("FinalLosePopup", [comp("PopupOpener", popupPrefab=FINAL_LOSE)], parent=root, transform=rect((0, 0))))
    return b.data()


def keep_fly_item():
    """Two icons that fly from the price to the display (the moves) and to the booster bar (a rainbow); the
    flying item gives each its reward picture and shows it as it goes."""
    b = Builder()
    root = b.add(obj("KeepFlyItem", [comp("SimpleFlyItem", images=[{"ref": "Moves"}, {"ref": "Rainbow"}])],
                     transform=rect((120, 120))))
    for name, x in (("Moves", 0), ("Rainbow", 70)):
        b.add(obj(name, [image(raycast=False, preserveAspect=True)], parent=root, active=False,
                  transform=rect((120, 120), (x, 0))))
    return b.data()


# ---- the final-lose popup --------------------------------------------------------------------------------


def final_lose_popup():
    b = Builder()
    width, height = 860, 900
    root = b.popup("FinalLosePopup", (width, height), comp(
        "FinalLosePopup", toMap={"ref": ""}, ScoreText={"ref": "ScoreText"}, adBtn={"ref": "Btns/AdBtn"}))
    root_components = b.objects[root]["components"]
    root_components.append(comp("SceneTransition", scene="Map"))
    b.title(root, "FinalLosePop_Title", 340, "Level failed")
    b.close(root, width, height, "FinalLosePopup", "ExitClick")
    b.add(obj("Broken", [image("Sprites/UI/star_grey", raycast=False, preserveAspect=True)], parent=root,
              transform=rect((200, 200), (0, 160))))
    b.score(root, -10)
    btns = b.add(obj("Btns", [row(40)], parent=root, transform=rect((800, 160), (0, -250))))
    b.video_button(btns, "FinalLosePopup", "WatchADClick", "+10")
    again = b.add(obj("TryBtn", button("Sprites/UI/button_green", ("FinalLosePopup", "TryAgainClick")), parent=btns,
                      transform=rect((340, 140))))
    b.add(obj("Label", [text("Try again", 48), outline(), localised("LosePop_TryBtn")], parent=again,
              transform=rect((320, 100))))
    return b.data()


# ---- the five-moves notice -------------------------------------------------------------------------------


def plus5_popup():
    b = Builder()
    # It moves itself into the in-level display, by the moves; a tap closes it early.
    root = b.add(obj("Plus5MovesPopup", [comp("CanvasGroup"), comp("Animator", controller="Animations/Popup"),
                                         comp("Popup"), comp("plus5MovePopup"),
                                         image("Sprites/UI/panel", "#FFF6EA", type="Sliced"),
                                         comp("Button", onClick=calls(("Popup", "Close")))],
                     transform=rect((360, 170))))
    b.add(obj("Icon", [picture("Sprites/UI/booster_begin_five_moves")], parent=root, transform=rect((120, 120), (-90, 0))))
    b.add(obj("Label", [text("+5", 72, "#F5A623"), outline()], parent=root, transform=rect((160, 110), (70, 0))))
    return b.data()


def templates():
    return {WIN: win_popup(), LOSE: lose_popup(), FINAL_LOSE: final_lose_popup(), PLUS5: plus5_popup(),
            KEEP_FLY_ITEM: keep_fly_item()}


def popups():
    return {"winPopup": WIN, "losePopup": LOSE, "finalLosePopup": FINAL_LOSE, "plus5MovesPopup": PLUS5}


# ---- the skip button -------------------------------------------------------------------------------------


def play_canvas(add, canvas):
    """The skip button over the booster bar, hidden until bonus time."""
    holder = add(obj(SKIP, [comp("SkipSettlementBtn", jumpGameBtn={"ref": "Canvas/%s/Skip" % SKIP},
                                 bottom={"ref": BOOSTER_BAR})],
                     parent=canvas, transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))
    skip = add(obj("Skip", [image("Sprites/UI/button_orange", type="Sliced"),
                            comp("Button", onClick=[{"target": "Canvas/" + SKIP, "component": "SkipSettlementBtn",
                                                     "method": "OnClick"}])],
                   parent=holder, active=False,
                   transform=rect((380, 140), (0, 140), anchorMin=[0.5, 0], anchorMax=[0.5, 0])))
    add(obj("Label", [text("Skip", 56), outline(), localised("Play_Skip")], parent=skip, transform=rect((340, 110))))
