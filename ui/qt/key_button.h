#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QString>

#include <functional>

namespace ui::qt {

// A button that shows a key and, once pressed (a click, Space or Enter), takes the very next key
// pressed as the one the player wants, Tab and Enter included: the owner decides whether it can
// have it. Esc, or the focus leaving the button, gives up waiting and leaves the key as it was.
class KeyButton final : public QPushButton {
public:
    // `what`: the action the key is for, which the button's accessible name starts with.
    KeyButton(const QString& what, QWidget* parent);

    // The key's name as the button shows it.
    void showKey(const QString& name);
    bool waiting() const { return waiting_; }
    // Hears the key pressed while the button waited for one.
    std::function<void(const QKeyEvent&)> keyChosen;

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void startWaiting();
    void stopWaiting();
    void showText(const QString& text);

    QString what_;
    QString key_;
    bool waiting_ = false;
};

} // namespace ui::qt
