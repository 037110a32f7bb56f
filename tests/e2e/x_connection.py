"""The display's pixels and keyboard from inside this process, through libX11 and its XTEST
extension (the libraries xdotool itself runs on). A screenshot or a key press is one request to
the X server, with no program to start: on a busy machine starting one can take most of a second.
"""

import ctypes

_ALL_PLANES = 0xFFFFFFFF
_Z_PIXMAP = 2


class _XImage(ctypes.Structure):
    pass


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
        for down in (True, False):
            self._xtst.XTestFakeKeyEvent(self._display, code, down, 0)
        self._x11.XSync(self._display, False)
