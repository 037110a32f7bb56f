#include "ui/qt/font_loading.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui::qt {

// Any question about the faces has Qt fill its list first.
FaceListLoading::FaceListLoading() : loading_([] { QFontDatabase::families(); }) {}

FaceListLoading::~FaceListLoading() { loading_.join(); }

} // namespace ui::qt
