#include "ui/qt/font_loading.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace ui::qt {

namespace {

// The tokens Qt's X11 and Wayland plugins take out of the environment as they start.
bool qtEditsTheEnvironment()
{
    return std::getenv("DESKTOP_STARTUP_ID") != nullptr || std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

} // namespace

FontConfigLoading::FontConfigLoading()
{
    if (!qtEditsTheEnvironment())
        loading_ = std::thread([] { FcInit(); });
}

FontConfigLoading::~FontConfigLoading()
{
    if (loading_.joinable())
        loading_.join();
}

// Any question about the faces has Qt fill its list first; Qt's font database is thread-safe.
FaceListLoading::FaceListLoading() : loading_([] { QFontDatabase::families(); }) {}

FaceListLoading::~FaceListLoading() { loading_.join(); }

} // namespace ui::qt
