"""Checks that a picture keeps to what the game's SVG rasteriser draws correctly.

The rasteriser silently skips what it does not know (text, filters, masks, clip paths, CSS), reads bare
fractions in bounding-box gradients wrongly, and only finds gradients defined before their use; each of
those would leave a sprite blank or wrong without any error, so they are refused here.
"""

import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"

SHAPE_ATTRS = {"fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-opacity",
               "stroke-linecap", "stroke-linejoin", "fill-rule"}
ALLOWED = {
    "svg": {"width", "height", "viewBox"},
    "defs": set(),
    "linearGradient": {"id", "x1", "y1", "x2", "y2", "gradientUnits"},
    "radialGradient": {"id", "cx", "cy", "r", "fx", "fy", "gradientUnits"},
    "stop": {"offset", "stop-color", "stop-opacity"},
    "g": {"transform"} | SHAPE_ATTRS,
    "rect": {"x", "y", "width", "height", "rx", "ry"} | SHAPE_ATTRS,
    "circle": {"cx", "cy", "r"} | SHAPE_ATTRS,
    "ellipse": {"cx", "cy", "rx", "ry"} | SHAPE_ATTRS,
    "polygon": {"points"} | SHAPE_ATTRS,
    "polyline": {"points"} | SHAPE_ATTRS,
    "path": {"d"} | SHAPE_ATTRS,
}
PATH_COMMANDS = set("MLCQAZmlcqaz")
TRANSFORM = re.compile(r"^\s*((translate|rotate|scale)\([-0-9.eE ,]+\)\s*)+$")
BOX_COORDS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")


def problems(data):
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        return [f"not well-formed XML: {e}"]
    out = []
    if root.tag != NS + "svg":
        return ["the root element is not <svg> in the SVG namespace"]
    for key in ("width", "height", "viewBox"):
        if key not in root.attrib:
            out.append(f"<svg> lacks {key}")
    if not out:
        w, h = root.attrib["width"], root.attrib["height"]
        if root.attrib["viewBox"].split() != ["0", "0", w, h]:
            out.append("viewBox does not match width and height")
    defined = set()
    for el in root.iter():
        if not el.tag.startswith(NS):
            out.append(f"element outside the SVG namespace: {el.tag}")
            continue
        tag = el.tag[len(NS):]
        if tag not in ALLOWED:
            out.append(f"element the rasteriser cannot draw: <{tag}>")
            continue
        for key, value in el.attrib.items():
            if key not in ALLOWED[tag]:
                out.append(f"<{tag}> attribute not allowed: {key}")
            ref = re.fullmatch(r"url\(#([^)]+)\)", value)
            if ref and ref.group(1) not in defined:
                out.append(f"<{tag}> uses #{ref.group(1)} before it is defined")
            elif "url(" in value and not ref:
                out.append(f"<{tag}> {key} refers outside the picture: {value}")
        if tag in ("linearGradient", "radialGradient"):
            defined.add(el.attrib.get("id", ""))
            if el.attrib.get("gradientUnits", "objectBoundingBox") == "objectBoundingBox":
                for key in BOX_COORDS:
                    if key in el.attrib and not el.attrib[key].endswith("%"):
                        out.append(f"<{tag}> {key} must be a percentage in box units")
        if tag == "path":
            letters = set(re.findall(r"[A-Za-z]", el.attrib.get("d", "")))
            bad = letters - PATH_COMMANDS - {"e", "E"}
            if bad:
                out.append(f"<path> uses commands the rasteriser may not draw: {''.join(sorted(bad))}")
        if tag == "g" and "transform" in el.attrib and not TRANSFORM.match(el.attrib["transform"]):
            out.append(f"<g> transform not allowed: {el.attrib['transform']}")
        if el.text and el.text.strip():
            out.append(f"<{tag}> holds text")
    return out


def main(paths):
    bad = 0
    for p in paths:
        with open(p, "rb") as f:
            for msg in problems(f.read()):
                print(f"{p}: {msg}")
                bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
