"""Floating scores, the flying reward and the rainbow's chain lightning, for generate.py.

    templates()   the templates by resource path

The effect and stripe templates of the explosions stay in generate.py's effect table. Standard library only;
generate.py imports it with one line; the building blocks are blocks.py's."""

from blocks import obj, comp, template

COLOUR_NAMES = ["Blue", "Green", "Orange", "Purple", "Red", "Yellow"]  # colour 1..6
# Score labels a little lighter than the pieces, so they read over any tile.
SCORE_TINTS = ["#8CC4FF", "#9BEA8E", "#FFC46B", "#D5A3F5", "#FF8A8E", "#FFF07A"]


def rect(size, position=(0, 0)):
    return {"type": "RectTransform", "fields": {"sizeDelta": list(size), "anchoredPosition": list(position)}}


def cookie_score(name, tint):
    # The label waits hidden until the piece gives its points; it drifts up a little while it shows.
    return template(
        obj(name, [comp("CookieScoreText", scoreText={"ref": "Text"}, textObj={"ref": "Text"}, DestoryTime=0.5),
                   comp("PropFly", dir="Up", speed=1.0, luanchTime=0.5)],
            transform=rect((180, 90))),
        obj("Text", [comp("Text", text="0", fontSize=46, alignment="MiddleCenter", color=tint, raycastTarget=False),
                     comp("Outline", effectColor="#3A1E0FCC", effectDistance=[2, -2])],
            parent=0, active=False, transform=rect((180, 90))))


def chain_lightning():
    # World-space bolt in front of the board; the jitter is in world units (a cell is 0.96).
    return template(
        obj("ChainLightning",
            [comp("LineRenderer", startWidth=0.14, endWidth=0.07, startColor="#F2FCFFFF", endColor="#7FD6FFE6",
                  useWorldSpace=True, sortingLayerName="Effect", sortingOrder=10),
             comp("UVChainLightning", detail=0.1, displacement=1.2, yOffset=0.0)],
            transform={"position": [0, 0, -12]}))


def fly_item():
    # One icon: the root's own image carries it.
    return template(
        obj("FlyItem", [comp("Image", sprite="Sprites/UI/booster_begin_five_moves", raycastTarget=False),
                        comp("SimpleFlyItem", images=[{"ref": ""}])],
            transform={"type": "RectTransform", "fields": {"sizeDelta": [120, 120]}}))


def templates():
    out = {}
    for name, tint in zip(COLOUR_NAMES, SCORE_TINTS):
        out["Prefabs/PlayScene/CookieScore/CookieScore" + name] = cookie_score("CookieScore" + name, tint)
    out["Prefabs/ChainLightning"] = chain_lightning()
    out["Prefabs/PlayScene/FlyItem"] = fly_item()
    return out
