#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <deque>

namespace ui::qt {

// The game's window as a screen reader sees it: a frame named by the window's title, holding the
// client area and the last few notifications it showed.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget& window);
    ~WindowAccessible() override;
    WindowAccessible(const WindowAccessible&) = delete;
    WindowAccessible& operator=(const WindowAccessible&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Shows a new notification of `sentence`, which a screen reader speaks once.
    void notify(const QString& sentence);

private:
    void dropOldest();

    // Ids in the accessibility cache, oldest first. A few stay after they showed, so that a
    // reader still finds one that it reads after a later one has come.
    std::deque<QAccessible::Id> notifications_;
};

// From now on the game's window (MainWindow) gets a WindowAccessible; before it is made.
void installWindowAccessibility();

} // namespace ui::qt
