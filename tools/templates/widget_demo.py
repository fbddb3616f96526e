"""The widget demonstration scene "WidgetDemo" (reached with --scene WidgetDemo only), for generate.py.

    scenes()      {"WidgetDemo": the scene}
    widgets(t, canvas, camera)   adds the display widgets, masks and scene tools to a scene being built

Other demonstration parts of the same scene add their objects in functions of their own modules."""

from blocks import obj, comp, rect, image, text
from flow_scenes import Tree, call

import widget_demo_focus  # the focus part of the same scene


def templates():
    return {}


def centred(size, position):
    return rect(size, position, anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5])


def label(t, parent, value):
    t.add(obj("Label", [text(value, 24, "#E8E8F0")], parent=parent, transform=rect((320, 40), (0, -110))))


# ---- UI widgets ---------------------------------------------------------------------------------------------


def ui_widgets(t, canvas):
    panel = t.add(obj("Widgets", transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))
    base = "Canvas/Widgets/"
    t.objects[panel]["parent"] = canvas

    # A slider coloured red to green by its value, and a picture pulsing once a second with a loop-end line.
    slider = t.add(obj("Slider", [comp("Slider", value=0.3, fillRect={"ref": base + "Slider/Fill"}),
                                  comp("SliderColors", target={"ref": base + "Slider/Fill"})],
                       parent=panel, transform=centred((420, 40), (-250, 820))))
    t.add(obj("Back", [image(color="#30334A", raycast=False)], parent=slider, transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))
    t.add(obj("Fill", [image(color="#FFFFFF")], parent=slider,
              transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[0.3, 1])))
    label(t, slider, "SliderColors")
    pulse = t.add(obj("Pulse", [image("Sprites/UI/star_gold", raycast=False),
                                comp("Animator", controller="Animations/WidgetDemoPulse"),
                                comp("AnimatorCheckEnd"), comp("DemoLoopEndLog")],
                      parent=panel, transform=centred((120, 120), (250, 820))))
    label(t, pulse, "AnimatorCheckEnd")

    # Circle images: a disc, a ring and a pie sector, each taking touches on its shape only.
    for i, (name, fields) in enumerate((("Disc", {}), ("Ring", {"fill": False, "thickness": 18}),
                                        ("Pie", {"fillPercent": 0.65, "segements": 40}))):
        node = t.add(obj(name, [comp("CircleImage", sprite="Sprites/UI/panel", color="#5CC35A", **fields)],
                         parent=panel, transform=centred((170, 170), (-360 + 240 * i, 600))))
        label(t, node, name)

    # A stencil inspector two masks deep.
    outer = t.add(obj("Masks", [image(color="#3A3F5C"), comp("Mask")], parent=panel,
                      transform=centred((170, 170), (360, 600))))
    inner = t.add(obj("Inner", [image(color="#4A90E2"), comp("Mask")], parent=outer, transform=rect((120, 120))))
    t.add(obj("Inspected", [image(color="#F8D33A"), comp("DebugStencilInfo")], parent=inner,
              transform=rect((70, 70))))
    label(t, outer, "DebugStencilInfo")

    # Clipped images: corners moved one by one, and two corners cut off.
    moved = t.add(obj("MoveVert", [image("Sprites/UI/panel", color="#E8464B"),
                                   comp("ClipImageByMoveVert", LT=[20, 0], LB=[0, 10], RT=[0, -15], RB=[-25, 0])],
                      parent=panel, transform=centred((220, 110), (-300, 380))))
    label(t, moved, "ClipImageByMoveVert")
    cut = t.add(obj("CutCorner", [image("Sprites/UI/panel", color="#F5A623"), comp("CutCornerClipEffect")],
                    parent=panel, transform=centred((220, 110), (0, 380))))
    label(t, cut, "CutCornerClipEffect")

    # A raw image stretched over its frame until the button gives it its own size.
    frame = t.add(obj("RawFrame", [image(color="#30334A", raycast=False)], parent=panel,
                      transform=centred((240, 150), (300, 380))))
    t.add(obj("RawImagePot", [comp("RawImagePot", texture="Sprites/UI/coin", OriginSize=[90, 90])], parent=frame,
              transform=rect((-20, -20), anchorMin=[0, 0], anchorMax=[1, 1])))
    fix = t.add(obj("FixSize", [image("Sprites/UI/button_blue", type="Sliced"),
                                comp("Button", onClick=[call(base + "RawFrame/RawImagePot", "RawImagePot",
                                                             "SetOriginSize")])],
                    parent=panel, transform=centred((240, 70), (300, 240))))
    t.add(obj("Text", [text("RawImagePot", 28)], parent=fix, transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[1, 1])))


# ---- world objects and scene tools ------------------------------------------------------------------------------


def world(t, camera):
    cam = {"ref": "Main Camera"}
    # The screen masks hang under the camera; both follow the pointer.
    t.add(obj("QuadMask", [comp("QuadMask", Camera=cam, Material="WidgetDemo/Veil"), comp("QuadMaskTest", radius=260)],
              parent=camera))
    t.add(obj("DarkHole", [comp("MeshFilter", sharedMesh="WidgetDemo/DarkHole"),
                           comp("MeshRenderer", sharedMaterial="WidgetDemo/Shade", sortingOrder=-1),
                           comp("DarkHole", cam=cam, Alpha=0.35)], parent=camera))
    t.add(obj("DarkHoleFollower", [comp("DarkHoleTest", radius=420)]))

    # A mesh sprite that turns on unscaled time and scrolls its texture offset.
    t.add(obj("PotSprite", [comp("MeshFilter"), comp("MeshRenderer", sortingOrder=2),
                            comp("PotSprite", _texture="Sprites/UI/coin", _size=[180, 180], _transparent=True),
                            comp("Rotate", eulerAngle=[0, 0, 45], timeScale=False),
                            comp("UVMove", Speed=[0.1, 0])],
              transform={"position": [-2.5, -1.2, 0]}))
    # A flyer on the arrow keys (left Shift for speed), and a drifter along its own z axis.
    flyer = t.add(obj("Flyer", [comp("CameraFly", speed=2, boostSpeed=4)], transform={"position": [2.5, -1.2, 0]}))
    t.add(obj("Sprite", [comp("SpriteRenderer", sprite="Sprites/UI/star_gold", sortingOrder=2)], parent=flyer))
    t.add(obj("Drifter", [comp("Move")], transform={"position": [0, -3, 0]}))
    t.add(obj("Wind", [comp("VegetationWind")]))
    t.add(obj("Sparks", [comp("ParticleSystem", looping=True, playOnAwake=True, maxParticles=40, rateOverTime=12,
                                startLifetime={"min": 0.6, "max": 1.2}, startSpeed={"min": 0.5, "max": 1.5},
                                startSize={"min": 0.1, "max": 0.25}, startColor="#F8D33AFF",
                                sprite="Sprites/UI/star_gold", sortingOrder=3),
                         comp("MulMatParticle", mats=["WidgetDemo/Veil", "WidgetDemo/Shade"])],
              transform={"position": [0, -4, 0]}))
    t.add(obj("Agent", [comp("NavMeshAgent", remainingDistance=1.4, stoppingDistance=1)]))
    t.add(obj("Keeper", [comp("DontDestroyThis")]))
    t.add(obj("Markers", [comp("SampleAnimation"), comp("ShowGizmosIcon")]))


def widgets(t, canvas, camera):
    ui_widgets(t, canvas)
    world(t, camera)


def widget_demo_scene():
    t = Tree()
    camera = t.add(obj("Main Camera", [comp("Camera", orthographicSize=9.6, backgroundColor="#2B2D42")],
                       tag="MainCamera", transform={"position": [0, 0, -10]}))
    canvas = t.add(obj("Canvas", [comp("Canvas", renderMode="ScreenSpaceOverlay"),
                                  comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                       referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
                                  comp("GraphicRaycaster")],
                       transform={"type": "RectTransform"}))
    t.add(obj("EventSystem", [comp("EventSystem")]))
    widgets(t, canvas, camera)
    widget_demo_focus.part(t.add, canvas)
    return {"format": 1, "objects": t.objects}


def scenes():
    return {"WidgetDemo": widget_demo_scene()}
