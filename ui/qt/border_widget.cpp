#include "ui/qt/border_widget.h"

#include <QPainter>

namespace ui::qt {

BorderWidget::BorderWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // frame and client area cover every pixel
}

void BorderWidget::paintEvent(QPaintEvent*)
{
    // The client area covers all but the frame, at any scale.
    QPainter(this).fillRect(rect(), Qt::black);
}

} // namespace ui::qt
