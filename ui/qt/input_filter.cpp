#include "ui/qt/input_filter.h"

#include "ui/edit.h"
#include "ui/qt/key_map.h"

#include <QCoreApplication>

#include <utility>

namespace ui::qt {

namespace {

// Keys that mean something to the form beyond the text: they never reach the edit box.
bool editsText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

} // namespace

InputFilter::InputFilter(ui::Form& form, QWidget& window, const WidgetTree& widgets, WindowKeys windowKeys)
    : form_(form),
      window_(window),
      widgets_(widgets),
      windowKeys_(std::move(windowKeys))
{
    // On the application, not on one widget: a key goes to whichever widget has the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputFilter::inWindow(const QObject* receiver) const
{
    return receiver->isWidgetType() && static_cast<const QWidget*>(receiver)->window() == &window_;
}

bool InputFilter::eventFilter(QObject* receiver, QEvent* event)
{
    if (passing_ || !inWindow(receiver))
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key goes up from widget to parent until one takes it, and this filter sees each
        // step: taking it at the first one makes it act once, and nowhere else.
        keyPressed(static_cast<QKeyEvent&>(*event));
        return true;
    case QEvent::FocusIn:
        focusTaken(receiver, static_cast<const QFocusEvent&>(*event));
        return false;
    default:
        return false;
    }
}

void InputFilter::keyPressed(QKeyEvent& event)
{
    // A name may hold any letter: in the name box every key is the game's.
    if (windowKeys_ && !focusedEdit() && windowKeys_(event))
        return;
    const auto key = gameKey(event);
    // A held pause key pauses once: its repeats reach nothing while the pause keys act.
    if (key && event.isAutoRepeat() && ui::isPauseKey(*key) && form_.pauseKeysAct())
        return;
    if (key == ui::VK_M && !event.isAutoRepeat() && muteKey && !focusedEdit())
        muteKey();
    // Auto-repeat comes as further presses, and each one is another key-down.
    if (key)
        form_.keyDown(*key);
    if (editsText(event))
        passToEdit(event);
}

std::optional<int> InputFilter::gameKey(const QKeyEvent& event) const
{
    const auto key = virtualKey(event.key(), event.modifiers());
    // The keymap's key code, which names the key's place whatever the layout prints on it.
    return bindings_ ? bindings_->gameKeyOf(key, static_cast<int>(event.nativeScanCode())) : key;
}

QWidget* InputFilter::focusedEdit() const
{
    auto* edit = dynamic_cast<ui::Edit*>(form_.focused());
    return edit ? widgets_.widgetOf(*edit) : nullptr;
}

void InputFilter::passToEdit(QKeyEvent& event)
{
    QWidget* widget = focusedEdit();
    if (!widget)
        return;
    // The box edits its text itself (cursor, selection, clipboard) and reports the new text to
    // the form.
    passing_ = true;
    QCoreApplication::sendEvent(widget, &event);
    passing_ = false;
    // A key the box ignores (F11) would go on up to its panel and the window, and come past this
    // filter as a key of its own at each.
    event.accept();
}

void InputFilter::focusTaken(const QObject* receiver, const QFocusEvent& event)
{
    // Focus set by the form itself comes back here too; only a click is news to the form.
    if (event.reason() != Qt::MouseFocusReason)
        return;
    ui::Control* control = widgets_.controlOf(receiver);
    if (control && form_.focused() != control)
        form_.moveFocus(*control);
}

} // namespace ui::qt
