#pragma once

#include <QWidget>

#include <string>

// The window's modal boxes. Both carry the application title as caption and an OK button; the
// error box also the stop icon. They show their UTF-8 text as plain text, never as markup, with
// every character up to a length a box can hold, and return once the user has closed them.
namespace ui::qt {

void showErrorBox(QWidget* parent, const std::string& text);
void showMessageBox(QWidget* parent, const std::string& text);

} // namespace ui::qt
