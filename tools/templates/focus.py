"""The focus navigation's parts of the other modules' scenes and popups, for generate.py. Focus is off unless
the game runs in TV mode; these components then let a remote or a game pad work every screen.

    amend(path, data)   adds the focus components to the file at `path` (relative to the repository)
    finger(add)         the focus finger: an overlay canvas above all others holding the pointing hand

Each scene gets a finger; the splash's start button a focus item; the map a root, a fix on the holder of the
level buttons and a scroll-view button with its scroll item on each level button; each popup a root of
priority 1, a focus item on each of its buttons and a Back target on its close button.
Standard library only; the building blocks are blocks.py's."""

from blocks import obj, comp, rect, paths

FINGER_SPRITE = "Sprites/UI/focus_finger"
LEVELS = "Canvas/Scroll View/Viewport/Content/Levels/"
BUTTONS = ("Button", "AnimatedButton", "Toggle")


def finger(add):
    """Adds the finger's objects through add(object) -> index. No raycaster and no raycast target: it never
    covers what a tap or a script presses."""
    root = add(obj("FocusFinger", [comp("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=100),
                                   comp("CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                                        referenceResolution=[1080, 1920], matchWidthOrHeight=0.5),
                                   comp("FocusFinger", traContent={"ref": "FocusFinger/Hand"})],
                   transform={"type": "RectTransform"}))
    # Hidden until the first item takes the focus; the fingertip (the pivot) points at the item.
    add(obj("Hand", [comp("Image", sprite=FINGER_SPRITE, raycastTarget=False)], parent=root, active=False,
            transform=rect((110, 110), pivot=[0.31, 0.97])))


def _types(o):
    return [c["type"] for c in o.get("components", [])]


def _add(o, *components):
    o.setdefault("components", []).extend(components)


def _popup(data):
    objects = data["objects"]
    if not objects or "Popup" not in _types(objects[0]):
        return
    _add(objects[0], comp("FocusRoot", PriorityLevel=1))
    for o in objects:
        if not any(t in BUTTONS for t in _types(o)):
            continue
        _add(o, comp("FocusItem"))
        if o["name"].lower().startswith("close"):  # "Close", "closeBtn"
            _add(o, comp("FocusCancelItem"))


def _map(data):
    objects = data["objects"]
    for o, path in zip(objects, paths(objects)):
        if path == "Canvas":
            _add(o, comp("FocusRoot"))
        elif path == "Canvas/Scroll View/Viewport/Content/Levels":
            _add(o, comp("FocusScrollViewFix"))
        elif path.startswith(LEVELS + "Level ") and "/" not in path[len(LEVELS):]:  # the buttons, not their parts
            _add(o, comp("FocusScrollViewItem"), comp("FocusScrollViewButton"))


def _splash(data):
    for o, path in zip(data["objects"], paths(data["objects"])):
        if path == "Canvas/StartButton":
            _add(o, comp("FocusItem"))


def _scene(data):
    def add(o):
        data["objects"].append(o)
        return len(data["objects"]) - 1
    finger(add)


def amend(path, data):
    if path.endswith(".scene.json"):
        name = path.rsplit("/", 1)[-1][: -len(".scene.json")]
        if name == "Map":
            _map(data)
        elif name == "Splash":
            _splash(data)
        _scene(data)
    elif path.startswith("assets/Resources/Prefabs/Popups/"):
        _popup(data)


def templates():
    return {}
