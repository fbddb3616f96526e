"""One generated picture and what the manifest says about it."""


class Sprite:
    def __init__(self, path, svg, purpose, pivot=(0.5, 0.5), border=None, note=None):
        self.path = path            # under Sprites/, without extension
        self.svg = svg
        self.purpose = purpose
        self.pivot = pivot          # normalised, (0, 0) bottom left, as the engine reads it
        self.border = border        # nine-slice borders in pixels: left, bottom, right, top
        self.note = note

    @property
    def file(self):
        return self.path + ".svg"
