/*
 * Presents a client area to a screen reader as one list of children: first the controls it paints,
 * then its child widgets. The constructor registers an interface for each painted control that is
 * read aloud and keeps its id and position; the child lookups work from those, so the two
 * containers must stay in step. Widget children come from QAccessibleWidget, their indexes shifted
 * by the number of painted ones. Qt reaches all this through a factory that must be installed
 * first.
 */
#include "ui/qt/client_accessible.h"

#include "ui/control_visit.h"
#include "ui/panel.h"
#include "ui/qt/accessible_texts.h"
#include "ui/qt/painted_accessible.h"

#include <algorithm>

namespace ui::qt {

namespace {

bool holdsButtons(const ui::Panel& panel)
{
    const auto isButton = [](const ui::Control* child) {
        return ui::visit(
            *child, ui::Overloaded{
                        [](const ui::Button&) { return true; },
                        [](const ui::OneOf<ui::Panel, ui::Image, ui::Label, ui::Gauge, ui::Edit, ui::ListBox> auto&) {
                            return false;
                        },
                    });
    };
    return std::ranges::any_of(panel.children(), isButton);
}

// A panel of buttons, the menu, is a group whose buttons a screen reader lists; the views and the
// boxes are panes; the window's client area is the client.
QAccessible::Role roleOf(const ClientWidget& client)
{
    if (!client.panel())
        return QAccessible::Client;
    return holdsButtons(*client.panel()) ? QAccessible::Grouping : QAccessible::Pane;
}

} // namespace

// The role and the painted children are settled here once; controls added to the panel later do
// not join the list.
ClientAccessible::ClientAccessible(ClientWidget& client) : QAccessibleWidget(&client, roleOf(client))
{
    for (const ui::Control* control : client.held()) {
        // A windowed control has a widget of its own, which QAccessibleWidget already lists, so
        // taking it here would list it twice.
        if (control->windowed() || !readAloud(*control))
            continue;
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(new PaintedAccessible(*control, client));
        // The size before the push is the index the id is about to get: 0 for the first.
        byControl_.emplace(control, painted_.size());
        painted_.push_back(id);
    }
}

ClientAccessible::~ClientAccessible()
{
    // The cache holds these interfaces until told otherwise, so they must go with their parent.
    for (const QAccessible::Id id : painted_)
        QAccessible::deleteAccessibleInterface(id);
}

QString ClientAccessible::text(QAccessible::Text t) const
{
    const ui::Panel* panel = client().panel();
    // A group without a caption, the menu, goes by its description.
    const bool namedByDescription = panel && panel->Caption->empty() && role() == QAccessible::Grouping;
    if (panel && t == QAccessible::Name)
        return QString::fromStdString(namedByDescription ? panel->Description : panel->Caption);
    // A description already used as the name is left empty here, so it is not heard twice.
    if (panel && t == QAccessible::Description)
        return namedByDescription ? QString() : QString::fromStdString(panel->Description);
    return QAccessibleWidget::text(t);
}

int ClientAccessible::childCount() const { return static_cast<int>(painted_.size()) + QAccessibleWidget::childCount(); }

QAccessibleInterface* ClientAccessible::child(int index) const
{
    const int painted = static_cast<int>(painted_.size());
    if (index < 0)
        return nullptr;
    if (index < painted)
        return QAccessible::accessibleInterface(painted_[static_cast<std::size_t>(index)]);
    // With 3 painted children, index 4 is widget child 1.
    return QAccessibleWidget::child(index - painted);
}

int ClientAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* painted = dynamic_cast<const PaintedAccessible*>(child)) {
        const auto found = byControl_.find(&painted->control());
        return found == byControl_.end() ? -1 : static_cast<int>(found->second);
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    // -1 must pass unshifted: with 3 painted children it would become 2, a painted child's index.
    return index < 0 ? -1 : index + static_cast<int>(painted_.size());
}

QAccessibleInterface* ClientAccessible::childAt(int x, int y) const
{
    // Widgets lie above what the client area paints, and a later control above an earlier one.
    for (int index = childCount() - 1; index >= 0; --index) {
        QAccessibleInterface* candidate = child(index);
        // Hidden children are passed over so that they do not mask what lies beneath them.
        if (candidate && !candidate->state().invisible && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* ClientAccessible::paintedChild(const ui::Control& control) const
{
    const auto found = byControl_.find(&control);
    return found == byControl_.end() ? nullptr : QAccessible::accessibleInterface(painted_[found->second]);
}

namespace {

QAccessibleInterface* clientAccessibleFor(const QString&, QObject* object)
{
    auto* client = dynamic_cast<ClientWidget*>(object);
    // Null lets Qt try its other factories for objects that are not client areas.
    return client ? new ClientAccessible(*client) : nullptr;
}

} // namespace

void installClientAccessibility()
{
    // Once in Qt's list, however many windows are made.
    QAccessible::removeFactory(clientAccessibleFor);
    QAccessible::installFactory(clientAccessibleFor);
}

} // namespace ui::qt
