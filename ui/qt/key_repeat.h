#pragma once

#include "ui/pad_keys.h"

namespace ui::qt {

// How the desktop repeats a held key: the X server's delay and interval where there is one, else
// Qt's repeat rate after a common delay.
ui::KeyRepeat keyboardRepeat();

} // namespace ui::qt
