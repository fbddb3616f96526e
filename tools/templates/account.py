"""The client's own dialogs over the boot menu's page stack, for generate.py: the account dialog and the house-ad
dialog (their backgrounds are client_dialogs.py's).

    templates()   "UI/PalloPass" and "UI/PalloAdDialog", by resource path

Each dialog is a screen-space canvas of its own (the boot menu's object has none), above the screens and their
backgrounds (order 80) and below the focus finger (100) and the busy overlay (900). Objects are named after the dialog's fields, buttons after the control
they call; every button is a focus item and the dialogs are focus roots of priority 1.
Standard library only; the building blocks are blocks.py's."""

from blocks import obj, comp, rect, fill, image, text, localised, outline

PASS = "UI/PalloPass"
AD = "UI/PalloAdDialog"

TEXT_DARK = "#3B2A4A"
FIELD_TEXT = "#2B2233"
HINT = "#8A8095"
DIALOG_ORDER = 85


def canvas_root(name, order, components, raycast=True):
    parts = [comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
             comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                  matchWidthOrHeight=0.5)]
    if raycast:
        parts.append(comp("GraphicRaycaster"))
    return obj(name, parts + list(components), transform=fill())


def call(component, method):
    return {"target": "", "component": component, "method": method}


class Tree:
    def __init__(self):
        self.objects = []

    def add(self, o):
        self.objects.append(o)
        return len(self.objects) - 1

    def data(self):
        return {"format": 1, "objects": self.objects}

    def path(self, index):
        """The path of an object from the template's root (the root itself is "")."""
        parts = []
        while index is not None and self.objects[index].get("parent") is not None:
            parts.append(self.objects[index]["name"])
            index = self.objects[index]["parent"]
        return "/".join(reversed(parts))

    def button(self, parent, name, sprite, size, position, binding, label, key):
        b = self.add(obj(name, [image(sprite, type="Sliced"), comp("Button", onClick=[binding]), comp("FocusItem")],
                         parent=parent, transform=rect(size, position)))
        self.add(obj("Text", [text(label, 44), outline(), localised(key)], parent=b, transform=fill()))
        return b

    def field(self, parent, name, position, hint, key, password=False):
        """An input field: a light box, its text and a placeholder. A password field shows a dot for each of
        its characters."""
        here = self.path(parent) + "/" + name
        f = self.add(obj(name, [image("Sprites/UI/panel", "#FFFFFF", type="Sliced"),
                                comp("InputField", contentType="Password" if password else "Standard",
                                     asteriskChar="\u2022", characterLimit=32, textComponent={"ref": here + "/Text"},
                                     placeholder={"ref": here + "/Placeholder"}),
                                comp("FocusItem")],
                         parent=parent, transform=rect((700, 110), position)))
        self.add(obj("Placeholder", [text(hint, 40, HINT, "MiddleLeft"), localised(key)], parent=f,
                     transform=fill(40)))
        self.add(obj("Text", [text("", 44, FIELD_TEXT, "MiddleLeft")], parent=f, transform=fill(40)))
        return f

    def label(self, parent, name, value, key, size, position, box=(760, 90), colour=TEXT_DARK):
        parts = [text(value, size, colour)]
        if key:
            parts.append(localised(key))
        return self.add(obj(name, parts, parent=parent, transform=rect(box, position)))

    def panel(self, root, name, title, key):
        p = self.add(obj(name, parent=root, active=False, transform=rect((900, 1100))))
        self.label(p, "Title", title, key, 60, (0, 440))
        return p


# ---- the account dialog ------------------------------------------------------------------------------------


def pallo_pass():
    t = Tree()
    fields = {n: {"ref": r} for n, r in [
        ("goUserAgreement", "goUserAgreement"), ("goLogin", "goLogin"), ("goRegister", "goRegister"),
        ("goFindPassword", "goFindPassword"), ("goBindCard", "goBindCard"),
        ("goFindPasswordButton", "goLogin/DoFindPassword"), ("goArgeementTip", "goRegister/goArgeementTip"),
        ("txtTip", "txtTip"), ("imgQRCode", "goFindPassword/imgQRCode"),
        ("inpLoginUserName", "goLogin/inpLoginUserName"), ("inpLoginPassword", "goLogin/inpLoginPassword"),
        ("inpRegisterUserName", "goRegister/inpRegisterUserName"),
        ("inpRegisterPassword", "goRegister/inpRegisterPassword"),
        ("inpRegisterCheck", "goRegister/inpRegisterCheck"),
        ("inpCardName", "goBindCard/inpCardName"), ("inpCardID", "goBindCard/inpCardID")]}
    root = t.add(canvas_root("PalloPass", DIALOG_ORDER, [comp("PalloPassUI", **fields),
                                                          comp("FocusRoot", PriorityLevel=1)]))
    t.add(obj("Dim", [image("Sprites/UI/dim")], parent=root, transform=fill()))
    t.add(obj("Frame", [image("Sprites/UI/popup", type="Sliced")], parent=root, transform=rect((960, 1200))))
    ui = "PalloPassUI"

    agree = t.panel(root, "goUserAgreement", "User agreement", "PalloPass_Agreement_Title")
    t.label(agree, "Text", "Please read the user agreement. Accept it to play.", "PalloPass_Agreement_Text", 44,
            (0, 200), (760, 240))
    t.button(agree, "DoUserAgreement", "Sprites/UI/button_blue", (560, 120), (0, -20), call(ui, "DoUserAgreement"),
             "Read the agreement", "PalloPass_Agreement_Read")
    t.button(agree, "DoAgreeUserAgreement", "Sprites/UI/button_green", (560, 120), (0, -200),
             call(ui, "DoAgreeUserAgreement"), "Accept", "PalloPass_Agreement_Agree")
    t.button(agree, "DoDisagreeUserAgreement", "Sprites/UI/button_red", (560, 120), (0, -360),
             call(ui, "DoDisagreeUserAgreement"), "Decline", "PalloPass_Agreement_Disagree")

    login = t.panel(root, "goLogin", "Sign in", "PalloPass_Login_Title")
    t.field(login, "inpLoginUserName", (0, 260), "User name", "PalloPass_Login_UserName_UserNameInit")
    t.field(login, "inpLoginPassword", (0, 110), "Password", "PalloPass_Login_Password_PasswordInit", True)
    t.button(login, "DoLogin", "Sprites/UI/button_green", (560, 120), (0, -60), call(ui, "DoLogin"), "Sign in",
             "PalloPass_Login_LoginButton_Text")
    t.button(login, "DoQuickLogin", "Sprites/UI/button_blue", (560, 120), (0, -210), call(ui, "DoQuickLogin"),
             "Play as guest", "PalloPass_Login_QuickLoginButton_Text")
    t.button(login, "ShowRegister", "Sprites/UI/button_orange", (330, 100), (-190, -370), call(ui, "ShowRegister"),
             "Sign up", "PalloPass_Login_RegisterButton_Text")
    t.button(login, "DoFindPassword", "Sprites/UI/button_orange", (330, 100), (190, -370),
             call(ui, "DoFindPassword"), "Forgot password?", "PalloPass_Login_FindPasswordButton")

    reg = t.panel(root, "goRegister", "Create an account", "PalloPass_Register_Title")
    t.field(reg, "inpRegisterUserName", (0, 280), "User name", "PalloPass_Register_UserName_UserNameInit")
    t.field(reg, "inpRegisterPassword", (0, 140), "Password", "PalloPass_Register_Password_PasswordInit", True)
    t.field(reg, "inpRegisterCheck", (0, 0), "Repeat the password", "PalloPass_Register_Check_PasswordInit", True)
    t.label(reg, "goArgeementTip", "By signing up you accept the user agreement.", "PalloPass_Register_UserAgreement",
            34, (0, -100))
    t.button(reg, "DoRegister", "Sprites/UI/button_green", (560, 120), (0, -230), call(ui, "DoRegister"),
             "Create account", "PalloPass_Register_RegisterButton_Text")
    t.button(reg, "ShowLogin", "Sprites/UI/button_blue", (400, 100), (0, -380), call(ui, "ShowLogin"), "Back",
             "PalloPass_Back")

    find = t.panel(root, "goFindPassword", "Forgot password?", "PalloPass_Login_FindPasswordButton")
    t.label(find, "Tip", "Scan the code with your phone to reset your password.", "PalloPass_FindPassword_Tip", 40,
            (0, 330), (760, 120))
    t.add(obj("imgQRCode", [comp("RawImage", raycastTarget=False)], parent=find, transform=rect((480, 480), (0, 20))))
    t.button(find, "ShowLogin", "Sprites/UI/button_blue", (400, 100), (0, -380), call(ui, "ShowLogin"), "Back",
             "PalloPass_Back")

    card = t.panel(root, "goBindCard", "Identity check", "PalloPass_BindCard_Title")
    t.field(card, "inpCardName", (0, 220), "Name as on the identity card", "PalloPass_BindCard_Name")
    t.field(card, "inpCardID", (0, 70), "Identity card number", "PalloPass_BindCard_ID")
    t.button(card, "DoBindCard", "Sprites/UI/button_green", (560, 120), (0, -150), call(ui, "DoBindCard"), "Confirm",
             "PalloPass_BindCard_Button")

    # The age and play-time notice, shown in TV mode only.
    t.add(obj("txtTip", [text("", 34, "#FFFFFF")], parent=root, active=False, transform=rect((960, 90), (0, -660))))
    return t.data()


# ---- the house-ad dialog -----------------------------------------------------------------------------------


def pallo_ad():
    t = Tree()
    fields = {"img": {"ref": "Content/img"}, "QRCode": {"ref": "Content/QRCode"}, "btnBack": {"ref": "btnBack"},
              "goInstall": {"ref": "Content/goInstall"}, "goView": {"ref": "Content/goView"}}
    root = t.add(canvas_root("PalloAdDialog", DIALOG_ORDER, [comp("PalloAdDialog", **fields),
                                                               comp("FocusRoot", PriorityLevel=1)]))
    content = t.add(obj("Content", [image("Sprites/UI/popup", type="Sliced")], parent=root,
                        transform=rect((1000, 1300))))
    t.add(obj("img", [comp("RawImage", raycastTarget=False)], parent=content, transform=rect((900, 600), (0, 270))))
    t.add(obj("QRCode", [comp("RawImage", raycastTarget=False)], parent=content,
              transform=rect((360, 360), (-220, -280))))
    t.label(content, "goInstall", "Scan to install the app", "PalloAdDialog_Install", 40, (220, -200), (420, 120))
    t.label(content, "goView", "Scan to have a look", "PalloAdDialog_View", 40, (220, -200), (420, 120))
    t.objects[-1]["active"] = False
    t.objects[-2]["active"] = False
    t.button(content, "GetReward", "Sprites/UI/button_green", (400, 120), (220, -380),
             call("PalloAdDialog", "GetReward"), "Claim reward", "PalloAdDialog_Content_BtnReward_Text")
    t.add(obj("btnBack", [image("Sprites/UI/button_close"), comp("Button", onClick=[call("PalloAdDialog",
                                                                                           "OnCloseClick")]),
                          comp("FocusItem"), comp("FocusCancelItem")],
              parent=root, active=False, transform=rect((110, 110), (450, 600))))
    return t.data()


def templates():
    return {PASS: pallo_pass(), AD: pallo_ad()}
