"""The game's colours and the small colour arithmetic the drawings use."""

# Cookie colours in the game's order (colour numbers 1..6). Each also has its own outline shape.
COOKIES = [
    ("blue", "#3f8ff0", "round"),
    ("green", "#3cc46c", "square"),
    ("orange", "#ff9a2c", "triangle"),
    ("purple", "#a35ce2", "hexagon"),
    ("red", "#f0435a", "heart"),
    ("yellow", "#ffd02e", "star"),
]

COOKIE_NAMES = [c[0] for c in COOKIES]
COOKIE_COLOUR = {c[0]: c[1] for c in COOKIES}
COOKIE_SHAPE = {c[0]: c[2] for c in COOKIES}

WHITE = "#ffffff"
INK = "#3b2b4f"          # the darkest outline, for neutral pieces and icons
GOLD = "#ffc83a"
GOLD_DARK = "#c98a12"
GREY = "#b9b6c4"
GREY_DARK = "#7d7990"
BROWN = "#b8733c"
BROWN_DARK = "#7a4420"
CHOCOLATE = "#7b4a2c"
CHOCOLATE_DARK = "#4a2816"
TILE_LIGHT = "#dfe6fb"
TILE_DARK = "#c7d1f2"
BUTTON = {
    "green": "#48c766",
    "blue": "#3f95ee",
    "orange": "#ff9d2f",
    "red": "#ef4b58",
}


def to_rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)


def to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(c)))):02x}" for c in rgb)


def mix(a, b, t):
    """Colour a moved a fraction t of the way to colour b."""
    ra, rb = to_rgb(a), to_rgb(b)
    return to_hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darker(c, t=0.35):
    return mix(c, "#1c1030", t)


def lighter(c, t=0.45):
    return mix(c, WHITE, t)
