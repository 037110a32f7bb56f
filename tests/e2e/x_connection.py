"""The display's pixels and keyboard from inside this process, through libX11 and its XTEST
extension (the libraries xdotool itself runs on). A screenshot or a key press is one request to
the X server, with no program to start: on a busy machine starting one can take most of a second.
"""

import ctypes

_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2


class _XImage(ctypes.Structure):
    pass


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_MASKS = (1 << 19) | (1 << 20)  # SubstructureNotify and SubstructureRedirect
_FROM_A_PAGER = 2  # the source of a request the user made through a desktop tool


_XImage._fields_ = [
    ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
    ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
    ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
    ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ("obdata", ctypes.c_void_p),
    # The image's own functions; only the one that frees it is called.
    ("create_image", ctypes.c_void_p),
    ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_XImage))),
    ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p), ("sub_image", ctypes.c_void_p),
    ("add_pixel", ctypes.c_void_p),
]


def _libraries():
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
        [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                          ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                          ctypes.POINTER(ctypes.c_ulong)]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_XEvent)]
    return x11, xtst


class XConnection:
    """One connection to a display, for screenshots of the whole screen and key presses."""

    def __init__(self, name, width, height):
        self._x11, self._xtst = _libraries()
        self._display = self._x11.XOpenDisplay(name.encode())
        if not self._display:
            raise OSError("cannot open display %s" % name)
        self._root = self._x11.XDefaultRootWindow(self._display)
        self._size = (width, height)

    def close(self):
        self._x11.XCloseDisplay(self._display)

    def grab(self):
        """The screen's pixels: (width, height, bytes per line, bytes per pixel, least significant
        byte first, red/green/blue masks, the bytes)."""
        image = self._x11.XGetImage(self._display, self._root, 0, 0, *self._size, _ALL_PLANES, _Z_PIXMAP)
        if not image:
            raise OSError("the X server gave no screenshot")
        try:
            shown = image.contents
            data = ctypes.string_at(shown.data, shown.bytes_per_line * shown.height)
            return (shown.width, shown.height, shown.bytes_per_line, shown.bits_per_pixel // 8,
                    shown.byte_order == 0, (shown.red_mask, shown.green_mask, shown.blue_mask), data)
        finally:
            image.contents.destroy_image(image)

    def press(self, key):
        """Presses and releases a key, named as X names its keysyms ("Up", "Left")."""
        code = self._x11.XKeysymToKeycode(self._display, self._x11.XStringToKeysym(key.encode()))
        if not code:
            raise OSError("no key for %s" % key)
        self.press_code(code)

    def geometry(self, window):
        """(left, top, width, height) of a window's inside on the screen, wherever a window
        manager's frame put it."""
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self._x11.XGetGeometry(self._display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                      ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                                      ctypes.byref(depth)):
            raise OSError("no geometry for window %d" % window)
        self._x11.XTranslateCoordinates(self._display, window, self._root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                        ctypes.byref(child))
        return x.value, y.value, width.value, height.value

    def change_state(self, window, add, *states):
        """Asks the window manager to add or remove states ("_NET_WM_STATE_MAXIMIZED_VERT") of a
        window, as a desktop's title bar or task bar would."""
        event = _XEvent()
        message = event.xclient
        message.type = _CLIENT_MESSAGE
        message.window = window
        message.message_type = self._x11.XInternAtom(self._display, b"_NET_WM_STATE", 0)
        message.format = 32
        message.data[0] = 1 if add else 0
        for i, state in enumerate(states[:2]):
            message.data[1 + i] = self._x11.XInternAtom(self._display, state.encode(), 0)
        message.data[3] = _FROM_A_PAGER
        self._x11.XSendEvent(self._display, self._root, 0, _SUBSTRUCTURE_MASKS, ctypes.byref(event))
        self._x11.XSync(self._display, False)

    def press_code(self, code):
        """Presses and releases the key of an X key code: the key at one place on the keyboard,
        whatever the layout makes of it."""
        for down in (True, False):
            self._xtst.XTestFakeKeyEvent(self._display, code, down, 0)
        self._x11.XSync(self._display, False)
