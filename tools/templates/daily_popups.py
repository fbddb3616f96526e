"""The daily screens: the daily-task popup (one panel per task, named after its task type), the seven-day
sign-in popup and the lucky wheel, for generate.py.

    templates()                 the templates, by resource path

Standard library only; the popup frame is map_scene.py's, the building blocks blocks.py's. Layout for a
1080 x 1920 canvas. References inside a template are paths below its root."""

import math

from blocks import obj, comp, rect, image, localised, outline
from flow_scenes import text, call, fill, TEXT_DARK, LEVEL_POPUP
from map_scene import Popup

DAILY_TASK_POPUP = "Prefabs/Popups/DailyTaskPopup"
DAILY_REWARD_POPUP = "Prefabs/Popups/DailyRewardPopup"
LUCKY_SPIN_POPUP = "Prefabs/Popups/LuckySpinPopup"

# Task type (its number is the order) -> title key, icon, button handler.
TASKS = [
    ("WatchAD", "TASK_WATCK_VIDEO", "Sprites/UI/icon_ad", "OnWatchADClick"),
    ("UseProps", "TASK_USE_PROPS", "Sprites/UI/booster_single", "OnPlayGameClick"),
    ("PassLelve", "TASK_PASS_LEVELS", "Sprites/UI/level_current", "OnPlayGameClick"),
    ("GetChease", "TASK_RECEK_CHEAST", "Sprites/UI/airdrop_chest", "OnCheastClick"),
    ("OnlineTime", "TASK_ONLINE_MINUTE", "Sprites/UI/icon_daily_task", "OnOlineTimeClick"),
]
TASK_REWARD_CELLS = 2
MILESTONES = [5, 10, 20, 35, 50]
SECTORS = 8
WHEEL_RADIUS = 300  # the disc's radius on the canvas
CELL_RADIUS = 190  # where the sector cells stand
TIP_CELLS = 3


def picture(sprite, **fields):
    return image(sprite, raycast=False, preserveAspect=True, **fields)


def button(target, component, method, arg=None, extra=()):
    return comp("Button", onClick=[call(target, component, method, arg)] + list(extra))


def reward_item(p, parent, name, path, size=(170, 190), position=(0, 0), ticked=False):
    """A reward cell with its claimed look (a green background and a tick that pops in), `path` its path
    below the template's root."""
    fields = {"icon": {"ref": path + "/Icon"}, "amount": {"ref": path + "/Amount"}}
    if ticked:
        fields.update({"tick": {"ref": path + "/Tick"}, "tickImages": [{"ref": path + "/Tick"}],
                       "succBg": {"ref": path + "/Claimed"}, "dayOutline": {"ref": path + "/Amount"}})
    cell = p.add(obj(name, [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced"),
                            comp("RewardItem", **fields)], parent=parent, transform=rect(size, position)))
    if ticked:
        p.add(obj("Claimed", [image("Sprites/UI/panel", "#BFF0C8", raycast=False, type="Sliced")], parent=cell,
                  active=False, transform=fill()))
    p.add(obj("Icon", [picture("Sprites/UI/reward_PlayCoin")], parent=cell,
              transform=rect((size[0] * 0.62, size[0] * 0.62), (0, size[1] * 0.08))))
    p.add(obj("Amount", [text("+0", 36), outline()], parent=cell, transform=rect((size[0], 50), (0, -size[1] * 0.36))))
    if ticked:
        p.add(obj("Tick", [picture("Sprites/UI/tick")], parent=cell, active=False,
                  transform=rect((72, 72), (size[0] / 2 - 30, size[1] / 2 - 30))))
    return cell


def progress_bar(p, parent, path, size, position):
    bar = p.add(obj("Progress", [image("Sprites/UI/progress_back", raycast=False, type="Sliced"),
                                 comp("Slider", interactable=False, transition="None", value=0,
                                      fillRect={"ref": path + "/Progress/Fill"})],
                    parent=parent, transform=rect(size, position)))
    p.add(obj("Fill", [image("Sprites/UI/progress_fill", raycast=False, type="Sliced")], parent=bar,
              transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))
    return bar


# ---- the daily-task popup ----------------------------------------------------------------------------------


def daily_task_popup():
    size = (980, 1560)
    p = Popup("DailyTaskPopup", size, None, "DailyTaskPopup_Title", "Daily tasks")
    p.add(obj("Tip", [text("New tasks every day.", 38, TEXT_DARK), localised("DailyTaskPopup_Tip")], parent=p.root,
              transform=rect((860, 60), (0, size[1] / 2 - 160))))
    # Claimed panels move to the end of the list, so the list lays its panels out in child order.
    tasks = p.add(obj("Tasks", [comp("VerticalLayoutGroup", spacing=16, childAlignment="UpperCenter",
                                     childForceExpandWidth=False, childForceExpandHeight=False)],
                      parent=p.root, transform=rect((900, 1240), (0, -90))))
    for number, (name, title_key, icon, handler) in enumerate(TASKS):
        path = "Tasks/" + name
        online = name == "OnlineTime"
        fields = {"progress": {"ref": path + "/Progress"}, "goBtn": {"ref": path + "/goBtn"},
                  "rewardItems": [{"ref": path + "/Rewards/Reward%d" % k} for k in range(TASK_REWARD_CELLS)],
                  "CurTaskType": name, "ButtonText": {"ref": path + "/goBtn/Text"}, "Pop": {"ref": ""},
                  "levelPopup": {"ref": "LevelPopupOpener"}}
        if online:
            fields["CD"] = {"ref": path + "/goBtn/CD"}
        panel = p.add(obj(name, [image("Sprites/UI/panel", raycast=False, type="Sliced"),
                                 comp("LayoutElement", preferredWidth=900, preferredHeight=230),
                                 comp("DailyTaskPopup", **fields)], parent=tasks, transform=rect((900, 230))))
        p.add(obj("Icon", [picture(icon)], parent=panel, transform=rect((120, 120), (-370, 20))))
        p.add(obj("Title", [text(name, 40, TEXT_DARK, alignment="MiddleLeft"), localised(title_key)], parent=panel,
                  transform=rect((400, 60), (-90, 70))))
        progress_bar(p, panel, path, (400, 36), (-90, -70))
        rewards = p.add(obj("Rewards", parent=panel, transform=rect((260, 140), (-20, 10))))
        for k in range(TASK_REWARD_CELLS):
            reward_item(p, rewards, "Reward%d" % k, path + "/Rewards/Reward%d" % k, (120, 130), (-170 + k * 130, 0),
                        ticked=True)
        go = p.add(obj("goBtn", [image("Sprites/UI/button_green", type="Sliced"),
                                 button(path, "DailyTaskPopup", handler)], parent=panel,
                       transform=rect((250, 110), (300, 0))))
        p.add(obj("Text", [text("Go", 44), outline(), localised("TASK_LETGO")], parent=go, active=not online,
                  transform=fill()))
        if online:
            p.add(obj("CD", [text("10:00", 44), outline()], parent=go, transform=fill()))
    p.add(obj("LevelPopupOpener", [comp("PopupOpener", popupPrefab=LEVEL_POPUP)], parent=p.root))
    return p.data()


# ---- the sign-in popup -------------------------------------------------------------------------------------


def daily_reward_popup():
    size = (980, 1460)
    fields = {"signBtn": [{"ref": "signBtn"}], "days": [], "_popup": {"ref": ""}}
    component = comp("DailyRewardsInterface", **fields)
    p = Popup("DailyRewardPopup", size, component, "DailyRewardPopup_Title", "Daily check-in")
    p.add(obj("Tip", [text("Check in every day for bigger rewards!", 38, TEXT_DARK),
                      localised("DailyRewardsPopup_Tip")], parent=p.root, transform=rect((860, 60), (0, 560))))
    days = p.add(obj("Days", parent=p.root, transform=rect((900, 980), (0, 20))))
    # Days 1 to 6 in two rows of three; day 7 pays entries 6 and 7 side by side in one wide cell.
    for d in range(6):
        x, y = -290 + (d % 3) * 290, 330 - (d // 3) * 330
        day = p.add(obj("Day%d" % (d + 1), parent=days, transform=rect((260, 300), (x, y))))
        p.add(obj("Label", [text(str(d + 1), 40, TEXT_DARK)], parent=day, transform=rect((200, 50), (0, 125))))
        path = "Days/Day%d/Cell" % (d + 1)
        reward_item(p, day, "Cell", path, (230, 240), (0, -20), ticked=True)
        fields["days"].append({"ref": path})
    seventh = p.add(obj("Day7", parent=days, transform=rect((840, 300), (0, -330))))
    p.add(obj("Label", [text("7", 40, TEXT_DARK)], parent=seventh, transform=rect((200, 50), (0, 125))))
    for k in range(2):
        path = "Days/Day7/Cell%d" % k
        reward_item(p, seventh, "Cell%d" % k, path, (230, 240), (-130 + 260 * k, -20), ticked=True)
        fields["days"].append({"ref": path})
    p.add(obj("VipTip", [text("Double check-in rewards", 34, "#A35CE2"), localised("Vip_Daily_Bonus")],
              parent=p.root, transform=rect((860, 50), (0, -540))))
    sign = p.add(obj("signBtn", [image("Sprites/UI/button_green", type="Sliced"),
                                 button("", "DailyRewardsInterface", "ButtonClickAudio",
                                        extra=[call("", "DailyRewardsInterface", "SignInClick")])],
                     parent=p.root, transform=rect((400, 130), (0, -640))))
    p.add(obj("Text", [text("Check in", 48), outline(), localised("DailyRewardPopup_Sign")], parent=sign,
              transform=fill()))
    return p.data()


# ---- the lucky wheel ---------------------------------------------------------------------------------------


def lucky_spin_popup():
    size = (1000, 1760)
    fields = {"Circle": {"ref": "Wheel/Circle"}, "couponText": {"ref": "Coupons/Amount"},
              "turnText": {"ref": "TurnWheel/noFree/Cost"}, "nowTurnNum": {"ref": "Boxes/Turns"},
              "refreshCostText": {"ref": "TurnWheelByCoin/Cost"},
              "RewardItems": [{"ref": "Wheel/Circle/Sector%d" % i} for i in range(SECTORS)],
              "free": {"ref": "TurnWheel/free"}, "noFree": {"ref": "TurnWheel/noFree"},
              "Items": [{"ref": "rewardTip/Items/Item%d" % k} for k in range(TIP_CELLS)],
              "rewardTip": {"ref": "rewardTip"}, "rewardText": {"ref": "rewardTip/Text"},
              "taskPop": {"ref": "TaskPopupOpener"}, "KaiGuaButton": {"ref": "KaiGua"}}
    for m in MILESTONES:
        fields.update({"box%d" % m: {"ref": "Boxes/Box%d/box%d" % (m, m)},
                       "light%d" % m: {"ref": "Boxes/Box%d/light%d" % (m, m)},
                       "boxOpen%d" % m: {"ref": "Boxes/Box%d/boxOpen%d" % (m, m)}})
    p = Popup("LuckySpinPopup", size, comp("FortuneWheelManager", **fields), "LuckySpinPopup_Title", "Lucky wheel")
    # The frame's close button waits for a running spin.
    close = next(o for o in p.t.objects if o["name"] == "Close")
    close["components"][1]["fields"]["onClick"] = [call("", "FortuneWheelManager", "CloseClick")]

    coupons = p.add(obj("Coupons", [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced")],
                        parent=p.root, transform=rect((320, 90), (-280, 660))))
    p.add(obj("Icon", [picture("Sprites/UI/reward_Coupon")], parent=coupons, transform=rect((80, 80), (-110, 0))))
    p.add(obj("Amount", [text("+0", 42, TEXT_DARK)], parent=coupons, transform=rect((200, 70), (30, 0))))
    more = p.add(obj("OpenTaskDialog", [image("Sprites/UI/button_orange", type="Sliced"),
                                        button("", "FortuneWheelManager", "ButtonClickAudio",
                                               extra=[call("", "FortuneWheelManager", "OpenTaskDialog")])],
                     parent=p.root, transform=rect((360, 90), (200, 660))))
    p.add(obj("Text", [text("Get more coupons", 32), outline(), localised("LuckySpinPopup_GetMoreTick")], parent=more,
              transform=fill(10)))

    wheel = p.add(obj("Wheel", parent=p.root, transform=rect((2 * WHEEL_RADIUS, 2 * WHEEL_RADIUS), (0, 240))))
    circle = p.add(obj("Circle", [picture("Sprites/UI/lucky_wheel")], parent=wheel, transform=fill()))
    for i in range(SECTORS):
        # Sector i's centre lies 22.5 + 45 i degrees counter-clockwise from the top (the pointer).
        a = math.radians(22.5 + 45 * i)
        x, y = -CELL_RADIUS * math.sin(a), CELL_RADIUS * math.cos(a)
        t = rect((110, 120), (round(x, 1), round(y, 1)))
        t["rotation"] = [0, 0, 22.5 + 45 * i]
        cell = p.add(obj("Sector%d" % i, [comp("RewardItem", icon={"ref": "Wheel/Circle/Sector%d/Icon" % i},
                                                amount={"ref": "Wheel/Circle/Sector%d/Amount" % i})],
                         parent=circle, transform=t))
        p.add(obj("Icon", [picture("Sprites/UI/reward_PlayCoin")], parent=cell, transform=rect((80, 80), (0, 20))))
        p.add(obj("Amount", [text("+0", 30), outline()], parent=cell, transform=rect((120, 40), (0, -38))))
    p.add(obj("Pointer", [picture("Sprites/UI/wheel_pointer")], parent=wheel,
              transform=rect((72, 96), (0, WHEEL_RADIUS - 10))))

    spin = p.add(obj("TurnWheel", [image("Sprites/UI/button_red", type="Sliced"),
                                   button("", "FortuneWheelManager", "ButtonClickAudio",
                                          extra=[call("", "FortuneWheelManager", "TurnWheel")])],
                     parent=p.root, transform=rect((420, 130), (-230, -180))))
    free = p.add(obj("free", parent=spin, transform=fill()))
    p.add(obj("Text", [text("Free spin", 44), outline(), localised("LuckySpinPopup_Free")], parent=free,
              transform=fill()))
    no_free = p.add(obj("noFree", parent=spin, active=False, transform=fill()))
    p.add(obj("Text", [text("Spin", 44), outline(), localised("LuckySpinPopup_ROLL")], parent=no_free,
              transform=rect((200, 100), (-70, 0))))
    p.add(obj("Icon", [picture("Sprites/UI/reward_Coupon")], parent=no_free, transform=rect((70, 70), (80, 0))))
    p.add(obj("Cost", [text("1", 40), outline()], parent=no_free, transform=rect((80, 70), (150, 0))))

    refresh = p.add(obj("TurnWheelByCoin", [image("Sprites/UI/button_blue", type="Sliced"),
                                            button("", "FortuneWheelManager", "ButtonClickAudio",
                                                   extra=[call("", "FortuneWheelManager", "TurnWheelByCoin")])],
                        parent=p.root, transform=rect((420, 130), (230, -180))))
    p.add(obj("Text", [text("Refresh", 40), outline(), localised("LuckySpinPopup_Refresh")], parent=refresh,
              transform=rect((220, 100), (-80, 0))))
    p.add(obj("Coin", [picture("Sprites/UI/coin")], parent=refresh, transform=rect((60, 60), (70, 0))))
    p.add(obj("Cost", [text("x 20", 36), outline()], parent=refresh, transform=rect((110, 70), (150, 0))))

    boxes = p.add(obj("Boxes", [image("Sprites/UI/panel", "#F3DCC0", raycast=False, type="Sliced")], parent=p.root,
                      transform=rect((920, 300), (0, -440))))
    p.add(obj("Turns", [text("*0", 40, TEXT_DARK)], parent=boxes, transform=rect((300, 50), (0, 115))))
    for k, m in enumerate(MILESTONES):
        holder = p.add(obj("Box%d" % m, parent=boxes, transform=rect((160, 200), (-360 + 180 * k, -20))))
        p.add(obj("light%d" % m, [picture("Sprites/UI/lucky_glow")], parent=holder, active=False,
                  transform=rect((170, 170), (0, 20))))
        p.add(obj("box%d" % m, [picture("Sprites/UI/lucky_box", raycastTarget=True),
                                comp("Animator", controller="Animations/LuckyBox"),
                                button("", "FortuneWheelManager", "GetBox", m)],
                  parent=holder, transform=rect((120, 120), (0, 20))))
        p.add(obj("boxOpen%d" % m, [picture("Sprites/UI/lucky_box_open", raycastTarget=True),
                                    button("", "FortuneWheelManager", "GetBox", m)],
                  parent=holder, active=False, transform=rect((120, 120), (0, 20))))
        p.add(obj("Label", [text(str(m), 36, TEXT_DARK)], parent=holder, transform=rect((120, 50), (0, -70))))

    tip = p.add(obj("rewardTip", [image("Sprites/UI/panel", raycast=False, type="Sliced")], parent=p.root,
                    active=False, transform=rect((520, 300), (0, -1345))))
    p.add(obj("Text", [text("", 34, TEXT_DARK)], parent=tip, transform=rect((480, 60), (0, 105))))
    items = p.add(obj("Items", parent=tip, transform=rect((480, 200), (0, -30))))
    for k in range(TIP_CELLS):
        cell = reward_item(p, items, "Item%d" % k, "rewardTip/Items/Item%d" % k, (140, 160), (-160 + 160 * k, 0))
        p.t.objects[cell]["active"] = False

    kai = p.add(obj("KaiGua", [image("Sprites/UI/button_orange", type="Sliced"),
                               button("", "FortuneWheelManager", "KaiGuaClick")],
                    parent=p.root, active=False, transform=rect((200, 80), (-360, -780))))
    p.add(obj("Text", [text("+100", 36), outline()], parent=kai, transform=fill()))
    p.add(obj("TaskPopupOpener", [comp("PopupOpener", popupPrefab=DAILY_TASK_POPUP)], parent=p.root))
    return p.data()


def templates():
    return {DAILY_TASK_POPUP: daily_task_popup(), DAILY_REWARD_POPUP: daily_reward_popup(),
            LUCKY_SPIN_POPUP: lucky_spin_popup()}
