/*
 * Keeps the last area given and derives the label's font, margin and centred place from it, at
 * once when shown, otherwise on the next show.
 */
#include "ui/qt/pause_note.h"

#include <QFont>

#include <algorithm>

namespace ui::qt {

namespace {

constexpr int LinesPerWindow = 24; // the note's text is a 24th of the window's height
constexpr int SmallestText = 12;

} // namespace

PauseNote::PauseNote(QWidget* window) : QLabel(QStringLiteral("Paused \u2013 press P to go on"), window)
{
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A child not hidden explicitly would be shown along with its window.
    hide();
}

void PauseNote::centreIn(const QRect& area)
{
    area_ = area;
    if (!isHidden())
        place();
}

void PauseNote::showEvent(QShowEvent* event)
{
    place();
    QLabel::showEvent(event);
}

void PauseNote::place()
{
    QFont font = this->font();
    // An area 600 pixels high gives 25 pixel text and a margin of 12.
    font.setPixelSize(std::max(SmallestText, area_.height() / LinesPerWindow));
    font.setBold(true);
    setFont(font);
    setMargin(font.pixelSize() / 2);
    // Measured after font and margin are set, as the hint counts both.
    const QSize size = sizeHint();
    setGeometry(QRect(area_.center() - QPoint(size.width() / 2, size.height() / 2), size));
    raise();
}

} // namespace ui::qt
