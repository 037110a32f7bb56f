/*
 * Asks the X root window whether a window manager has named its own window there; off X11, or
 * without a display, the answer is yes.
 */
#include "ui/qt/window_manager.h"

#include <QGuiApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ui::qt {

bool windowManagerRuns()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return true;
    Display* display = x11->display();
    // A window manager that follows the desktop's conventions names a window of its own here.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    // The True above asks for an existing name only, so None means that nobody on this server has
    // used it.
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data);
    // A property that is not set also returns Success, with type None and no items, so type and
    // count decide.
    const bool named = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return named;
}

} // namespace ui::qt
