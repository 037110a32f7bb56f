#pragma once

#include "tests/support/temp_dir.h"

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace sound::testing {

// What the private sound server's null sink plays, recorded from its monitor by parec as 16-bit
// stereo at 44100 Hz. The recording runs from construction until stop().
class MonitorRecording {
public:
    static constexpr int SamplesPerSec = 44100;

    // Returns once the server has the recording stream, so nothing played after it is missed.
    MonitorRecording();
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // Waits until parec is being given what the sink plays: the sink's monitor gives nothing
    // while the sink is idle, and its first moments after it starts can be lost.
    void waitUntilRecording();

    // Waits until the recording holds everything played until now, however late parec writes,
    // then ends it and gives the recording folded to one channel.
    std::vector<float> stop();

private:
    void end();

    test_support::TempDir dir_;
    pid_t recorder_ = -1;
    std::chrono::steady_clock::time_point connected_;
};

} // namespace sound::testing
