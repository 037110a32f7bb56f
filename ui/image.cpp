/*
 * Swaps the picture an image control shows.
 */
#include "ui/image.h"

namespace ui {

void Image::SetPicture(ui::Picture picture)
{
    picture_ = std::move(picture);
    lookChanged();
    // An empty picture leaves the size as it was.
    if (AutoSize && picture_) {
        Width = picture_->width();
        Height = picture_->height();
    }
}

} // namespace ui
