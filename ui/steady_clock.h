#pragma once

#include "ui/clock.h"

#include <chrono>

namespace ui {

// Real time for the window's timers: milliseconds since the clock was made, on a clock that
// never jumps when the system time is set.
class SteadyClock final : public ui::Clock {
public:
    std::int64_t now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace ui
