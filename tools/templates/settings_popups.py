"""The settings popups (general settings, language, redeem code, the level's settings), the level screen's
settings button and the map's texture replacement, for generate.py.

    templates()                 the popup templates, by resource path
    extend_scene(name, objects) the settings button under the Play scene's display, the map's ResourceManager

Standard library only; the building blocks are blocks.py's and meta_popups.py's popup builder. Layout for a
1080 x 1920 canvas; every popup follows the plain popup (CanvasGroup, the popup animator, Popup at the root)."""

from blocks import obj, comp, rect, fill, image, text, localised, outline, index_of
from meta_popups import Builder, call, picture, TEXT_DARK

SETTING_POPUP = "Prefabs/Popups/SettingPopup"
LANGUAGE_POPUP = "Prefabs/Popups/LanguagePopup"
CDK_POPUP = "Prefabs/Popups/CDKPopup"
LEVEL_SETTINGS_POPUP = "Prefabs/Popups/LevelSettingsPopup"

# The language entries: button name, LanguagePopup field, the name passed to LangClick, the label (each
# language's own name, the same in every table).
LANGUAGES = [("english", "english", "en", "English"), ("chinese", "chinese", "zht", "繁體中文"),
             ("chinese1", "chinese1", "zh", "简体中文")]
# The map picture replaced by the map's ResourceManager: raw PNG bytes under MapTextures/ (and 360p/).
REPLACEMENTS = [("MapTextures/level_open", "Sprites/UI/level_open")]


def to_map(b, root):
    """A child holding the scene change to the map; returns its path inside the popup."""
    b.add(obj("ToMap", [comp("SceneTransition", scene="Map")], parent=root))
    return "ToMap"


def opener(b, root, name, prefab):
    b.add(obj(name, [comp("PopupOpener", popupPrefab=prefab)], parent=root))
    return name


def switch_pair(b, root, name, y, handler, key, label, icon):
    """A labelled row with the on and off objects of one switch at the same place; the on one switches off."""
    b.add(obj(name + "Label", [text(label, 52, TEXT_DARK, alignment="MiddleLeft"), localised(key)], parent=root,
              transform=rect((400, 100), (-150, y))))
    for state, arg, sprite in (("On", False, "Sprites/UI/button_green"), ("Off", True, "Sprites/UI/button_red")):
        button = b.button(root, name + "Btn" + state, sprite, (240, 110), (220, y), [call("SettingPopup", handler, arg)])
        b.add(obj("Icon", [picture("Sprites/UI/icon_%s_%s" % (icon, state.lower()))], parent=button,
                  transform=rect((80, 80), (-60, 0))))
        b.add(obj("Text", [text(state.upper(), 44), outline()], parent=button, transform=rect((120, 90), (40, 0))))


def setting_popup():
    b = Builder()
    size = (900, 1360)
    fields = {"musicBtnOn": {"ref": "musicBtnOn"}, "musicBtnOff": {"ref": "musicBtnOff"},
              "soundBtnOn": {"ref": "soundBtnOn"}, "soundBtnOff": {"ref": "soundBtnOff"},
              "cdkPopup": {"ref": "CdkPopup"}, "langPopup": {"ref": "LangPopup"}, "codeObj": {"ref": "codeObj"},
              "toMap": {"ref": "ToMap"}}
    root = b.popup("SettingPopup", size, comp("SettingPopup", **fields), "Setting_Title", "Settings")
    switch_pair(b, root, "music", 420, "MusicBtnClick", "Setting_Music", "Music", "music")
    switch_pair(b, root, "sound", 270, "SoundBtnClick", "Setting_Sound", "Sound", "sound")
    rows = [("LanguageBtn", "LanguageBtnClick", "Language", "Setting_Language", "Sprites/UI/button_blue", True),
            ("codeObj", "CodeBtnClick", "Gift code", "Setting_Code", "Sprites/UI/button_orange", False),
            ("FeedbackBtn", "FeedbackBtnClick", "Feedback", "Setting_Feedback", "Sprites/UI/button_blue", True),
            ("GoToMap", "GoToMap", "Back to map", "Setting_Map", "Sprites/UI/button_green", True)]
    for k, (name, handler, label, key, sprite, active) in enumerate(rows):
        b.button(root, name, sprite, (560, 120), (0, 100 - k * 160), [call("SettingPopup", handler)], label, key,
                 active=active)
    b.close(root, size, [call("SettingPopup", "CloseButtonClick"), call("Popup", "Close")])
    opener(b, root, "LangPopup", LANGUAGE_POPUP)
    opener(b, root, "CdkPopup", CDK_POPUP)
    to_map(b, root)
    return b.data()


def language_popup():
    b = Builder()
    size = (860, 1080)
    fields = {field: {"ref": name} for name, field, _, _ in LANGUAGES}
    root = b.popup("LanguagePopup", size, comp("LanguagePopup", **fields), "Language_Title", "Language")
    for k, (name, _, lang, label) in enumerate(LANGUAGES):
        y = 260 - k * 170
        entry = b.add(obj(name, [image("Sprites/UI/panel", "#F3DCC0", type="Sliced"),
                                 comp("Button", onClick=[call("LanguagePopup", "LangClick", lang)]),
                                 comp("LangItem", tick={"ref": name + "/Tick"})],
                          parent=root, transform=rect((640, 140), (0, y))))
        b.add(obj("Text", [text(label, 52, TEXT_DARK)], parent=entry, transform=rect((440, 120), (-40, 0))))
        b.add(obj("Tick", [picture("Sprites/UI/tick")], parent=entry, active=False,
                  transform=rect((90, 90), (250, 0))))
    b.button(root, "Ok", "Sprites/UI/button_green", (360, 130), (0, -380), [call("LanguagePopup", "OkClick")], "OK",
             "Language_Ok")
    b.close(root, size, [call("Popup", "Close")])
    return b.data()


def cdk_popup():
    b = Builder()
    size = (880, 820)
    root = b.popup("CDKPopup", size, comp("CDKPopup", inputField={"ref": "inputField"}), "CdKey_Title", "Gift code")
    b.add(obj("Tip", [text("Got a gift code? Enter it here to claim your reward.", 40, TEXT_DARK), localised("CdKey_Tip")],
              parent=root, transform=rect((740, 140), (0, 170))))
    field = b.add(obj("inputField", [image("Sprites/UI/panel", "#FFFFFF", type="Sliced"),
                                     comp("InputField", characterLimit=32, textComponent={"ref": "inputField/Text"},
                                          placeholder={"ref": "inputField/Placeholder"})],
                      parent=root, transform=rect((680, 120), (0, 10))))
    b.add(obj("Placeholder", [text("Enter your gift code", 44, "#A08B7A"), localised("CdKey_Placeholder")],
              parent=field, transform=fill(24)))
    b.add(obj("Text", [text("", 48, TEXT_DARK)], parent=field, transform=fill(24)))
    b.button(root, "EnterCDKBtn", "Sprites/UI/button_green", (400, 130), (0, -220), [call("CDKPopup", "EnterCDKBtnClick")],
             "Redeem", "CdKey_Redeem")
    b.close(root, size, [call("Popup", "Close")])
    return b.data()


def sound_switch(b, root, name, component, x, icon):
    """A landed switch control: the button flips the stored switch and its picture."""
    b.add(obj(name, [image("Sprites/UI/icon_%s_on" % icon),
                     comp("SpriteSwapper", enabledSprite="Sprites/UI/icon_%s_on" % icon,
                          disabledSprite="Sprites/UI/icon_%s_off" % icon),
                     comp(component, m_spriteSwapper={"ref": name}),
                     comp("Button", onClick=[{"target": name, "component": component, "method": "Toggle"},
                                             {"target": name, "component": component, "method": "ToggleSprite"}])],
              parent=root, transform=rect((150, 150), (x, 250))))


def level_settings_popup():
    b = Builder()
    size = (860, 1080)
    root = b.popup("LevelSettingsPopup", size, comp("UISettingsPopup", toMap={"ref": "ToMap"}), "Setting_Pause",
                   "Paused")
    sound_switch(b, root, "MusicButton", "MusicButton", -110, "music")
    sound_switch(b, root, "SoundButton", "SoundButton", 110, "sound")
    battery = b.add(obj("BatteryIcon", [image("Sprites/UI/battery_frame", raycast=False),
                                        comp("BatteryIcon", slider={"ref": "BatteryIcon/Fill"})],
                        parent=root, transform=rect((128, 64), (-320, 450))))
    b.add(obj("Fill", [image("Sprites/UI/battery_fill", raycast=False, type="Filled", fillMethod="Horizontal",
                             fillAmount=1)], parent=battery, transform=rect((100, 44), (-6, 0))))
    b.button(root, "Replay", "Sprites/UI/button_orange", (520, 130), (0, 40), [call("UISettingsPopup", "Replay")],
             "Replay", "PausePopup_Replay")
    b.button(root, "GoToMap", "Sprites/UI/button_blue", (520, 130), (0, -130), [call("UISettingsPopup", "GoToMap")],
             "Quit level", "PausePopup_Exit")
    b.close(root, size, [call("UISettingsPopup", "CloseButtonClick"), call("Popup", "Close")])
    to_map(b, root)
    return b.data()


def templates():
    return {SETTING_POPUP: setting_popup(), LANGUAGE_POPUP: language_popup(), CDK_POPUP: cdk_popup(),
            LEVEL_SETTINGS_POPUP: level_settings_popup()}


# ---- scene objects -----------------------------------------------------------------------------------------


def extend_scene(name, objects):
    if name == "Play":
        display = index_of(objects, "Canvas/UITop")
        if display is None:
            return
        base = "Canvas/UITop/SettingsButton"
        button = len(objects)
        objects.append(obj("SettingsButton", [image("Sprites/UI/icon_settings"),
                                              comp("Button", onClick=[{"target": base, "component": "UISettings",
                                                                       "method": "SettingsClick"}]),
                                              comp("UISettings", board={"ref": "Board"},
                                                   settingsPopup={"ref": base + "/LevelSettingsPopup"})],
                           parent=display, transform=rect((110, 110), (-70, -60), anchorMin=[1, 1], anchorMax=[1, 1])))
        objects.append(obj("LevelSettingsPopup", [comp("PopupOpener", popupPrefab=LEVEL_SETTINGS_POPUP)],
                           parent=button))
    elif name == "Map":
        objects.append(obj("ResourceManager", [comp("ResourceManager", ReplacementTextures=[
            {"TextAssetPath": raw, "TextureRef": texture} for raw, texture in REPLACEMENTS])]))
