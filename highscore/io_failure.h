#pragma once

#include "ui/failure.h"

namespace highscore {

// The error box's text for a failed system call on the high-score files, from its errno.
ui::Failure ioFailure(int errorNumber);

} // namespace highscore
