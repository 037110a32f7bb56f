#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace ui::qt {

// A line of text that a screen reader speaks by itself when it shows, as a notification: the
// reason a key was refused, beside the key's button that keeps the focus. Empty, it is hidden,
// and it keeps its room in the layout.
class SpokenMessage final : public QLabel {
public:
    explicit SpokenMessage(QWidget* parent);

    // Shown anew for every message, the same one twice included, so that each is spoken.
    void say(const QString& text);
};

} // namespace ui::qt
