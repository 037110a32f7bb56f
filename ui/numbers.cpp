#include "ui/numbers.h"

#include "ui/failure.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ui {

int rounded(double value)
{
    // nearbyint rounds in the current mode, which is to nearest with halves to even; std::round
    // would take halves away from zero.
    const double whole = std::nearbyint(value);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw ui::Failure("Invalid floating point operation");
    return static_cast<int>(whole);
}

double numberFromText(std::string_view text)
{
    double value = 0.0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        throw ui::Failure("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

std::string textFromNumber(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

} // namespace ui
