"""The "WidgetDemo" scene (--scene WidgetDemo only), for generate.py: a camera, an overlay canvas and an event
system, with each demonstration part under the canvas. Each part is a function part(add, canvas) in a module
of its own, listed in PARTS, so parts are written and changed apart.

Standard library only; the building blocks are blocks.py's."""

from blocks import obj, comp

import widget_demo_focus
import widget_demo_widgets

PARTS = [widget_demo_focus.part, widget_demo_widgets.part]


def scene():
    objects = []

    def add(o):
        objects.append(o)
        return len(objects) - 1

    add(obj("Main Camera", [comp("Camera", orthographicSize=9.6, backgroundColor="#24304AFF")], tag="MainCamera",
            transform={"position": [0, 0, -10]}))
    canvas = add(obj("Canvas", [comp("Canvas", renderMode="ScreenSpaceOverlay"),
                                comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                     referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
                                comp("GraphicRaycaster")],
                     transform={"type": "RectTransform"}))
    for part in PARTS:
        part(add, canvas)
    add(obj("EventSystem", [comp("EventSystem")]))
    return {"format": 1, "objects": objects}


def templates():
    return {}


def scenes():
    return {"WidgetDemo": scene()}
