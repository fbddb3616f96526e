"""The widgets part of the "WidgetDemo" scene: every display widget, screen mask and scene tool with its test
component. The UI widgets stand in a strip along the top and in the two side columns, clear of the focus
part in the middle; the world objects and the masks hang off the scene's camera."""

from blocks import obj, comp, rect, image, text

ROOT = "Canvas/Widgets/"
CAMERA = 0  # widget_demo.scene() adds the camera first


def centred(size, position):
    return rect(size, position, anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5])


def stretch(inset=0):
    return rect((-inset, -inset), anchorMin=[0, 0], anchorMax=[1, 1])


def label(add, parent, value, below):
    # Long class names in a side column take a smaller size so they fit its 200 px.
    size = 22 if len(value) < 16 else 17
    add(obj("Label", [text(value, size, "#E8E8F0")], parent=parent, transform=rect((200, 30), (0, -below))))


# ---- UI widgets ---------------------------------------------------------------------------------------------


def slider_and_pulse(add, panel):
    # A slider coloured red to green by its value, and a star pulsing once a second with a loop-end line.
    slider = add(obj("Slider", [comp("Slider", value=0.3, fillRect={"ref": ROOT + "Slider/Fill"}),
                                comp("SliderColors", target={"ref": ROOT + "Slider/Fill"})],
                     parent=panel, transform=centred((380, 36), (-300, 860))))
    add(obj("Back", [image(color="#30334A", raycast=False)], parent=slider, transform=stretch()))
    add(obj("Fill", [image(color="#FFFFFF")], parent=slider, transform=rect((0, 0), anchorMin=[0, 0], anchorMax=[0.3, 1])))
    label(add, slider, "SliderColors", 42)
    pulse = add(obj("Pulse", [image("Sprites/UI/star_gold", raycast=False),
                              comp("Animator", controller="Animations/WidgetDemoPulse"),
                              comp("AnimatorCheckEnd"), comp("DemoLoopEndLog")],
                    parent=panel, transform=centred((100, 100), (60, 860))))
    label(add, pulse, "AnimatorCheckEnd", 70)
    # A stencil inspector two masks deep.
    outer = add(obj("Masks", [image(color="#3A3F5C"), comp("Mask")], parent=panel,
                    transform=centred((130, 130), (380, 860))))
    inner = add(obj("Inner", [image(color="#4A90E2"), comp("Mask")], parent=outer, transform=rect((90, 90))))
    add(obj("Inspected", [image(color="#F8D33A"), comp("DebugStencilInfo")], parent=inner, transform=rect((50, 50))))
    label(add, outer, "DebugStencilInfo", 85)


def circles(add, panel):
    # A disc, a ring and a pie sector down the left column, each taking touches on its shape only.
    shapes = (("Disc", {}), ("Ring", {"fill": False, "thickness": 16}), ("Pie", {"fillPercent": 0.65, "segements": 40}))
    for i, (name, fields) in enumerate(shapes):
        node = add(obj(name, [comp("CircleImage", sprite="Sprites/UI/panel", color="#5CC35A", **fields)],
                       parent=panel, transform=centred((150, 150), (-440, 560 - 220 * i))))
        label(add, node, name, 95)


def clipped_and_raw(add, panel):
    # Clipped images: corners moved one by one (left column), and two corners cut off (right column).
    moved = add(obj("MoveVert", [image("Sprites/UI/panel", color="#E8464B"),
                                 comp("ClipImageByMoveVert", LT=[16, 0], LB=[0, 8], RT=[0, -12], RB=[-20, 0])],
                    parent=panel, transform=centred((170, 90), (-440, -100))))
    label(add, moved, "ClipImageByMoveVert", 65)
    cut = add(obj("CutCorner", [image("Sprites/UI/panel", color="#F5A623"), comp("CutCornerClipEffect")],
                  parent=panel, transform=centred((170, 90), (440, 560))))
    label(add, cut, "CutCornerClipEffect", 65)
    # A raw image stretched over its frame until the button gives it its own size.
    frame = add(obj("RawFrame", [image(color="#30334A", raycast=False)], parent=panel,
                    transform=centred((200, 130), (440, 340))))
    add(obj("RawImagePot", [comp("RawImagePot", texture="Sprites/UI/coin", OriginSize=[80, 80])], parent=frame,
            transform=stretch(20)))
    fix = add(obj("FixSize", [image("Sprites/UI/button_blue", type="Sliced"),
                              comp("Button", onClick=[{"target": ROOT + "RawFrame/RawImagePot",
                                                       "component": "RawImagePot", "method": "SetOriginSize"}])],
                  parent=panel, transform=centred((200, 64), (440, 190))))
    add(obj("Text", [text("RawImagePot", 26)], parent=fix, transform=stretch()))


# ---- world objects and scene tools ------------------------------------------------------------------------------


def world(add):
    cam = {"ref": "Main Camera"}
    # The screen masks hang under the camera; both follow the pointer.
    add(obj("QuadMask", [comp("QuadMask", Camera=cam, Material="WidgetDemo/Veil"), comp("QuadMaskTest", radius=260)],
            parent=CAMERA))
    add(obj("DarkHole", [comp("MeshFilter", sharedMesh="WidgetDemo/DarkHole"),
                         comp("MeshRenderer", sharedMaterial="WidgetDemo/Shade", sortingOrder=-1),
                         comp("DarkHole", cam=cam, Alpha=0.35)], parent=CAMERA))
    add(obj("DarkHoleFollower", [comp("DarkHoleTest", radius=420)]))
    # A mesh sprite that turns on unscaled time and scrolls its texture offset.
    add(obj("PotSprite", [comp("MeshFilter"), comp("MeshRenderer", sortingOrder=2),
                          comp("PotSprite", _texture="Sprites/UI/coin", _size=[140, 140], _transparent=True),
                          comp("Rotate", eulerAngle=[0, 0, 45], timeScale=False), comp("UVMove", Speed=[0.1, 0])],
            transform={"position": [-4.4, -3.4, 0]}))
    # A flyer on the arrow keys (left Shift for speed), and a drifter along its own z axis.
    flyer = add(obj("Flyer", [comp("CameraFly", speed=2, boostSpeed=4)], transform={"position": [4.4, -3.4, 0]}))
    add(obj("Sprite", [comp("SpriteRenderer", sprite="Sprites/UI/star_gold", sortingOrder=2)], parent=flyer))
    add(obj("Drifter", [comp("Move")], transform={"position": [0, -3, 0]}))
    add(obj("Wind", [comp("VegetationWind")]))
    add(obj("Sparks", [comp("ParticleSystem", looping=True, playOnAwake=True, maxParticles=40, rateOverTime=12,
                              startLifetime={"min": 0.6, "max": 1.2}, startSpeed={"min": 0.5, "max": 1.5},
                              startSize={"min": 0.1, "max": 0.25}, startColor="#F8D33AFF",
                              sprite="Sprites/UI/star_gold", sortingOrder=3),
                       comp("MulMatParticle", mats=["WidgetDemo/Veil", "WidgetDemo/Shade"])],
            transform={"position": [0, -8.7, 0]}))
    add(obj("Agent", [comp("NavMeshAgent", remainingDistance=1.4, stoppingDistance=1)]))
    add(obj("Keeper", [comp("DontDestroyThis")]))
    add(obj("Markers", [comp("SampleAnimation"), comp("ShowGizmosIcon")]))


def part(add, canvas):
    panel = add(obj("Widgets", parent=canvas, transform=stretch()))
    slider_and_pulse(add, panel)
    circles(add, panel)
    clipped_and_raw(add, panel)
    world(add)
