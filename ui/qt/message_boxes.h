#pragma once

#include <QString>
#include <QWidget>

// The window's modal boxes. Both carry the application title as caption and an OK button; the
// error box also the stop icon. They return once the user has closed them.
namespace ui::qt {

void showErrorBox(QWidget* parent, const QString& text);
void showMessageBox(QWidget* parent, const QString& text);

} // namespace ui::qt
