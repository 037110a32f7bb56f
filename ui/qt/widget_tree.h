#pragma once

#include "ui/control.h"
#include "ui/form.h"
#include "ui/qt/client_widget.h"
#include "ui/qt/layout_scale.h"

#include <QWidget>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace ui::qt {

// One widget for each windowed control of a form (panels, buttons, the edit box, the list box),
// each inside its parent's client area and stacked in creation order, so a later one lies above
// an earlier one. The edit box's widget is made the first time the box shows; till then a stand-in
// holds its place. The form stays the truth: `sync` copies its state into the widgets, and what
// a user does to a widget goes back to the form as one of its input events.
class WidgetTree {
public:
    // Builds the widgets inside `root`, the window's own client area, placed and sized at `scale`.
    WidgetTree(ui::Form& form, ClientWidget& root, const LayoutScale& scale);
    WidgetTree(const WidgetTree&) = delete;
    WidgetTree& operator=(const WidgetTree&) = delete;

    // Geometry, visibility, enabled state, captions, texts and list lines of the controls in
    // `changed` and of those inside them, then the keyboard focus; `window` takes the focus when
    // no control holds it.
    void sync(QWidget& window, std::span<const ui::Control* const> changed);
    // Fonts, places and sizes for a new scale.
    void rescale(QWidget& window);

    // The control that `widget` shows, or null.
    ui::Control* controlOf(const QObject* widget) const;
    // The widget that shows a windowed control.
    QWidget* widgetOf(const ui::Control& control) const;
    // Where the children of `container` lie; null: the window's client area.
    ClientWidget* clientOf(const ui::Control* container) const;

private:
    struct Node {
        ui::Control* control;
        QWidget* widget; // placed and shown like the control
        // A panel's client area, which holds its children: the widget itself unless the panel has
        // a border. Null for the other controls.
        ClientWidget* client;
        // The revision of a list box's lines last copied to its widget; 0: none yet.
        std::uint64_t linesCopied = 0;
    };

    void build(ui::Control& control);
    Node makeNode(ui::Control& control, QWidget& parent);
    // The edit boxes' own widgets, made in their stand-ins' places the first time they show.
    void buildShownEdits();
    bool buildIfShown(Node& node);
    void syncAll(QWidget& window);
    void syncNode(Node& node);
    void syncFocus(QWidget& window);
    const Node* nodeOf(const ui::Control& control) const;

    ui::Form& form_;
    ClientWidget& root_;
    const LayoutScale& scale_;
    std::vector<Node> nodes_;
    std::vector<std::size_t> standIns_; // the nodes whose edit box has not shown yet
    std::vector<bool> changed_;         // by creation order, kept between syncs for its memory
    std::unordered_map<const ui::Control*, std::size_t> byControl_;
    std::unordered_map<const QObject*, ui::Control*> byWidget_;
};

} // namespace ui::qt
