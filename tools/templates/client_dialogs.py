"""The client's own dialogs laid over the boot menu's page stack, for generate.py: the two backdrops and the
QR-code dialog. Each is an overlay canvas of its own (the boot menu's object is no canvas), above the game's
screens and below the focus finger and the busy overlay.

    templates()   resource path -> data

Standard library only; the building blocks are blocks.py's."""

from blocks import obj, comp, rect, fill, image, text, localised, outline, template

DIALOG_ORDER = 80  # the finger draws at 100, the busy overlay at 900


def dialog_canvas(name, components=(), order=DIALOG_ORDER):
    return obj(name, [comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
                      comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1920],
                           matchWidthOrHeight=0.5),
                      comp("GraphicRaycaster")] + list(components),
               transform={"type": "RectTransform"})


def backdrop(name, colour):
    """A dim layer over the whole screen that takes every touch, so nothing behind the dialog is pressed."""
    return template(dialog_canvas(name), obj("Dim", [image(color=colour)], parent=0, transform=fill()))


def qr_dialog():
    objects = [dialog_canvas("QRCodeDialog", [comp("QRCodeDialog", imgQRCode={"ref": "Panel/imgQRCode"}),
                                              comp("FocusRoot", PriorityLevel=2)])]

    def add(o):
        objects.append(o)
        return len(objects) - 1

    panel = add(obj("Panel", [image("Sprites/UI/popup", type="Sliced")], parent=0, transform=rect((860, 1060))))
    add(obj("Tip", [text("Scan the code with your phone", 48, "#5A3A1E"), localised("QRCodeDialog_Pos_Tip")],
            parent=panel, transform=rect((760, 90), (0, 420))))
    # The code's picture: 580 pixels for the smallest symbol, larger ones are scaled into the same square.
    add(obj("imgQRCode", [comp("RawImage", color="#FFFFFF", raycastTarget=False)], parent=panel,
            transform=rect((680, 680), (0, -40))))
    add(obj("closeBtn", [image("Sprites/UI/button_close"), comp("Button"), comp("MenuBackBtn"),
                         comp("FocusItem"), comp("FocusCancelItem")],
            parent=panel, transform=rect((120, 120), (-20, -20), anchorMin=[1, 1], anchorMax=[1, 1],
                                         pivot=[0.5, 0.5])))
    return template(*objects)


def templates():
    return {
        "UI/AlphaBg": backdrop("AlphaBg", "#000000B3"),
        "UI/AlphaBGBlock": backdrop("AlphaBGBlock", "#000000CC"),
        "UI/QRCodeDialog": qr_dialog(),
    }
