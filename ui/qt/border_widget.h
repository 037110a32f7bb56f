#pragma once

#include <QWidget>

namespace ui::qt {

// The one-pixel frame of a panel with a single border. The border is outside the panel's client
// area, which lies inside it as a widget of its own, so the panel's children are placed and
// clipped inside the frame.
class BorderWidget final : public QWidget {
public:
    explicit BorderWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui::qt
