// Copies the form's state into the widgets after every event. Each setter is called only on a
// change, so a sync that finds nothing new costs no repaint and keeps the edit box's cursor.

#include "ui/qt/widget_tree.h"

#include "ui/control_visit.h"
#include "ui/qt/control_box.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ui::qt {

namespace {

void syncButton(QPushButton& widget, const ui::Button& button)
{
    const QString caption = QString::fromStdString(button.Caption.get());
    if (widget.text() != caption)
        widget.setText(caption);
}

void syncEdit(QLineEdit& widget, const ui::Edit& edit)
{
    const QString text = QString::fromStdString(edit.Text.get());
    if (widget.text() != text)
        widget.setText(text);
}

void fillListBox(QListWidget& widget, const ui::ListBox& list, int rowHeight)
{
    widget.clear();
    for (const std::string& line : list.Items) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), &widget);
        item->setSizeHint(QSize(0, rowHeight));
    }
}

// Only after the lines have been replaced or the scale has changed, and then only the lines that
// differ: a list's lines are read at every event, and a line may be long.
void syncListBox(QListWidget& widget, const ui::ListBox& list, std::uint64_t& linesCopied, const LayoutScale& scale)
{
    const int rowHeight = scale.toWindow(list.ItemHeight);
    const bool rowsFit = widget.count() == 0 || widget.item(0)->sizeHint().height() == rowHeight;
    if (linesCopied == list.Items.revision() && rowsFit)
        return;
    linesCopied = list.Items.revision();
    if (!rowsFit || widget.count() != static_cast<int>(list.Items.size())) {
        fillListBox(widget, list, rowHeight);
        return;
    }
    for (int row = 0; row < widget.count(); ++row) {
        const QString line = QString::fromStdString(list.Items[static_cast<std::size_t>(row)]);
        if (widget.item(row)->text() != line)
            widget.item(row)->setText(line);
    }
}

} // namespace

void WidgetTree::sync(QWidget& window, std::span<const ui::Control* const> changed)
{
    buildShownEdits();
    const auto order = [](const ui::Control& control) { return static_cast<std::size_t>(control.creationOrder()); };
    changed_.assign(form_.controls().size(), false);
    for (const ui::Control* control : changed)
        changed_[order(*control)] = true;
    // A widget lies where its parent's lies, so the children of a panel that changed are synced
    // too; a parent's node comes before its children's.
    for (Node& node : nodes_) {
        const ui::Control* parent = node.control->parent();
        if (changed_[order(*node.control)] || (parent && changed_[order(*parent)])) {
            changed_[order(*node.control)] = true;
            syncNode(node);
        }
    }
    syncFocus(window);
}

void WidgetTree::syncAll(QWidget& window)
{
    buildShownEdits();
    for (Node& node : nodes_)
        syncNode(node);
    syncFocus(window);
}

void WidgetTree::syncNode(Node& node)
{
    const ui::Control& control = *node.control;
    const QRect box = boxOf(control);
    const QRect onParent = pixelBoxOf(control, scale_);
    if (node.widget->geometry() != onParent)
        node.widget->setGeometry(onParent);
    if (node.client && node.client != node.widget) { // inside its border
        const QRect inside =
            toClientPixels(box.adjusted(1, 1, -1, -1), control.parent(), scale_).translated(-onParent.topLeft());
        if (node.client->geometry() != inside)
            node.client->setGeometry(inside);
    }
    if (node.widget->isHidden() == control.Visible)
        node.widget->setVisible(control.Visible);
    // Its own state: a widget inside a disabled panel is disabled through the panel.
    if (node.widget->isEnabledTo(node.widget->parentWidget()) != control.Enabled)
        node.widget->setEnabled(control.Enabled);

    // A panel's face is drawn from the form at every repaint; the painted controls have no widget.
    ui::visit(control,
              ui::Overloaded{
                  [&](const ui::Button& button) { syncButton(static_cast<QPushButton&>(*node.widget), button); },
                  [&](const ui::Edit& edit) {
                      if (auto* widget = dynamic_cast<QLineEdit*>(node.widget))
                          syncEdit(*widget, edit);
                  },
                  [&](const ui::ListBox& list) {
                      syncListBox(static_cast<QListWidget&>(*node.widget), list, node.linesCopied, scale_);
                  },
                  [](const ui::OneOf<ui::Panel, ui::Image, ui::Label, ui::Gauge> auto&) {},
              });
}

void WidgetTree::syncFocus(QWidget& window)
{
    ui::Control* focused = form_.focused();
    QWidget* target = focused ? widgetOf(*focused) : &window;
    if (target && !target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
    // The form selects the whole text when the edit box takes the focus, so typing replaces it.
    if (auto* edit = dynamic_cast<ui::Edit*>(focused); edit && edit->SelectAllPending)
        if (auto* widget = dynamic_cast<QLineEdit*>(target)) {
            widget->selectAll();
            edit->SelectAllPending = false;
        }
}

} // namespace ui::qt
