#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>

namespace ui::qt {

// The note over the views while the game is paused. The window draws it on its own: it is none
// of the form's controls, so neither the handlers nor a trace see it.
class PauseNote final : public QLabel {
public:
    explicit PauseNote(QWidget* window);

    // Sized for a window of `area`, in its middle.
    void centreIn(const QRect& area);
};

} // namespace ui::qt
