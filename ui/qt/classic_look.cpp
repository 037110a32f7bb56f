#include "ui/qt/classic_look.h"

#include "ui/qt/qt_color.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ui::qt {

namespace {

QPalette classicPalette(QPalette palette)
{
    const QColor face = qtColor(ui::Color::ButtonFace);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Light, qtColor(ui::Color::White));
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Mid, qtColor(ui::Color::Gray));
    palette.setColor(QPalette::Dark, qtColor(ui::Color::Gray));
    palette.setColor(QPalette::Shadow, qtColor(ui::Color::Black));
    return palette;
}

} // namespace

void useClassicLook()
{
    // Qt builds this style in, so it is there on every installation.
    if (QStyle* classic = QStyleFactory::create("Windows"))
        QApplication::setStyle(classic);
    QApplication::setPalette(classicPalette(QApplication::style()->standardPalette()));
}

} // namespace ui::qt
