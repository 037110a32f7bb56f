/*
 * Turns a caught exception into the sentence the error box shows.
 */
#include "ui/failure.h"

namespace ui {

std::string withFullStop(std::string_view text)
{
    std::string shown(text);
    // Compared unsigned, so a last byte above 127 also gains the stop; '!' (33) does not.
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.')
        shown += '.';
    return shown;
}

std::string errorText(const std::exception& failure)
{
    const auto* own = dynamic_cast<const Failure*>(&failure);
    return withFullStop(own ? std::string_view(own->text()) : std::string_view(failure.what()));
}

} // namespace ui
