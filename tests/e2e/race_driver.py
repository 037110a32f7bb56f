"""Player 1 at the wheel: keeps the yellow car in the middle of the top view with Up and Down.

Left alone the car drifts from wall to wall and a wall costs it speed and condition, so a race
that is meant to reach the goal needs someone steering.
"""

STEER_BAND = (70, 110)  # rows of the top view the car is kept between


class Driver:
    def __init__(self, display, screen):
        self._display = display
        self._screen = screen
        self.tops = []  # the car's row in every screenshot that showed it
        self.presses = {"Up": 0, "Down": 0}

    def steer(self, image):
        """Steers back towards the middle if the car has left it; returns the car's row, or None
        while a hit flash hides the car."""
        top = self._screen.car0_top(image)
        if top is None:
            return None
        self.tops.append(top)
        if top < STEER_BAND[0] or top > STEER_BAND[1]:
            key = "Down" if top < STEER_BAND[0] else "Up"
            self._display.xdotool("key", key)
            self.presses[key] += 1
        return top

    def in_band(self, top):
        return top is not None and STEER_BAND[0] <= top <= STEER_BAND[1]
