#include "ui/qt/message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace ui::qt {

namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void showErrorBox(QWidget* parent, const QString& text)
{
    showBox(parent, QMessageBox::Critical, text);
}

void showMessageBox(QWidget* parent, const QString& text)
{
    showBox(parent, QMessageBox::NoIcon, text);
}

} // namespace ui::qt
