#include "ui/qt/border_widget.h"

#include <QPainter>

namespace ui::qt {

BorderWidget::BorderWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // frame and client area cover every pixel
}

void BorderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui::qt
