/*
 * Lets a screen reader find a hidden widget as an editable text, through a factory that the
 * constructor registers with Qt.
 */
#include "ui/qt/edit_stand_in.h"

#include <QAccessibleWidget>

namespace ui::qt {

namespace {

class StandInAccessible final : public QAccessibleWidget {
public:
    explicit StandInAccessible(EditStandIn& standIn) : QAccessibleWidget(&standIn, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const EditStandIn&>(*widget()).name() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* standInAccessibleFor(const QString&, QObject* object)
{
    auto* standIn = dynamic_cast<EditStandIn*>(object);
    // Null sends Qt on to its other factories.
    return standIn ? new StandInAccessible(*standIn) : nullptr;
}

} // namespace

EditStandIn::EditStandIn(const QString& name, QWidget* parent) : QWidget(parent), name_(name)
{
    // Once in Qt's list, before anything asks for this one's.
    QAccessible::removeFactory(standInAccessibleFor);
    QAccessible::installFactory(standInAccessibleFor);
    setFocusPolicy(Qt::StrongFocus); // as the box's
    // Hidden explicitly, it stays so when its parent is shown.
    hide();
}

} // namespace ui::qt
