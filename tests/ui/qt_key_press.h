#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui::qt::testing {

// The key of the keymap's code 38, right of Caps Lock: A on a US layout, labelled Q on a French one.
constexpr int PlaceOfUsA = 38;

// A key pressed on `target` as the window system delivers it, with its place on the keyboard.
inline void press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int place = 0)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, static_cast<quint32>(place), 0, 0);
    QApplication::sendEvent(&target, &event);
}

} // namespace ui::qt::testing
