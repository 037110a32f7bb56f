#pragma once

#include "ui/form.h"
#include "ui/qt/widget_tree.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace ui::qt {

// Sees the window's keys before any widget does and hands each key-down to the form once: the
// form routes keys itself (key preview, Tab, Enter and Space on a button), so Qt's widgets must
// not act on them a second time. The edit box still gets the keys that edit its text, after the
// form has seen them. Focus moved by the mouse goes to the form too.
class InputFilter final : public QObject {
public:
    InputFilter(ui::Form& form, QWidget& window, const WidgetTree& widgets);

    // M, where it cannot be meant as text, runs this as well as reaching the form.
    std::function<void()> muteKey;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool inWindow(const QObject* receiver) const;
    void keyPressed(QKeyEvent& event);
    void passToEdit(QKeyEvent& event);
    void focusTaken(const QObject* receiver, const QFocusEvent& event);

    ui::Form& form_;
    QWidget& window_;
    const WidgetTree& widgets_;
    bool passing_ = false; // a key on its way to the edit box, past this filter
};

} // namespace ui::qt
