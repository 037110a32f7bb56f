#include "ui/qt/widget_tree.h"

#include "ui/control_visit.h"
#include "ui/qt/border_widget.h"
#include "ui/qt/client_widget.h"
#include "ui/qt/edit_stand_in.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/qt_font.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace ui::qt {

namespace {

QWidget* makeButton(ui::Form& form, ui::Button& button, QWidget& parent)
{
    auto* widget = new QPushButton(&parent);
    widget->setAutoDefault(false);
    // A caption in a font the layout gave the button itself takes that font's colour, as the New
    // button's white; one in its panel's font keeps the button text colour. A disabled caption
    // keeps the style's etched grey.
    if (!button.ParentFont) {
        QPalette palette = widget->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::ButtonText, qtColor(button.Font->color));
        widget->setPalette(palette);
    }
    // form and button are captured by reference, so both must live as long as the widget can be
    // clicked.
    QObject::connect(widget, &QPushButton::clicked, [&form, &button] { form.click(button); });
    return widget;
}

// The text is not set here: buildIfShown syncs the node afterwards, and as setText sends no
// textEdited, that copy does not come back to the form as typing.
QWidget* makeEdit(ui::Form& form, ui::Edit& edit, QWidget& parent)
{
    auto* widget = new QLineEdit(&parent);
    widget->setAccessibleName(QString::fromStdString(edit.Description)); // it has no label of its own
    // Only what the user does goes back to the form; texts the form sets come from it.
    QObject::connect(widget, &QLineEdit::textEdited,
                     [&form, &edit](const QString& text) { form.typeText(edit, text.toStdString()); });
    return widget;
}

QWidget* makeListBox(QWidget& parent)
{
    auto* widget = new QListWidget(&parent);
    widget->setSelectionMode(QAbstractItemView::NoSelection);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setUniformItemSizes(true);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The high-score list is always disabled, and must stay readable: grey text on white.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, qtColor(ui::Color::White));
    palette.setColor(QPalette::Disabled, QPalette::Text, qtColor(ui::Color::Gray));
    widget->setPalette(palette);
    return widget;
}

} // namespace

WidgetTree::WidgetTree(ui::Form& form, ClientWidget& root, const LayoutScale& scale)
    : form_(form),
      root_(root),
      scale_(scale)
{
    // Controls are kept in creation order, and a parent is always created before its children.
    for (auto& control : form.controls())
        if (control->windowed())
            build(*control);
}

void WidgetTree::build(ui::Control& control)
{
    // Throws where the parent is no panel or has no node yet, so a parent must be built first.
    QWidget* parent = clientOf(control.parent());
    Node node = makeNode(control, *parent);
    node.widget->setFont(qtFont(control.Font, scale_));
    if (dynamic_cast<EditStandIn*>(node.widget))
        standIns_.push_back(nodes_.size());
    // The size before push_back is the new node's index, here and for standIns_. An index stays
    // right when the growing vector moves its nodes; a pointer would not.
    byControl_.emplace(&control, nodes_.size());
    byWidget_.emplace(node.widget, &control);
    nodes_.push_back(node);
    syncNode(nodes_.back());
}

// scale_ refers to the caller's scale, which must hold the new values before this call. Fonts are
// set here because syncNode leaves them alone, and all nodes are synced because a new scale moves
// controls that did not change themselves.
void WidgetTree::rescale(QWidget& window)
{
    for (const Node& node : nodes_)
        node.widget->setFont(qtFont(node.control->Font, scale_));
    syncAll(window);
}

WidgetTree::Node WidgetTree::makeNode(ui::Control& control, QWidget& parent)
{
    const auto alone = [&control](QWidget* widget) { return Node{&control, widget, nullptr}; };
    return ui::visit(control, ui::Overloaded{
                                  [&](const ui::Panel& panel) {
                                      // Without a border one widget is both the panel and its
                                      // client area, and syncNode places it once. With a border
                                      // the client area is a child of the border widget, and
                                      // syncNode places it inside.
                                      if (!panel.SingleBorder) {
                                          auto* client = new ClientWidget(form_, &panel, scale_, &parent);
                                          return Node{&control, client, client};
                                      }
                                      auto* border = new BorderWidget(&parent);
                                      return Node{&control, border, new ClientWidget(form_, &panel, scale_, border)};
                                  },
                                  [&](ui::Button& button) { return alone(makeButton(form_, button, parent)); },
                                  [&](const ui::Edit& edit) {
                                      return alone(new EditStandIn(QString::fromStdString(edit.Description), &parent));
                                  },
                                  [&](ui::ListBox&) { return alone(makeListBox(parent)); },
                                  [](const ui::OneOf<ui::Image, ui::Label, ui::Gauge> auto& other) -> Node {
                                      throw std::logic_error("Only windowed controls have widgets: " + other.Name);
                                  },
                              });
}

void WidgetTree::buildShownEdits()
{
    // buildIfShown makes the swap as it answers, so a box leaves the list in the same step and is
    // built only once.
    std::erase_if(standIns_, [this](std::size_t index) { return buildIfShown(nodes_[index]); });
}

bool WidgetTree::buildIfShown(Node& node)
{
    if (!node.control->showing())
        return false;
    auto* standIn = static_cast<EditStandIn*>(node.widget);
    ui::visit(*node.control,
              ui::Overloaded{
                  [&](ui::Edit& edit) {
                      QWidget* widget = makeEdit(form_, edit, *standIn->parentWidget());
                      widget->setFont(qtFont(edit.Font, scale_));
                      widget->stackUnder(standIn); // in its place among its siblings
                      byWidget_.erase(standIn);
                      byWidget_.emplace(widget, &edit);
                      node.widget = widget;
                      delete standIn;
                      // The new widget has neither place nor text yet, and sync passes over this
                      // node if its control is not among the changed ones. It comes before the
                      // event, so a screen reader told of the box finds it filled in.
                      syncNode(node);
                      QAccessibleEvent created(widget, QAccessible::ObjectCreated);
                      QAccessible::updateAccessibility(&created);
                  },
                  [](const ui::OneOf<ui::Panel, ui::Image, ui::Label, ui::Gauge, ui::Button, ui::ListBox> auto&) {},
              });
    return true;
}

const WidgetTree::Node* WidgetTree::nodeOf(const ui::Control& control) const
{
    const auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : &nodes_[it->second];
}

// Knows only each node's own widget: the client area inside a bordered panel gives null.
ui::Control* WidgetTree::controlOf(const QObject* widget) const
{
    const auto it = byWidget_.find(widget);
    return it == byWidget_.end() ? nullptr : it->second;
}

QWidget* WidgetTree::widgetOf(const ui::Control& control) const
{
    const Node* node = nodeOf(control);
    return node ? node->widget : nullptr;
}

ClientWidget* WidgetTree::clientOf(const ui::Control* container) const
{
    if (!container)
        return &root_;
    const Node* node = nodeOf(*container);
    if (!node || !node->client)
        throw std::logic_error("Only panels hold controls: " + container->Name);
    return node->client;
}

} // namespace ui::qt
