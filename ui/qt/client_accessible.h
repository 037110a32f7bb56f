#pragma once

#include "ui/control.h"
#include "ui/qt/client_widget.h"

#include <QAccessibleWidget>

#include <unordered_map>
#include <vector>

namespace ui::qt {

// A panel, or the window's client area, as a screen reader sees it: named by the panel's caption
// (a view's "Demo" or "Player1"), it holds the labels, gauges and lights it paints, each as a
// child without a widget of its own, then its child widgets.
class ClientAccessible final : public QAccessibleWidget {
public:
    explicit ClientAccessible(ClientWidget& client);
    ~ClientAccessible() override;
    ClientAccessible(const ClientAccessible&) = delete;
    ClientAccessible& operator=(const ClientAccessible&) = delete;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The child that stands for a control this client area paints, or null.
    QAccessibleInterface* paintedChild(const ui::Control& control) const;

private:
    const ClientWidget& client() const { return static_cast<const ClientWidget&>(*widget()); }

    // Ids in the accessibility cache, which owns the children, in the panel's creation order.
    std::vector<QAccessible::Id> painted_;
    std::unordered_map<const ui::Control*, std::size_t> byControl_; // position in painted_
};

// From now on every client area gets a ClientAccessible; before the first window shows.
void installClientAccessibility();

} // namespace ui::qt
