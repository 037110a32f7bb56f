/*
 * Computes whole-number scales by rounding down, with 1 as the floor even where the layout is
 * larger than the screen.
 */
#include "ui/qt/fitting_scale.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {

int fittingScale(const QSize& screen, const QSize& layout)
{
    if (layout.isEmpty())
        return 1;
    // The tighter direction decides: 3840 x 2160 over 640 x 480 gives min(6, 4) = 4.
    return std::max(1, std::min(screen.width() / layout.width(), screen.height() / layout.height()));
}

int windowScale(int devicePixels, double devicePixelRatio)
{
    const double perWindowPixel = std::max(1.0, devicePixelRatio);
    // 3 device pixels at ratio 2 give floor(1.5) = 1.
    return std::max(1, static_cast<int>(std::floor(devicePixels / perWindowPixel)));
}

int windowScaleOn(const QSize& screenDevicePixels, double devicePixelRatio, const QSize& layout,
                  std::optional<int> forced)
{
    return windowScale(forced.value_or(fittingScale(screenDevicePixels, layout)), devicePixelRatio);
}

} // namespace ui::qt
