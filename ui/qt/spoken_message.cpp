/*
 * Makes a label that Qt's accessibility layer reports as a notification. The constructor installs
 * a factory that pairs each SpokenMessage with an accessible whose name is the label's current
 * text, and say hides and shows the label for every new text.
 */
#include "ui/qt/spoken_message.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui::qt {

namespace {

class SpokenMessageAccessible final : public QAccessibleWidget {
public:
    explicit SpokenMessageAccessible(SpokenMessage& message) : QAccessibleWidget(&message, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const QLabel*>(widget())->text() : QString();
    }
};

QAccessibleInterface* spokenMessageAccessibleFor(const QString&, QObject* object)
{
    auto* message = dynamic_cast<SpokenMessage*>(object);
    return message ? new SpokenMessageAccessible(*message) : nullptr;
}

} // namespace

SpokenMessage::SpokenMessage(QWidget* parent) : QLabel(parent)
{
    // Once in Qt's list, however many messages are made.
    QAccessible::removeFactory(spokenMessageAccessibleFor);
    QAccessible::installFactory(spokenMessageAccessibleFor);
    setWordWrap(true);
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void SpokenMessage::say(const QString& text)
{
    // Hidden first, since setVisible(true) on a label already showing does nothing and would send
    // no show event.
    hide();
    setText(text);
    setVisible(!text.isEmpty());
}

} // namespace ui::qt
