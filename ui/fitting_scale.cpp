/*
 * Turns screen, window and layout sizes into scales; wholeWindowScale picks device pixels by rule,
 * then windowScale converts them to window pixels.
 */
#include "ui/fitting_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

int fittingScale(Size screen, Size layout)
{
    if (layout.isEmpty())
        return 1;
    // An 800x600 screen and a 300x200 layout give min(2, 3) = 2.
    return std::max(1, std::min(screen.width / layout.width, screen.height / layout.height));
}

// The ratios are compared as 64-bit products, which int sizes cannot overflow.
Scale fittingRatio(Size window, Size layout)
{
    if (layout.isEmpty() || window.isEmpty())
        return {};
    // The narrower of the two ratios, compared without rounding.
    const bool widthLimits = std::int64_t{window.width} * layout.height <= std::int64_t{window.height} * layout.width;
    return widthLimits ? Scale::of(window.width, layout.width) : Scale::of(window.height, layout.height);
}

int windowScale(int devicePixels, double devicePixelRatio)
{
    const double perWindowPixel = std::max(1.0, devicePixelRatio);
    // 5 device pixels at ratio 2 give floor(2.5) = 2 window pixels, so 4 on screen.
    return std::max(1, static_cast<int>(std::floor(devicePixels / perWindowPixel)));
}

int wholeWindowScale(Size screenDevicePixels, double devicePixelRatio, Size layout, ScaleRule rule)
{
    // Fit, like Whole, takes the whole fitting scale here.
    const int devicePixels =
        rule.kind == ScaleRule::Kind::Fixed ? rule.factor : fittingScale(screenDevicePixels, layout);
    return windowScale(devicePixels, devicePixelRatio);
}

} // namespace ui
