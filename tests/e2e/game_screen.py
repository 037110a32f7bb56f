"""Where the game's controls are on the screen and how to tell from a screenshot what it shows.

Positions are the window layout's, relative to Panelmain, which the game keeps centred in its
window; the window's place on the screen comes from the X server.
"""

import math
from fractions import Fraction

PANELMAIN_SIZE = (800, 545)
FORM_SIZE = (801, 558)

# Rectangles (left, top, width, height) in Panelmain.
RECTS = {
    "Panelval": (589, 58, 196, 55),
    "PanelHigh": (297, 153, 264, 249),
    "PanelHelp": (305, 105, 249, 328),
    "HighList": (297 + 32, 153 + 40, 193, 134),
    "HighText": (297 + 32 + 2, 153 + 179 + 2, 188, 17),  # inside the edit box's frame
    "PanelStart": (389, 217, 32, 103),
    "Gauge1 bar": (63, 9, 319, 3),  # inside the gauge's 1-pixel frame
    "Gauge2 bar": (63, 35, 319, 3),
    "Gauge3 bar": (63, 22, 319, 3),
    "PanelSpel": (-1, 50, 794, 200),
    "view caption": (330, 132, 135, 34),  # the middle of the top view, where "Demo" or "Player1" stands
    "car 0 column": (92, 51, 20, 198),  # player 1's car keeps this column of the top view
}

# Centres of the start lamps in Panelmain, bottom (L1) to top (L4).
LAMPS = [(389 + 6 + 10, 217 + top + 10) for top in (78, 53, 28, 4)]

# Points to click, in Panelmain: the middle of each button.
BUTTONS = {
    "New Race": (589 + 32, 58 + 12),   # Button1
    "HighScore": (589 + 128 + 32, 58 + 12),  # Button2
    "Help / About": (589 + 49, 58 + 24 + 12),  # Button4
    "Quit": (589 + 98 + 47, 58 + 24 + 12),  # Button5
    "OK2": (297 + 15 + 23 + 37, 153 + 205 + 7 + 12),
    "OK": (305 + 7 + 84 + 37, 105 + 285 + 6 + 12),  # of the help panel
}

PANEL_STEP = 3

OLIVE = (128, 128, 0)
WHITE = (255, 255, 255)
MAROON = (128, 0, 0)
YELLOW = (255, 255, 0)
GREEN = (0, 128, 0)
RED = (255, 0, 0)


def is_face(rgb):
    """The light grey of a button or a raised panel, however the style shades it."""
    return rgb != WHITE and min(rgb) >= 196 and max(rgb) - min(rgb) < 30


def is_red(rgb):
    return rgb[0] > 150 and rgb[1] < 100 and rgb[2] < 100


def is_green(rgb):
    return rgb[1] > 150 and rgb[0] < 100 and rgb[2] < 100


def fitting_scale(size):
    """The default scale: the largest, whole or not, at which the form fits a window of `size`,
    below 1 in a window smaller than the form."""
    return min(Fraction(size[0], FORM_SIZE[0]), Fraction(size[1], FORM_SIZE[1]))


class GameScreen:
    """The game's window on the screen: maps layout places to screen pixels.

    The window draws the layout at `scale` (by default the one that fits the window), each layout
    coordinate on the nearest screen pixel; the game sees the window's size in layout pixels and
    centres Panelmain in that."""

    def __init__(self, window_geometry, scale=None):
        left, top, width, height = window_geometry
        self.scale = Fraction(scale) if scale is not None else fitting_scale((width, height))
        self.bevel = max(1, math.floor(self.scale + Fraction(1, 2)))  # a bevel line's thickness
        form = (math.floor(width / self.scale), math.floor(height / self.scale))
        # The game centres Panelmain with integer halves, each taken separately.
        self.panel = (form[0] // 2 - PANELMAIN_SIZE[0] // 2, form[1] // 2 - PANELMAIN_SIZE[1] // 2)
        self.window = window_geometry
        self.origin = (self.x(0), self.y(0))

    def to_screen(self, coordinate):
        """A layout coordinate of the window on the nearest screen pixel of the window."""
        return math.floor(coordinate * self.scale + Fraction(1, 2))

    def x(self, place_x):
        return self.window[0] + self.to_screen(self.panel[0] + place_x)

    def y(self, place_y):
        return self.window[1] + self.to_screen(self.panel[1] + place_y)

    def point(self, place):
        """The screen pixel in the middle of a layout pixel's block."""
        return ((self.x(place[0]) + self.x(place[0] + 1)) // 2, (self.y(place[1]) + self.y(place[1] + 1)) // 2)

    def rect(self, name):
        return self.rect_of(RECTS[name])

    def rect_of(self, box):
        """Where a rectangle (left, top, width, height) of Panelmain lies on the screen."""
        left, top, width, height = box
        return (self.x(left), self.y(top), self.x(left + width) - self.x(left), self.y(top + height) - self.y(top))

    def count(self, image, name, colour):
        return image.count(self.rect(name), lambda rgb: rgb == colour)

    def panel_shown(self, image, name):
        """A button-face panel (or the buttons of the olive menu panel) covers most of its place.
        Every third pixel across and down tells that, at a ninth of the cost of a screenshot's
        look on a busy machine."""
        rect = self.rect(name)
        looked_at = len(range(0, rect[2], PANEL_STEP)) * len(range(0, rect[3], PANEL_STEP))
        return image.count(rect, is_face, PANEL_STEP) > looked_at // 3

    def name_box_enabled(self, image):
        """An enabled edit box has a white ground, a disabled one a grey ground."""
        _, _, width, height = RECTS["HighText"]
        return self.count(image, "HighText", WHITE) > width * height * self.scale ** 2 / 2

    def countdown_step(self, image):
        """How many start lamps have turned green from the bottom, with the others red; None
        when the lamps show anything else (the light panel hidden, or out of order)."""
        lamps = self.lamps(image)
        for step in range(5):
            if lamps == ["green"] * step + ["red"] * (4 - step):
                return step
        return None

    def lamps(self, image):
        """'red', 'green' or None for L1 .. L4."""
        states = []
        for lamp in LAMPS:
            rgb = image.pixel(*self.point(lamp))
            states.append("red" if is_red(rgb) else "green" if is_green(rgb) else None)
        return states

    def caption_shown(self, image):
        return self.count(image, "view caption", WHITE) > 40 * self.scale ** 2

    def gauge(self, image, bar, fore, back):
        """A gauge's progress as the share of its bar in the fore colour."""
        filled = self.count(image, bar, fore)
        return filled / max(1, filled + self.count(image, bar, back))

    def speed_gauge(self, image):
        return self.gauge(image, "Gauge1 bar", WHITE, MAROON)

    def condition_gauge(self, image):
        """Player 1's condition: full at the start, a fifteenth of it less for every wall."""
        return self.gauge(image, "Gauge3 bar", GREEN, RED)

    def distance_gauge(self, image):
        return self.gauge(image, "Gauge2 bar", YELLOW, OLIVE)

    def player1_finished(self, image):
        """Player 1's distance gauge is full once the car has passed the goal."""
        return self.distance_gauge(image) == 1.0

    def car0_top(self, image):
        """The first row of player 1's yellow car in the top view (0 at the view's top edge), or
        None while it is hidden under a hit flash. Single yellow pixels are sand dots."""
        left, top, width, height = self.rect("car 0 column")
        for y in range(top, top + height):
            row = sum(1 for x in range(left, left + width) if image.pixel(x, y) == YELLOW)
            if row >= 3:
                return int((y - top) / self.scale)
        return None
