#include "ui/fitting_scale.h"

#include <algorithm>
#include <cmath>

namespace ui {

int fittingScale(Size screen, Size layout)
{
    if (layout.isEmpty())
        return 1;
    return std::max(1, std::min(screen.width / layout.width, screen.height / layout.height));
}

int windowScale(int devicePixels, double devicePixelRatio)
{
    const double perWindowPixel = std::max(1.0, devicePixelRatio);
    return std::max(1, static_cast<int>(std::floor(devicePixels / perWindowPixel)));
}

int windowScaleOn(Size screenDevicePixels, double devicePixelRatio, Size layout, std::optional<int> forced)
{
    return windowScale(forced.value_or(fittingScale(screenDevicePixels, layout)), devicePixelRatio);
}

} // namespace ui
