#pragma once

#include "ui/color.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

// A 16-colour picture. Pictures never change once made, so controls share them: taking a copy
// of a holder's picture is a pointer copy.
class Bitmap {
public:
    Bitmap(int width, int height, std::vector<Color> pixels);

    // Builds a picture from rows of text, one character a pixel, looked up in `legend`
    // ("K" -> black, ...). Every row must have the same length and every character a colour.
    struct Ink {
        char symbol;
        Color color;
    };
    static Bitmap fromArt(std::span<const std::string_view> rows, std::span<const Ink> legend);

    int width() const { return width_; }
    int height() const { return height_; }
    Color pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    // A transparent image leaves out this colour: the colour of the bottom-left pixel.
    Color background() const { return pixel(0, height_ - 1); }

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

using Picture = std::shared_ptr<const Bitmap>;

} // namespace ui
