/*
 * Stands in for a sound device: each call becomes a line of text in the recorder, which also
 * decides how the call ends. The output and its buffers hold a reference to one recorder, which
 * must outlive them, since even a buffer's destructor logs through it. An outcome scripted for the
 * call's number comes first, then the state of the device where the call depends on it, then the
 * countdown set by failCall. The outcome is settled before the line is written, because writing it
 * moves the call number on.
 */
#include "sound/recording_output.h"

#include <algorithm>

namespace sound {

namespace {

// Indexed by the enum's value, so the order must be that of OutputCall. A name left out would
// leave a null pointer at the end, which can't be made into a string.
constexpr std::array<const char*, OutputCallCount> CallNames{
    "Create",
    "SetCooperativeLevel",
    "CreatePrimaryBuffer",
    "SetPrimaryFormat",
    "CreateBuffer",
    "Lock",
    "Unlock",
    "Play",
    "Stop",
    "SetCurrentPosition",
    "SetFrequency",
    "SetVolume",
    "SetPan",
    "RestoreBuffer",
    "ReleaseBuffer",
    "RestoreDevice",
};

std::size_t slot(OutputCall call) { return static_cast<std::size_t>(call); }

std::string line(OutputCall call, const std::string& arguments)
{
    std::string text = outputCallName(call);
    if (!arguments.empty())
        text += ' ' + arguments;
    return text;
}

const char* outcomeSuffix(CallOutcome outcome)
{
    switch (outcome) {
    case CallOutcome::Failed:
        return " -> failed";
    case CallOutcome::Lost:
        return " -> lost";
    case CallOutcome::Done:
        break;
    }
    return "";
}

} // namespace

// 16-bit stereo PCM at 44100 Hz reads 1/2/44100/176400/4/16/0.
std::string formatText(const TWaveFormatEx& f)
{
    return std::to_string(f.wFormatTag) + '/' + std::to_string(f.nChannels) + '/' + std::to_string(f.nSamplesPerSec) +
           '/' + std::to_string(f.nAvgBytesPerSec) + '/' + std::to_string(f.nBlockAlign) + '/' +
           std::to_string(f.wBitsPerSample) + '/' + std::to_string(f.cbSize);
}

class RecordingBuffer final : public OutputBuffer {
public:
    RecordingBuffer(OutputRecorder& recorder, std::int32_t size)
        : recorder_(recorder),
          number_(recorder.takeBufferNumber()),
          samples_(static_cast<std::size_t>(size))
    {
    }
    // The number is given back whatever outcome the release is logged with, so the next buffer
    // made can take it.
    ~RecordingBuffer() override
    {
        recorder_.record(OutputCall::ReleaseBuffer, handle());
        recorder_.returnBufferNumber(number_);
    }

    std::optional<std::span<std::uint8_t>> Lock() override
    {
        // The whole buffer is locked from offset 0, so buffer 4 with 1000 bytes logs "Lock #4 0
        // 1000". The span stays valid while the buffer lives, as the samples are never resized.
        if (!recorder_.record(OutputCall::Lock, handle() + " 0 " + std::to_string(samples_.size())))
            return std::nullopt;
        return std::span(samples_);
    }
    void Unlock() override { recorder_.record(OutputCall::Unlock, handle()); }

    PlayResult Play() override
    {
        switch (recorder_.recordPlay(handle())) {
        case CallOutcome::Lost:
            return PlayResult::Lost;
        case CallOutcome::Failed:
            return PlayResult::Failed;
        case CallOutcome::Done:
            break;
        }
        // Reached on success only; a failed or lost Play leaves the flag as it was.
        playing_ = true;
        return PlayResult::Started;
    }
    bool Stop() override
    {
        const bool stopped = recorder_.record(OutputCall::Stop, handle());
        // A stop that fails leaves a playing sound playing.
        playing_ = playing_ && !stopped;
        return stopped;
    }
    bool SetCurrentPosition(std::uint32_t bytes) override
    {
        return recorder_.record(OutputCall::SetCurrentPosition, withValue(bytes));
    }
    bool SetFrequency(std::uint32_t samplesPerSec) override
    {
        return recorder_.record(OutputCall::SetFrequency, withValue(samplesPerSec));
    }
    bool SetVolume(std::int32_t value) override { return recorder_.record(OutputCall::SetVolume, withValue(value)); }
    bool SetPan(std::int32_t value) override { return recorder_.record(OutputCall::SetPan, withValue(value)); }
    bool IsPlaying() const override { return playing_; }
    // Logs the call and no more: a lost device stays lost until the output's own Restore succeeds.
    void Restore() override { recorder_.record(OutputCall::RestoreBuffer, handle()); }

private:
    std::string handle() const { return '#' + std::to_string(number_); }
    template <typename T> std::string withValue(T value) const { return handle() + ' ' + std::to_string(value); }

    OutputRecorder& recorder_;
    int number_;
    std::vector<std::uint8_t> samples_;
    bool playing_ = false;
};

class RecordingOutput final : public SoundOutput {
public:
    explicit RecordingOutput(OutputRecorder& recorder) : recorder_(recorder) {}

    bool Create() override { return recorder_.record(OutputCall::Create); }
    bool SetCooperativeLevel() override { return recorder_.record(OutputCall::SetCooperativeLevel); }
    bool CreatePrimaryBuffer() override { return recorder_.record(OutputCall::CreatePrimaryBuffer); }
    bool SetPrimaryFormat(const TWaveFormatEx& format) override
    {
        return recorder_.record(OutputCall::SetPrimaryFormat, formatText(format));
    }
    std::unique_ptr<OutputBuffer> CreateBuffer(const TWaveFormatEx& format, std::int32_t size) override
    {
        const auto arguments = std::to_string(size) + ' ' + formatText(format);
        // Asked before the buffer exists, so a refused creation takes no number and logs no
        // release.
        if (!recorder_.recordOnDevice(OutputCall::CreateBuffer, arguments))
            return nullptr;
        return std::make_unique<RecordingBuffer>(recorder_, size);
    }
    void Restore() override
    {
        // A scripted Done gets through even while the device is unplugged, and then connects it.
        if (recorder_.recordOnDevice(OutputCall::RestoreDevice))
            recorder_.restoreDevice();
    }

private:
    OutputRecorder& recorder_;
};

const char* outputCallName(OutputCall call) { return CallNames[slot(call)]; }

std::unique_ptr<SoundOutput> recordingOutput(OutputRecorder& recorder)
{
    return std::make_unique<RecordingOutput>(recorder);
}

// Replaces a countdown still running for that kind of call; 0 cancels it.
void OutputRecorder::failCall(OutputCall call, int nth) { failCountdown_[slot(call)] = nth; }

// Looks up the call about to be logged and removes its entry, so it must run before note().
std::optional<CallOutcome> OutputRecorder::takeScripted()
{
    const auto found = scripted_.find(callCount_);
    if (found == scripted_.end())
        return std::nullopt;
    const CallOutcome outcome = found->second;
    scripted_.erase(found);
    return outcome;
}

std::uint64_t OutputRecorder::note(OutputCall call, const std::string& arguments, CallOutcome outcome)
{
    calls_.push_back(line(call, arguments) + outcomeSuffix(outcome));
    // Gives the number before the step, so the first call is 0. Clearing the log does not reset
    // it, and scripted numbers keep their meaning.
    return callCount_++;
}

bool OutputRecorder::record(OutputCall call, const std::string& arguments)
{
    auto& countdown = failCountdown_[slot(call)];
    // With failCall(call, 2) the first call takes the count to 1 and succeeds, the second takes it
    // to 0 and fails; at 0 it stays idle. A call with a scripted outcome still counts down here.
    const bool fails = countdown > 0 && --countdown == 0;
    const CallOutcome outcome = takeScripted().value_or(fails ? CallOutcome::Failed : CallOutcome::Done);
    note(call, arguments, outcome);
    return outcome == CallOutcome::Done;
}

// A scripted or lost Play returns before record(), so it does not use up the Play countdown. When
// record() is reached, its own script lookup finds nothing, as the call number has not moved.
CallOutcome OutputRecorder::recordPlay(const std::string& arguments)
{
    if (const auto scripted = takeScripted()) {
        note(OutputCall::Play, arguments, *scripted);
        return *scripted;
    }
    if (!connected()) {
        note(OutputCall::Play, arguments, CallOutcome::Lost);
        return CallOutcome::Lost;
    }
    return record(OutputCall::Play, arguments) ? CallOutcome::Done : CallOutcome::Failed;
}

bool OutputRecorder::recordOnDevice(OutputCall call, const std::string& arguments)
{
    // A device that is merely lost takes the normal path, which is what lets a restore bring it
    // back.
    if (device_ != Device::Unplugged)
        return record(call, arguments);
    const CallOutcome outcome = takeScripted().value_or(CallOutcome::Failed);
    note(call, arguments, outcome);
    return outcome == CallOutcome::Done;
}

int OutputRecorder::takeBufferNumber()
{
    const auto free = std::find(numbersInUse_.begin(), numbersInUse_.end(), false);
    // Taken before push_back, which invalidates the iterator. With 0, 1 and 2 in use and 1
    // returned, the next buffers get 1 and then 3.
    const auto number = static_cast<int>(free - numbersInUse_.begin());
    if (free == numbersInUse_.end())
        numbersInUse_.push_back(true);
    else
        *free = true;
    return number;
}

void OutputRecorder::returnBufferNumber(int number) { numbersInUse_[static_cast<std::size_t>(number)] = false; }

} // namespace sound
