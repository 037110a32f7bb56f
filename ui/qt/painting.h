#pragma once

#include "ui/gauge.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/qt/caption_image.h"
#include "ui/qt/control_box.h"
#include "ui/qt/layout_scale.h"

#include <QPainter>

#include <optional>

// How each kind of control looks. Images, labels and gauges are drawn by the panel that holds
// them, at their own place in its client area; a panel draws its face into its client area.
// Places are the layout's; `scale` maps them to the window's pixels, each pixel of the pixel art
// a solid block (at a scale that is not whole, with at most one blended pixel at its edges) and
// text in fonts of the scaled size.
namespace ui::qt {

// Face colour, then outer and inner bevel, where `area` meets `client`, the panel's client area in
// window pixels. Over it comes the caption (captionOf), centred inside the bevels.
void paintPanelFace(QPainter& painter, const ui::Panel& panel, const QRect& client, const QRect& area,
                    const LayoutScale& scale);
void paint(QPainter& painter, const ui::Image& image, const LayoutScale& scale);
void paint(QPainter& painter, const ui::Label& label, const LayoutScale& scale);
void paint(QPainter& painter, const ui::Gauge& gauge, const LayoutScale& scale);

// The caption a panel or a label draws, if it has one: where, aligned how, in which text and font.
std::optional<CaptionPlace> captionOf(const ui::Panel& panel, const QRect& client, const LayoutScale& scale);
std::optional<CaptionPlace> captionOf(const ui::Label& label, const LayoutScale& scale);

} // namespace ui::qt
