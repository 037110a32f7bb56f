/*
 * Edits this process's environment, which Qt reads when the application object is constructed.
 */
#include "ui/qt/device_pixels.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui::qt {

void countInDevicePixels()
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArray("0"));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

} // namespace ui::qt
