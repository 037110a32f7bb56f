#pragma once

#include "sound/sound_output.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sound {

enum class OutputCall {
    Create,
    SetCooperativeLevel,
    CreatePrimaryBuffer,
    SetPrimaryFormat,
    CreateBuffer,
    Lock,
    Unlock,
    Play,
    Stop,
    SetCurrentPosition,
    SetFrequency,
    SetVolume,
    SetPan,
    RestoreBuffer,
    ReleaseBuffer,
    RestoreDevice,
};
inline constexpr std::size_t OutputCallCount = 16;

// How a call to the output ended, where that is more than done.
enum class CallOutcome { Done, Failed, Lost };

// What a recording output was asked, one line a call in order ("Play #4", "SetFrequency #4 18000"),
// and the failures it is to report. Buffers are numbered like handles: a new buffer takes the
// lowest number no live buffer has, so a rebuilt bank numbers its sounds as before.
// It outlives the output, so the calls can be read after the bank has been freed.
class OutputRecorder {
public:
    // The nth call of that kind from now on fails (1 = the next one).
    void failCall(OutputCall call, int nth = 1);
    // The device goes away: every Play reports a lost buffer until the device is restored.
    void loseDevice() { device_ = Device::Lost; }
    // The device goes away for good: as lost, and it can't be restored, nor a buffer made,
    // until it is plugged in again.
    void unplugDevice() { device_ = Device::Unplugged; }
    // An unplugged device is back: the next restore finds it.
    void plugInDevice() { device_ = Device::Lost; }
    bool connected() const { return device_ == Device::Connected; }
    // The call numbered `call` from the output's creation on, counting from 0, ends as
    // `outcome` whatever the device says: how a recorded session's output answered.
    void scriptOutcome(std::uint64_t call, CallOutcome outcome) { scripted_[call] = outcome; }

    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // For an output that passes the calls on: logs the call as this recorder's own output would
    // and gives its number.
    std::uint64_t note(OutputCall call, const std::string& arguments, CallOutcome outcome);
    int takeBufferNumber();
    void returnBufferNumber(int number);

private:
    friend class RecordingOutput;
    friend class RecordingBuffer;

    // Logs the call and tells whether it is to succeed.
    bool record(OutputCall call, const std::string& arguments = {});
    // As record, for a Play: started, failed, or lost with the device.
    CallOutcome recordPlay(const std::string& arguments);
    // As record, and it fails while the device is unplugged.
    bool recordOnDevice(OutputCall call, const std::string& arguments = {});
    void restoreDevice() { device_ = Device::Connected; }
    std::optional<CallOutcome> takeScripted();

    std::vector<std::string> calls_;
    std::uint64_t callCount_ = 0;
    std::map<std::uint64_t, CallOutcome> scripted_;
    std::array<int, OutputCallCount> failCountdown_{};
    std::vector<bool> numbersInUse_;
    enum class Device { Connected, Lost, Unplugged };
    Device device_ = Device::Connected;
};

const char* outputCallName(OutputCall call);
// A wave format as the call log shows it: tag/channels/rate/bytes per second/block/bits/extra.
std::string formatText(const TWaveFormatEx& format);

// A silent output that records every call. No time passes in it: a sound that was started stays
// playing until it is stopped.
std::unique_ptr<SoundOutput> recordingOutput(OutputRecorder& recorder);

} // namespace sound
