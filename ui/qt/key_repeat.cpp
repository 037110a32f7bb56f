#include "ui/qt/key_repeat.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

// Xlib's macros (None, Bool, KeyPress) clash with Qt's names: it comes last.
#include <X11/XKBlib.h>

namespace ui::qt {

namespace {

constexpr int CommonDelay = 500; // ms, what the desktops set out of the box

std::optional<ui::KeyRepeat> x11Repeat()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    unsigned delay = 0;
    unsigned interval = 0;
    if (!display || !XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) || delay == 0 || interval == 0)
        return std::nullopt;
    return ui::KeyRepeat{static_cast<int>(delay), static_cast<int>(interval)};
}

} // namespace

ui::KeyRepeat keyboardRepeat()
{
    if (const auto repeat = x11Repeat())
        return *repeat;
    const int rate = std::max(1, QGuiApplication::styleHints()->keyboardAutoRepeatRate());
    return {CommonDelay, std::max(1, 1000 / rate)};
}

} // namespace ui::qt
