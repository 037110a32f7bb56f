#pragma once

#include "ui/form.h"
#include "ui/key_bindings.h"
#include "ui/qt/widget_tree.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui::qt {

// Sees the window's keys before any widget does and hands each key-down to the form once: the
// form routes keys itself (key preview, Tab, Enter and Space on a button), so Qt's widgets must
// not act on them a second time. The edit box still gets the keys that edit its text, after the
// form has seen them. Focus moved by the mouse goes to the form too.
//
// The players' own keys become the game's key codes here, before the form sees them, and the
// window's own keys are the window's, but while a name is typed.
class InputFilter final : public QObject {
public:
    using WindowKeys = std::function<bool(const QKeyEvent&)>; // true: the window took the key

    InputFilter(ui::Form& form, QWidget& window, const WidgetTree& widgets, WindowKeys windowKeys = {});

    void useBindings(const ui::KeyBindings* bindings) { bindings_ = bindings; }

    // M, where it cannot be meant as text, runs this as well as reaching the form.
    std::function<void()> muteKey;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool inWindow(const QObject* receiver) const;
    void keyPressed(QKeyEvent& event);
    std::optional<int> gameKey(const QKeyEvent& event) const;
    QWidget* focusedEdit() const;
    void passToEdit(QKeyEvent& event);
    void focusTaken(const QObject* receiver, const QFocusEvent& event);

    ui::Form& form_;
    QWidget& window_;
    const WidgetTree& widgets_;
    const WindowKeys windowKeys_;
    const ui::KeyBindings* bindings_ = nullptr;
    bool passing_ = false; // a key on its way to the edit box, past this filter
};

} // namespace ui::qt
