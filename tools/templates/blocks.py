"""Building blocks shared by the template generator and its modules: objects, components, rect transforms,
pictures and texts as the engine's template files spell them. Standard library only."""


def obj(name, components=(), parent=None, transform=None, **extra):
    o = {"name": name}
    if parent is not None:
        o["parent"] = parent
    o.update(extra)
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def rect(size, position=(0, 0), **fields):
    f = {"sizeDelta": list(size), "anchoredPosition": list(position)}
    f.update(fields)
    return {"type": "RectTransform", "fields": f}


def fill(inset=0):
    return rect((-inset, -inset), anchorMin=[0, 0], anchorMax=[1, 1])


def image(sprite=None, color=None, raycast=True, **fields):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    f.update(fields)
    return comp("Image", **f)


def text(value, size, color="#FFFFFF", alignment="MiddleCenter"):
    return comp("Text", text=value, fontSize=size, alignment=alignment, color=color, raycastTarget=False)


def localised(key):
    return comp("TextLocalizedHelper", Key=key)


def outline():
    return comp("Outline", effectColor="#00000099", effectDistance=[2, -2])


def template(*objects):
    return {"format": 1, "objects": list(objects)}


def paths(objects):
    """The full path of each object of a template's list, in its order."""
    out = []
    for o in objects:
        parent = o.get("parent")
        out.append(o["name"] if parent is None else out[parent] + "/" + o["name"])
    return out


def index_of(objects, path):
    """Where the object at `path` stands in the list, or None."""
    found = paths(objects)
    return found.index(path) if path in found else None
