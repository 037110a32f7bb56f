#include "ui/qt/client_widget.h"

#include "ui/qt/painting.h"
#include "ui/qt/qt_color.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui::qt {

namespace {

void paintGraphic(QPainter& painter, const ui::Control& control)
{
    switch (control.kind()) {
    case ui::ControlKind::Image:
        paintImage(painter, static_cast<const ui::Image&>(control));
        break;
    case ui::ControlKind::Label:
        paintLabel(painter, static_cast<const ui::Label&>(control));
        break;
    case ui::ControlKind::Gauge:
        paintGauge(painter, static_cast<const ui::Gauge&>(control));
        break;
    default:
        break; // windowed controls draw themselves
    }
}

} // namespace

ClientWidget::ClientWidget(const ui::Form& form, const ui::Panel* panel, QWidget* parent)
    : QWidget(parent), form_(form), panel_(panel)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers every pixel
}

const std::vector<ui::Control*>& ClientWidget::held() const
{
    return panel_ ? panel_->children() : form_.topLevel();
}

void ClientWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (panel_)
        paintPanel(painter, *panel_, rect());
    else
        painter.fillRect(rect(), qtColor(form_.Color));
    // During a race only the places that moved are repainted; the rest would be clipped away.
    const QRegion& repainted = event->region();
    for (const ui::Control* child : held())
        if (child->Visible && !child->windowed() && repainted.intersects(boxOf(*child)))
            paintGraphic(painter, *child);
}

} // namespace ui::qt
