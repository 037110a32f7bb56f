#pragma once

#include <QLabel>
#include <QRect>
#include <QShowEvent>
#include <QWidget>

namespace ui::qt {

// The note over the views while the game is paused. The window draws it on its own: it is none
// of the form's controls, so neither the handlers nor a trace see it.
class PauseNote final : public QLabel {
public:
    explicit PauseNote(QWidget* window);

    // Sized for a window of `area`, in its middle; a hidden note is sized as it is shown, since
    // sizing it measures its text in a face nothing else on the screen needs.
    void centreIn(const QRect& area);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void place();

    QRect area_;
};

} // namespace ui::qt
