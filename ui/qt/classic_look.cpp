#include "ui/qt/classic_look.h"

#include "ui/qt/qt_color.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <array>

namespace ui::qt {

namespace {

QPalette classicPalette(QPalette palette)
{
    const QColor face = qtColor(ui::Color::ButtonFace);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Light, qtColor(ui::Color::White));
    // Midlight equals the face, so the inner top-left ring of a raised button blends into it and
    // only the white outer ring shows on that side.
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Mid, qtColor(ui::Color::Gray));
    palette.setColor(QPalette::Dark, qtColor(ui::Color::Gray));
    palette.setColor(QPalette::Shadow, qtColor(ui::Color::Black));
    return palette;
}

int layoutScaleOf(const QWidget* widget)
{
    // A missing widget and an unset property both give 0, which counts as unscaled like any value
    // below 2.
    const int scale = widget ? widget->window()->property(LayoutScaleProperty).toInt() : 0;
    return scale > 1 ? scale : 1;
}

// One ring of a bevel, `thickness` pixels wide.
void paintRing(QPainter& painter, const QRect& box, int thickness, const QBrush& topLeft, const QBrush& bottomRight)
{
    painter.fillRect(box.left(), box.top(), box.width() - thickness, thickness, topLeft);
    painter.fillRect(box.left(), box.top(), thickness, box.height() - thickness, topLeft);
    painter.fillRect(box.left(), box.bottom() - thickness + 1, box.width(), thickness, bottomRight);
    painter.fillRect(box.right() - thickness + 1, box.top(), thickness, box.height(), bottomRight);
}

// Every other dot of a grid of `dot`-pixel squares in `color`: the platform's one-pixel focus
// pattern, blown up.
QBrush dotPattern(const QColor& color, int dot)
{
    QImage dots(2 * dot, 2 * dot, QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    QPainter painter(&dots);
    painter.fillRect(0, 0, dot, dot, color);
    painter.fillRect(dot, dot, dot, dot, color);
    return QBrush(dots);
}

// The focus mark: a dotted ring in the inverse of the face it lies on, as the platform draws it,
// so it shows on every face and under every caption colour.
void paintFocusMark(QPainter& painter, const QRect& box, int scale, const QColor& face)
{
    const QColor inverse(face.red() ^ 0xFF, face.green() ^ 0xFF, face.blue() ^ 0xFF);
    painter.save();
    painter.setBrushOrigin(box.topLeft());
    const QBrush dots = dotPattern(inverse, scale);
    paintRing(painter, box, scale, dots, dots);
    painter.restore();
}

// The Windows style with the bevels of a scaled window's buttons and boxes as thick as its
// layout pixels, like the panels beside them; unscaled, the Windows style as it is.
class ClassicStyle final : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const int scale = layoutScaleOf(widget);
        if (scale == 1 || !paintsBevel(element))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QPalette& palette = option->palette;
        // Boxes and frames are sunken in every state, a button only while it is pressed or
        // checked.
        const bool sunken = element != PE_PanelButtonCommand || (option->state & (State_Sunken | State_On));
        if (element == PE_PanelButtonCommand)
            painter->fillRect(option->rect, palette.button());
        // Outer ring, then inner ring, as the Windows style draws its one-pixel bevels.
        const std::array<QColor, 4> rings = sunken ? std::array{palette.dark().color(), palette.light().color(),
                                                                palette.shadow().color(), palette.midlight().color()}
                                                   : std::array{palette.light().color(), palette.shadow().color(),
                                                                palette.midlight().color(), palette.dark().color()};
        // The colours are in the order outer top-left, outer bottom-right, inner top-left, inner
        // bottom-right. At scale 3 the inner ring starts 3 pixels in, and the whole bevel takes 6
        // pixels on each side.
        paintRing(*painter, option->rect, scale, rings[0], rings[1]);
        paintRing(*painter, option->rect.adjusted(scale, scale, -scale, -scale), scale, rings[2], rings[3]);
    }

    // A focused button's focus mark lies as far inside it as in an unscaled one, in its pixels,
    // and shows whichever way the focus came.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button || !(button->state & State_HasFocus))
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionButton unmarked = *button;
        unmarked.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        const int inset = FocusMarkInset * layoutScaleOf(widget);
        paintFocusMark(*painter, button->rect.adjusted(inset, inset, -inset, -inset), layoutScaleOf(widget),
                       button->palette.button().color());
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        // Must agree with the two rings above: a base width of 2 becomes 6 at scale 3.
        return metric == PM_DefaultFrameWidth ? value * layoutScaleOf(widget) : value;
    }

private:
    static constexpr int FocusMarkInset = 3; // the Windows style's, unscaled

    static bool paintsBevel(PrimitiveElement element)
    {
        return element == PE_PanelButtonCommand || element == PE_FrameLineEdit || element == PE_Frame;
    }
};

} // namespace

void useClassicLook()
{
    // The application takes ownership of the style. It is set first because the palette starts
    // from the new style's standard palette.
    QApplication::setStyle(new ClassicStyle);
    QApplication::setPalette(classicPalette(QApplication::style()->standardPalette()));
}

} // namespace ui::qt
