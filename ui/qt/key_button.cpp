#include "ui/qt/key_button.h"

#include <QEvent>

namespace ui::qt {

KeyButton::KeyButton(const QString& what, QWidget* parent) : QPushButton(parent), what_(what)
{
    connect(this, &QPushButton::clicked, this, [this] { startWaiting(); });
}

void KeyButton::showKey(const QString& name)
{
    key_ = name;
    if (!waiting_)
        showText(key_);
}

void KeyButton::showText(const QString& text)
{
    setText(text);
    setAccessibleName(what_ + ": " + text);
}

void KeyButton::startWaiting()
{
    waiting_ = true;
    showText("Press a key");
}

void KeyButton::stopWaiting()
{
    waiting_ = false;
    showText(key_);
}

bool KeyButton::event(QEvent* event)
{
    // Here rather than in keyPressEvent, which Tab would never reach: it moves the focus first.
    if (!waiting_ || event->type() != QEvent::KeyPress)
        return QPushButton::event(event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.isAutoRepeat())
        return true; // the key that made the button wait, still held
    stopWaiting();
    if (key.key() != Qt::Key_Escape && keyChosen)
        keyChosen(key);
    return true;
}

void KeyButton::focusOutEvent(QFocusEvent* event)
{
    if (waiting_)
        stopWaiting();
    QPushButton::focusOutEvent(event);
}

} // namespace ui::qt
