/*
 * Builds pictures whose pixel count must fit their size. fromArt translates text row by row from
 * the top and ends in the constructor, so its check covers both ways in. Bad input throws
 * std::invalid_argument before a picture exists.
 */
#include "ui/bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

Bitmap::Bitmap(int width, int height, std::vector<Color> pixels)
    : width_(width),
      height_(height),
      pixels_(std::move(pixels))
{
    // Reads pixels_ because the parameter has already been moved from.
    if (width <= 0 || height <= 0 || pixels_.size() != static_cast<std::size_t>(width * height))
        throw std::invalid_argument("Bitmap: pixel count does not match its size");
}

Bitmap Bitmap::fromArt(std::span<const std::string_view> rows, std::span<const Ink> legend)
{
    if (rows.empty())
        throw std::invalid_argument("Bitmap art has no rows");
    const auto width = rows.front().size();
    std::vector<Color> pixels;
    pixels.reserve(width * rows.size());
    for (const auto row : rows) {
        if (row.size() != width)
            throw std::invalid_argument("Bitmap art rows differ in length: " + std::string(row));
        for (const char symbol : row) {
            // The first match wins if the legend lists a symbol twice.
            const auto ink = std::ranges::find(legend, symbol, &Ink::symbol);
            if (ink == legend.end())
                throw std::invalid_argument(std::string("Bitmap art uses an unknown colour: ") + symbol);
            pixels.push_back(ink->color);
        }
    }
    // Rows of no characters pass the loop and are turned down here, as a width of 0.
    return Bitmap(static_cast<int>(width), static_cast<int>(rows.size()), std::move(pixels));
}

} // namespace ui
