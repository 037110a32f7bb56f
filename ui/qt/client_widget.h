#pragma once

#include "ui/control.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/qt/caption_image.h"
#include "ui/qt/layout_scale.h"

#include <QPainter>
#include <QWidget>

#include <optional>
#include <span>
#include <vector>

namespace ui::qt {

// The client area of the window or of one panel: the face and, on it, the images, labels and
// gauges that the panel holds, in creation order. Buttons, boxes and panels inside it are
// widgets of their own, so they lie above all of that, as the layout wants.
class ClientWidget final : public QWidget {
public:
    // `panel` null: the window's own client area.
    ClientWidget(const ui::Form& form, const ui::Panel* panel, const LayoutScale& scale, QWidget* parent);

    // What it shows, for the screen reader's view of it.
    const ui::Panel* panel() const { return panel_; }
    const std::vector<ui::DeepConst<ui::Control*>>& held() const;
    const LayoutScale& scale() const { return scale_; }
    // The captions its next full repaint draws: the panel's and its shown labels'.
    void addCaptionsTo(std::vector<CaptionPlace>& captions) const;
    // Asks for a repaint of `areas`, the parts of it that changed.
    void repaintParts(std::span<const QRect> areas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFace(QPainter& painter, const QRect& area) const;
    // The panel's caption, drawn over its face.
    std::optional<CaptionPicture> faceCaption() const;
    void paintChild(QPainter& painter, const ui::Control& child) const;
    QRect reachOf(const ui::Control& child, const QRect& box) const;

    // What a repaint draws over the face: the controls it meets, and where each may draw.
    struct Shown {
        const ui::Control* control;
        QRect reach;
    };

    const ui::Form& form_;
    const ui::Panel* panel_;
    const LayoutScale& scale_;
    std::vector<QRect> asked_; // the parts asked for since the last repaint
    // Kept between repaints for their memory:
    std::vector<Shown> shown_;
    std::vector<QRect> areas_;
};

// The captions a full repaint of `window` draws: those of every client area shown in it.
std::vector<CaptionPlace> captionsShownIn(const QWidget& window);

} // namespace ui::qt
