#pragma once

#include "ui/failure.h"

namespace ui {

// The error box's text for a failed file operation, from its errno.
Failure ioFailure(int errorNumber);

} // namespace ui
