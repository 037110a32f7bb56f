#pragma once

#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/qt/control_box.h"

#include <QPainter>

// How each kind of control looks. Images, labels and gauges are drawn by the panel that holds
// them, at their own place in its client area; a panel draws its face into its client area.
namespace ui::qt {

// Face colour, outer then inner bevel, and the caption centred inside the bevels.
void paintPanel(QPainter& painter, const ui::Panel& panel, const QRect& client);
void paintImage(QPainter& painter, const ui::Image& image);
void paintLabel(QPainter& painter, const ui::Label& label);
void paintGauge(QPainter& painter, const ui::Gauge& gauge);

} // namespace ui::qt
