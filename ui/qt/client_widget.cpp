#include "ui/qt/client_widget.h"

#include "ui/control_visit.h"
#include "ui/qt/painting.h"
#include "ui/qt/qt_color.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui::qt {

ClientWidget::ClientWidget(const ui::Form& form, const ui::Panel* panel, const LayoutScale& scale, QWidget* parent)
    : QWidget(parent),
      form_(form),
      panel_(panel),
      scale_(scale)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers every pixel
}

const std::vector<ui::Control*>& ClientWidget::held() const { return panel_ ? panel_->children() : form_.topLevel(); }

void ClientWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (panel_)
        paintPanel(painter, *panel_, rect(), scale_);
    else
        painter.fillRect(rect(), qtColor(form_.Color));
    // During a race only the places that moved are repainted; the rest would be clipped away.
    const QRegion& repainted = event->region();
    for (const ui::Control* child : held())
        if (child->Visible && !child->windowed() && repainted.intersects(pixelBoxOf(*child, scale_)))
            ui::visit(*child, [&](const auto& graphic) { paint(painter, graphic, scale_); });
}

} // namespace ui::qt
