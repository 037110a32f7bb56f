#pragma once

#include <cstdint>

namespace ui {

// Milliseconds since some fixed start. The window runs on the real clock; tests and the replay
// tool run on a virtual one that only moves when told to.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() const = 0;
};

class VirtualClock final : public Clock {
public:
    std::int64_t now() const override { return now_; }
    void set(std::int64_t ms) { now_ = ms; }

private:
    std::int64_t now_ = 0;
};

} // namespace ui
