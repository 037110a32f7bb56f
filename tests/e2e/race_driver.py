"""Player 1 at the wheel: keeps the yellow car in the middle of the top view with Up and Down.

Left alone the car drifts from wall to wall and a wall costs it speed and condition, so a race
that is meant to reach the goal needs someone steering. The driver looks only at where the car
is now: in every screenshot that shows the car off the middle it sends the car back towards it,
however long ago the last screenshot was, so it steers as well as the screenshots' pace allows.
"""

MIDDLE = 90  # the row of the top view the car is kept at
STEER_BAND = (MIDDLE - 10, MIDDLE + 10)  # rows inside which the car is left to drift


class Driver:
    def __init__(self, display, screen):
        self._display = display
        self._screen = screen
        self.tops = []  # the car's row in every screenshot that showed it
        self.presses = {"Up": 0, "Down": 0}

    def steer(self, image):
        """Sends the car towards the middle if it has left it; returns the car's row, or None
        while a hit flash hides the car."""
        top = self._screen.car0_top(image)
        if top is None:
            return None
        self.tops.append(top)
        if not self.in_band(top):
            # Up and Down set the drift's direction, so pressing one again changes nothing.
            key = "Down" if top < STEER_BAND[0] else "Up"
            self._display.press(key)
            self.presses[key] += 1
        return top

    def in_band(self, top):
        return top is not None and STEER_BAND[0] <= top <= STEER_BAND[1]
