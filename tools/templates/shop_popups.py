"""The shop, the starter pack's two popups, the VIP popup, the mail box and the bag, and what the scenes need of
them (the map's VIP, starter-pack and shop buttons and the mail button's red dot, the returning-player mail on
the splash's game data), for generate.py.

    templates()                 the popup templates, by resource path
    extend_scene(name, objects) adds this module's objects to a scene written by another module

Standard library only; the building blocks are blocks.py's and the popup frame is map_scene.py's. Layout for a
1080 x 1920 canvas."""

from blocks import obj, comp, rect, fill, image, localised, outline, index_of
from flow_scenes import text, call, TEXT_DARK
from map_scene import Popup

SHOP_POPUP = "Prefabs/Popups/ShopPopup"
STARTER_POPUP = "Prefabs/Popups/StarterpackPopup"
STARTER_POPUP_IAP = "Prefabs/Popups/StarterpackPopupIap"
VIP_POPUP = "Prefabs/Popups/VIPPopup"
MAIL_POPUP = "Prefabs/Popups/MailPopup"
PACKAGE_POPUP = "Prefabs/Popups/PackagePopup"
WATCH_AD_POPUP = "Prefabs/Popups/WatchAdPopup"

# The shop's cells, in shop order (the products sorted by order index): (kind, icon, handler, argument, the
# product's store id for the purchase event). Coin
# packs show "*" and their coins; the two bundles pay the fixed bundle of their multiple; the eighth removes
# the adverts. The starter pack, the keep-playing offer and the VIP club have screens of their own.
SHOP_CELLS = [
    ("coins", "Sprites/UI/coin", "OnCoinClick", None, "buy_gold_001"),
    ("coins", "Sprites/UI/coin", "OnCoinClick", None, "buy_gold_002"),
    ("coins", "Sprites/UI/reward_PlayCoin", "OnCoinClick", None, "buy_gold_003"),
    ("coins", "Sprites/UI/reward_PlayCoin", "OnCoinClick", None, "buy_gold_004"),
    ("coins", "Sprites/UI/reward_PlayCoin", "OnCoinClick", None, "buy_gold_005"),
    ("bundle", "Sprites/UI/icon_gift", "OnPropsClick", 1, "product_gift_1"),
    ("bundle", "Sprites/UI/icon_gift", "OnPropsClick", 2, "product_gift_2"),
    ("remove", "Sprites/UI/icon_ad", "OnReADClick", None, "remove_ads"),
]
FIRST_ROW = 5  # cells shown at once; the rest wait behind "More offers"
CELL = (290, 330)

# The starter pack and the shop's bundles: (icon, amount of one multiple).
PACK = [("Sprites/UI/reward_PlayCoin", 100), ("Sprites/UI/reward_SingleBreaker", 2),
        ("Sprites/UI/reward_RowBreaker", 2), ("Sprites/UI/reward_ColumnBreaker", 2),
        ("Sprites/UI/reward_RainbowBreaker", 2)]

# The bag's slots: (object name, Package field, icon).
BAG_SLOTS = [
    ("Single Breaker", "singleBreaker", "SingleBreaker"),
    ("Row Breaker", "rowBreaker", "RowBreaker"),
    ("Col Breaker", "colBreaker", "ColumnBreaker"),
    ("Rainbow Breaker", "rainbowBreaker", "RainbowBreaker"),
    ("Oven Breaker", "ovenBreaker", "OvenBreaker"),
    ("Begin 5 Moves", "beginFiveMoves", "BeginFiveMoves"),
    ("Begin Rainbow", "beginRainbow", "BeginRainbow"),
    ("Begin Bomb Breaker", "beginBombBreaker", "BeginBombBreaker"),
    ("Coupon", "coupon", "Coupon"),
]
MAIL_SLOTS = 3  # the returning-player mail carries three attachments


def picture(sprite):
    return image(sprite, raycast=False, preserveAspect=True)


def close_also(p, component, method):
    """The close button closes the popup and then calls `method`."""
    close = next(o for o in p.t.objects if o["name"] == "Close" and o.get("parent") == p.root)
    close["components"][1]["fields"]["onClick"].append(call("", component, method))


def label(p, parent, name, value, key, size, position, colour=TEXT_DARK, box=(760, 80), **fields):
    parts = [text(value, size, colour, **fields)]
    if key:
        parts.append(localised(key))
    return p.add(obj(name, parts, parent=parent, transform=rect(box, position)))


def pack_row(p, y, multiple=1):
    row = p.add(obj("Pack", parent=p.root, transform=rect((900, 200), (0, y))))
    for k, (icon, amount) in enumerate(PACK):
        cell = p.add(obj("Item%d" % k, [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced")],
                         parent=row, transform=rect((160, 180), (-340 + 170 * k, 0))))
        p.add(obj("Icon", [picture(icon)], parent=cell, transform=rect((110, 110), (0, 18))))
        p.add(obj("Amount", [text("x%d" % (amount * multiple), 36), outline()], parent=cell,
                  transform=rect((150, 50), (0, -60))))
    return row


# ---- the shop ----------------------------------------------------------------------------------------------


def shop_cell(p, parent, k, position):
    kind, icon, handler, arg, store_id = SHOP_CELLS[k]
    name = "Cell%d" % k
    path = ("More/" if k >= FIRST_ROW else "Cells/") + name
    fields = {"price": {"ref": path + "/BuyBtn/Price"}}
    if kind == "coins":
        fields["amount"] = {"ref": path + "/Amount"}
    if kind == "remove":
        fields["remove"] = {"ref": path + "/BuyBtn"}
    cell = p.add(obj(name, [image("Sprites/UI/panel", "#F3DCC0", type="Sliced"), comp("ShopItem", **fields)],
                     parent=parent, transform=rect(CELL, position)))
    p.add(obj("Icon", [picture(icon)], parent=cell, transform=rect((150, 150), (0, 60))))
    if kind == "coins":
        p.add(obj("Amount", [text("*0", 44, TEXT_DARK)], parent=cell, transform=rect((260, 60), (0, -40))))
    elif kind == "bundle":
        p.add(obj("Amount", [text("%d + x%d x4" % (100 * arg, 2 * arg), 34, TEXT_DARK)], parent=cell,
                  transform=rect((270, 60), (0, -40))))
    else:
        label(p, cell, "Amount", "Remove ads", "REMOVE_AD", 34, (0, -40), box=(270, 60))
    bindings = [call(path, "ShopItem", handler, arg), call("", "UIShopPopupMap", "BuyClick", store_id)]
    if kind == "remove":
        buy = p.add(obj("BuyBtn", [image("Sprites/UI/button_orange", type="Sliced"),
                                   comp("AnimatedButton", m_OnClick=bindings)],
                        parent=cell, transform=rect((250, 96), (0, -115))))
        # Greyed with the button once the adverts are gone.
        p.add(obj("Back", [image("Sprites/UI/button_orange", type="Sliced", raycast=False)], parent=buy,
                  transform=fill()))
    else:
        buy = p.add(obj("BuyBtn", [image("Sprites/UI/button_green", type="Sliced"), comp("Button", onClick=bindings)],
                        parent=cell, transform=rect((250, 96), (0, -115))))
    p.add(obj("Price", [text("$ 0", 40), outline()], parent=buy, transform=fill()))
    return cell


def shop_popup():
    size = (1000, 1560)
    cells = ["Cells/Cell%d" % k if k < FIRST_ROW else "More/Cell%d" % k for k in range(len(SHOP_CELLS))]
    fields = {"hideObjects": [{"ref": "More"}], "go": {"ref": "Cells/go"}, "adPopup": {"ref": "AdPopup"},
              "ResumeButton": {"ref": "More/ResumeButton"}, "ShopItems": [{"ref": c} for c in cells],
              "remove": {"ref": "More/Cell7/BuyBtn"}}
    p = Popup("ShopPopup", size, comp("UIShopPopupMap", **fields), "ShopPopup_Title", "Shop")
    close_also(p, "UIShopPopupMap", "CloseClick")
    grid = p.add(obj("Cells", parent=p.root, transform=rect((960, 720), (0, 300))))
    # Cells 0..4 in two rows of three, "More offers" in the sixth place.
    for k in range(FIRST_ROW):
        shop_cell(p, grid, k, (-310 + 310 * (k % 3), 180 - 360 * (k // 3)))
    go = p.add(obj("go", [image("Sprites/UI/button_blue", type="Sliced"),
                          comp("Button", onClick=[call("", "UIShopPopupMap", "GoClick")])],
                   parent=grid, transform=rect((260, 200), (310, -180))))
    label(p, go, "Text", "More offers", "ShopPopupMap_CheckMore", 40, (0, 0), colour="#FFFFFF", box=(240, 180))
    more = p.add(obj("More", parent=p.root, active=False, transform=rect((960, 640), (0, -420))))
    for k in range(FIRST_ROW, len(SHOP_CELLS)):
        shop_cell(p, more, k, (-310 + 310 * (k - FIRST_ROW), 150))
    restore = p.add(obj("ResumeButton", [image("Sprites/UI/button_blue", type="Sliced"),
                                         comp("Button", onClick=[call("", "UIShopPopupMap", "OnRestoreClick")])],
                        parent=more, transform=rect((460, 100), (0, -130))))
    label(p, restore, "Text", "Restore purchases", "ShopPopup_Restore", 38, (0, 0), colour="#FFFFFF", box=(440, 90))
    p.add(obj("AdPopup", [comp("PopupOpener", popupPrefab=WATCH_AD_POPUP)], parent=p.root))
    return p.data()


# ---- the starter pack ---------------------------------------------------------------------------------------


def starter_popup(iap):
    name = "StarterpackPopupIap" if iap else "StarterpackPopup"
    fields = {} if iap else {"timesTip": {"ref": "Times"}}
    p = Popup(name, (960, 1000), comp("StarterpackPopup", **fields), "StartPack_Title", "Starter pack")
    p.add(obj("Gift", [picture("Sprites/UI/icon_gift")], parent=p.root, transform=rect((220, 220), (0, 250))))
    pack_row(p, 20)
    if iap:
        b = p.green_button("StartPackBtn", "Buy", "StartPack_Buy", "StarterpackPopup", "ClickStartPackBtn",
                           (0, -330), (400, 130))
        del b
    else:
        label(p, p.root, "Tip", "Watch videos to get the pack free", "StartPack_Watch_Tip", 38, (0, -130))
        label(p, p.root, "Times", "", None, 38, (0, -200))
        go = p.add(obj("goBtn", [image("Sprites/UI/button_orange", type="Sliced"),
                                 comp("Button", onClick=[call("", "StarterpackPopup", "GoClick")])],
                       parent=p.root, transform=rect((400, 130), (0, -340))))
        p.add(obj("Icon", [picture("Sprites/UI/icon_ad")], parent=go, transform=rect((90, 90), (-120, 0))))
        label(p, go, "Text", "Watch", "WatchAdPopup_Go", 48, (40, 0), colour="#FFFFFF", box=(240, 100))
    return p.data()


# ---- VIP ---------------------------------------------------------------------------------------------------


def vip_popup():
    fields = {"btnText": {"ref": "TrialBtn/Text"}, "longText": {"ref": "LongText"}}
    p = Popup("VIPPopup", (960, 1400), comp("VIPPopup", **fields), "VipPopup_Title", "VIP club")
    p.add(obj("Crown", [picture("Sprites/UI/icon_vip")], parent=p.root, transform=rect((200, 200), (0, 440))))
    for k, (key, value) in enumerate([("Vip_Remove", "Ad-free play"), ("Vip_Free_Revival", "5 free moves"),
                                      ("Vip_Free_Coins", "Bonus coins"), ("Vip_Daily_Bonus", "Double check-in")]):
        row = p.add(obj("Perk%d" % k, [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced")],
                        parent=p.root, transform=rect((760, 90), (0, 280 - 105 * k))))
        p.add(obj("Star", [picture("Sprites/UI/star_gold")], parent=row, transform=rect((64, 64), (-330, 0))))
        label(p, row, "Text", value, key, 38, (40, 0), box=(640, 80), alignment="MiddleLeft")
    label(p, p.root, "LongText", "", "VipPopup_LongText", 30, (0, -200), box=(820, 220))
    trial = p.add(obj("TrialBtn", [image("Sprites/UI/button_green", type="Sliced"),
                                   comp("Button", onClick=[call("", "VIPPopup", "ClickTrialBtn")])],
                      parent=p.root, transform=rect((560, 130), (0, -390))))
    label(p, trial, "Text", "", "VipPopup_BtnTip", 40, (0, 0), colour="#FFFFFF", box=(540, 120))
    for name, key, value, method, x in (("TermsBtn", "VipPopup_Terms", "Terms of use", "ClickTermsOfUseBtn", -200),
                                        ("PrivacyBtn", "VipPopup_Privacy", "Privacy policy", "ClickPribacyPolicyBtn",
                                         200)):
        b = p.add(obj(name, [image(color="#FFFFFF00"), comp("Button", onClick=[call("", "VIPPopup", method)])],
                      parent=p.root, transform=rect((340, 70), (x, -560))))
        label(p, b, "Text", value, key, 32, (0, 0), colour="#3A6EA5", box=(340, 70))
    return p.data()


# ---- mail and bag ------------------------------------------------------------------------------------------


def mail_popup():
    base = "mailParent/MailScroll/Cell/"
    fields = {"mailscroll": {"ref": "mailParent/MailScroll"}, "mailParent": {"ref": "mailParent"},
              "nothing": {"ref": "nothing"}}
    p = Popup("MailPopup", (940, 1300), comp("MailPopup", **fields), "MailPopup_Title", "Mail")
    close_also(p, "MailPopup", "CloseCheck")
    p.add(obj("nothing", [text("No mail yet.", 44, TEXT_DARK), localised("MailPopup_Nothing")], parent=p.root,
              active=False, transform=rect((760, 120), (0, 0))))
    holder = p.add(obj("mailParent", parent=p.root, transform=rect((860, 1060), (0, -60))))
    scroll = p.add(obj("MailScroll", [image(color="#00000010"),
                                      comp("SimpleScroller", itemPrefab={"ref": "mailParent/MailScroll/Cell"},
                                           columns=1, spacing=12, padding=12)],
                       parent=holder, transform=fill()))
    cell_fields = {"Text": {"ref": base + "Text"},
                   "items": [{"ref": base + "Item%d" % k} for k in range(MAIL_SLOTS)],
                   "itemsCountsText": [{"ref": base + "Item%d/Count" % k} for k in range(MAIL_SLOTS)]}
    cell = p.add(obj("Cell", [image("Sprites/UI/panel", type="Sliced"), comp("MainItemCell", **cell_fields)],
                     parent=scroll, active=False,
                     transform=rect((836, 200), anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1])))
    p.add(obj("Text", [text("Welcome back!", 32, TEXT_DARK, alignment="MiddleLeft"), localised("MailPopup_Gift")],
              parent=cell, transform=rect((560, 50), (320, -35), anchorMin=[0, 1], anchorMax=[0, 1])))
    for k in range(MAIL_SLOTS):
        slot = p.add(obj("Item%d" % k, [picture("Sprites/UI/reward_SingleBreaker")], parent=cell, active=False,
                         transform=rect((100, 100), (90 + 130 * k, -120), anchorMin=[0, 1], anchorMax=[0, 1])))
        p.add(obj("Count", [text("0", 34), outline()], parent=slot, transform=rect((100, 40), (30, -40))))
    claim = p.add(obj("ClaimBtn", [image("Sprites/UI/button_green", type="Sliced"),
                                   comp("Button", onClick=[call(base[:-1], "MainItemCell", "OnClaimClick")])],
                      parent=cell, transform=rect((220, 100), (-140, -100), anchorMin=[1, 1], anchorMax=[1, 1])))
    label(p, claim, "Text", "Claim", "Stars_Get", 40, (0, 0), colour="#FFFFFF", box=(200, 90))
    del scroll
    return p.data()


def package_popup():
    fields = {field: {"ref": "package/%s/Amount" % name} for name, field, _ in BAG_SLOTS}
    fields.update({"package": {"ref": "package"}, "nothing": {"ref": "nothing"}, "line1": {"ref": "line1"},
                   "line2": {"ref": "line2"}})
    p = Popup("PackagePopup", (940, 1200), comp("Package", **fields), "PackagePopup_Title", "Bag")
    p.add(obj("nothing", [text("Your bag is empty.", 44, TEXT_DARK), localised("PackagePopup_Nothing_Tip")],
              parent=p.root, active=False, transform=rect((760, 120), (0, 0))))
    # Three slots a row; the owned kinds close up in table order.
    grid = p.add(obj("package", [comp("GridLayoutGroup", cellSize=[240, 240], spacing=[40, 60],
                                      childAlignment="UpperCenter", constraint="FixedColumnCount",
                                      constraintCount=3),
                                 comp("PackageItemCell", itemTips={"ref": "Tip"})],
                     parent=p.root, transform=rect((820, 840), (0, -80))))
    for k in (1, 2):
        p.add(obj("line%d" % k, [image(color="#C9A27E", raycast=False)], parent=p.root, active=False,
                  transform=rect((760, 6), (0, 340 - 300 * k - 30))))
    for name, field, icon in BAG_SLOTS:
        slot = p.add(obj(name, [image("Sprites/UI/panel", "#F3DCC0", type="Sliced")], parent=grid,
                         transform=rect((240, 240))))
        p.add(obj("Icon", [picture("Sprites/UI/reward_" + icon)], parent=slot, transform=rect((160, 160), (0, 20))))
        p.add(obj("Amount", [text("+0", 40), outline()], parent=slot, transform=rect((220, 60), (0, -85))))
        del field
    tip = p.add(obj("Tip", [image("Sprites/UI/toast", type="Sliced", raycast=False)], parent=p.root, active=False,
                    transform=rect((620, 130), (0, 0))))
    p.add(obj("Text", [text("", 32)], parent=tip, transform=fill(16)))
    return p.data()


# ---- scene objects -----------------------------------------------------------------------------------------


def _opener(objects, parent, name, prefab):
    objects.append(obj(name, [comp("PopupOpener", popupPrefab=prefab)], parent=parent))


def _map(objects):
    right = "Canvas/RightBar/"
    gift = index_of(objects, right + "giftBtn")
    if gift is not None:
        o = objects[gift]
        o["components"] = [o["components"][0],
                           comp("StarterpackBtn", starterpackPopup={"ref": right + "giftBtn/StarterpackPopup"},
                                starterpackPopupIap={"ref": right + "giftBtn/StarterpackPopupIap"},
                                btn={"ref": right + "giftBtn"}),
                           comp("Button", onClick=[call(right + "giftBtn", "StarterpackBtn", "StarterPackBtnClick")])]
        _opener(objects, gift, "StarterpackPopup", STARTER_POPUP)
        _opener(objects, gift, "StarterpackPopupIap", STARTER_POPUP_IAP)
    vip = index_of(objects, right + "VipButton")
    if vip is not None:
        o = objects[vip]
        o["components"] = [o["components"][0],
                           comp("VipPurchaserBtn", vipPopup={"ref": right + "VipButton/VIPPopup"},
                                btn={"ref": right + "VipButton"}),
                           comp("Button", onClick=[call(right + "VipButton", "VipPurchaserBtn", "VipBtnClick")])]
        _opener(objects, vip, "VIPPopup", VIP_POPUP)
    shop = index_of(objects, right + "shopBtn")
    if shop is not None:
        objects[shop]["components"].append(comp("ShopButton"))
    mail = index_of(objects, "Canvas/LeftBar/MailButton")
    if mail is not None:
        # Starts shown, so that it wakes: its first frame hides it again while no mail waits.
        objects.append(obj("RedPoint", [image(color="#F0435A", raycast=False), comp("MailRedPoint")], parent=mail,
                           transform=rect((28, 28), (44, 44))))


def extend_scene(name, objects):
    if name == "Map":
        _map(objects)
    if name == "Splash":
        # The returning-player mail rides on the persistent game data, so the mail arrives in every scene.
        game_data = next(k for k, o in enumerate(objects) if o["name"] == "GameData")
        components = objects[game_data]["components"]
        if not any(c["type"] == "PlayerFlyBack" for c in components):
            components.append(comp("PlayerFlyBack"))


def templates():
    return {SHOP_POPUP: shop_popup(), STARTER_POPUP: starter_popup(False), STARTER_POPUP_IAP: starter_popup(True),
            VIP_POPUP: vip_popup(), MAIL_POPUP: mail_popup(), PACKAGE_POPUP: package_popup()}
