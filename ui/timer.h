#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class Scheduler;

// A periodic event. Enabling an enabled timer changes nothing; disabling it and enabling it again
// restarts its period from that moment.
class Timer {
public:
    Timer(std::string name, int interval, Scheduler& scheduler);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string Name;
    std::function<void()> OnTimer;

    int Interval() const { return interval_; }
    bool Enabled() const { return due_.has_value(); }
    void SetEnabled(bool enabled);

    // When the timer next falls due, while it is enabled.
    std::optional<std::int64_t> due() const { return due_; }

private:
    friend class Scheduler;

    int interval_;
    Scheduler& scheduler_;
    std::optional<std::int64_t> due_;
};

} // namespace ui
