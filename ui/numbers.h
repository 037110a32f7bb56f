#pragma once

#include <string>
#include <string_view>

namespace ui {

// Pixel counts and gauge values come from doubles rounded to the nearest integer, halves to even.
int rounded(double value);

// The clock captions hold numbers as text: read as a double, written back as the shortest
// decimal text that reads back to the same value ("000" + 1 gives "1").
double numberFromText(std::string_view text);
std::string textFromNumber(double value);

} // namespace ui
