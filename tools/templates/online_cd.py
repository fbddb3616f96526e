"""The online-time ticker, for generate.py: its template, the object the scenes' CreateOnlineCD makes when no
ticker exists, and that creator in the Map scene, whose daily tasks count the time online.

    templates()                  resource path -> data
    extend_scene(name, objects)  adds the creator to the Map scene

Standard library only; the building blocks are blocks.py's."""

from blocks import obj, comp, template


def templates():
    return {"Prefabs/OnlineCD": template(obj("OnlineCD", [comp("OnlineCD")]))}


def extend_scene(name, objects):
    if name == "Map" and not any(o["name"] == "CreateOnlineCD" for o in objects):
        objects.append(obj("CreateOnlineCD", [comp("CreateOnlineCD")]))
