/*
 * Wraps a sound output and the buffers it creates so that calls are forwarded first and then
 * logged with their result. Both wrappers report through one Observer, owned by the output wrapper
 * and referenced by its buffers, so all calls share one numbering. The caller gets the wrapped
 * object's own result back unchanged.
 */
#include "sound/observed_output.h"

#include <string>
#include <utility>

namespace sound {

namespace {

CallOutcome outcomeOf(bool done) { return done ? CallOutcome::Done : CallOutcome::Failed; }

// Started leaves the switch and becomes Done; Lost stays apart from Failed so that a replay can
// give back the same result.
CallOutcome outcomeOf(PlayResult result)
{
    switch (result) {
    case PlayResult::Started:
        break;
    case PlayResult::Lost:
        return CallOutcome::Lost;
    case PlayResult::Failed:
        return CallOutcome::Failed;
    }
    return CallOutcome::Done;
}

// The log and the observer that both the output and its buffers report to.
struct Observer {
    // Held by reference, so the recorder must outlive the output and its buffers.
    OutputRecorder& recorder;
    OutcomeObserver onOutcome;

    // The result is an argument, so the real call has finished before anything is logged. It may
    // be a bool or a PlayResult; the matching outcomeOf reduces either to a CallOutcome.
    template <class Result> Result note(OutputCall call, const std::string& arguments, Result result)
    {
        const CallOutcome outcome = outcomeOf(result);
        // Successful calls take a number too. If calls 1 and 2 succeed and 3 fails, the observer
        // hears only of 3, and that number still finds the right call in a replay.
        const std::uint64_t number = recorder.note(call, arguments, outcome);
        if (outcome != CallOutcome::Done && onOutcome)
            onOutcome(number, outcome);
        return result;
    }
};

class ObservedBuffer final : public OutputBuffer {
public:
    // The number is taken on construction, which happens only for a buffer that was really
    // created.
    ObservedBuffer(std::unique_ptr<OutputBuffer> buffer, Observer& observer, std::int32_t size)
        : buffer_(std::move(buffer)),
          observer_(observer),
          number_(observer.recorder.takeBufferNumber()),
          size_(size)
    {
    }
    ~ObservedBuffer() override
    {
        // The real buffer goes first, so the release is logged after it has happened. The number
        // is handed back last, because the log line still needs it and a later buffer may get it.
        buffer_.reset();
        observer_.note(OutputCall::ReleaseBuffer, handle(), true);
        observer_.recorder.returnBufferNumber(number_);
    }

    std::optional<std::span<std::uint8_t>> Lock() override
    {
        auto region = buffer_->Lock();
        // The region is logged as offset 0 and the full size given at creation, whatever span the
        // real buffer returned. An empty result counts as a failure.
        observer_.note(OutputCall::Lock, handle() + " 0 " + std::to_string(size_), region.has_value());
        return region;
    }
    void Unlock() override
    {
        buffer_->Unlock();
        // Unlock reports no result, so it is logged as done.
        observer_.note(OutputCall::Unlock, handle(), true);
    }
    PlayResult Play() override { return observer_.note(OutputCall::Play, handle(), buffer_->Play()); }
    bool Stop() override { return observer_.note(OutputCall::Stop, handle(), buffer_->Stop()); }
    bool SetCurrentPosition(std::uint32_t bytes) override
    {
        return observer_.note(OutputCall::SetCurrentPosition, withValue(bytes), buffer_->SetCurrentPosition(bytes));
    }
    bool SetFrequency(std::uint32_t samplesPerSec) override
    {
        return observer_.note(OutputCall::SetFrequency, withValue(samplesPerSec), buffer_->SetFrequency(samplesPerSec));
    }
    bool SetVolume(std::int32_t value) override
    {
        return observer_.note(OutputCall::SetVolume, withValue(value), buffer_->SetVolume(value));
    }
    bool SetPan(std::int32_t value) override
    {
        return observer_.note(OutputCall::SetPan, withValue(value), buffer_->SetPan(value));
    }
    // Not logged and given no call number, so asking more or less often leaves the numbering of
    // the other calls alone.
    bool IsPlaying() const override { return buffer_->IsPlaying(); }
    void Restore() override
    {
        buffer_->Restore();
        observer_.note(OutputCall::RestoreBuffer, handle(), true);
    }

private:
    std::string handle() const { return '#' + std::to_string(number_); }
    template <typename T> std::string withValue(T value) const { return handle() + ' ' + std::to_string(value); }

    std::unique_ptr<OutputBuffer> buffer_;
    // Refers to the member of the output wrapper that created this buffer, so the buffer must be
    // destroyed before that wrapper.
    Observer& observer_;
    int number_;
    std::int32_t size_;
};

class ObservedOutput final : public SoundOutput {
public:
    ObservedOutput(std::unique_ptr<SoundOutput> output, OutputRecorder& recorder, OutcomeObserver onOutcome)
        : output_(std::move(output)),
          observer_{recorder, std::move(onOutcome)}
    {
    }

    bool Create() override { return observer_.note(OutputCall::Create, {}, output_->Create()); }
    bool SetCooperativeLevel() override
    {
        return observer_.note(OutputCall::SetCooperativeLevel, {}, output_->SetCooperativeLevel());
    }
    bool CreatePrimaryBuffer() override
    {
        return observer_.note(OutputCall::CreatePrimaryBuffer, {}, output_->CreatePrimaryBuffer());
    }
    bool SetPrimaryFormat(const TWaveFormatEx& format) override
    {
        return observer_.note(OutputCall::SetPrimaryFormat, formatText(format), output_->SetPrimaryFormat(format));
    }
    std::unique_ptr<OutputBuffer> CreateBuffer(const TWaveFormatEx& format, std::int32_t size) override
    {
        auto buffer = output_->CreateBuffer(format, size);
        // Logged before the wrapper takes its buffer number. A failed creation therefore uses up a
        // call number but no buffer number, and the caller gets null as it would from the real
        // output.
        observer_.note(OutputCall::CreateBuffer, std::to_string(size) + ' ' + formatText(format), buffer != nullptr);
        if (!buffer)
            return nullptr;
        return std::make_unique<ObservedBuffer>(std::move(buffer), observer_, size);
    }
    void Restore() override
    {
        output_->Restore();
        observer_.note(OutputCall::RestoreDevice, {}, true);
    }

private:
    std::unique_ptr<SoundOutput> output_;
    Observer observer_;
};

} // namespace

std::unique_ptr<SoundOutput> observedOutput(std::unique_ptr<SoundOutput> output, OutputRecorder& recorder,
                                            OutcomeObserver onOutcome)
{
    return std::make_unique<ObservedOutput>(std::move(output), recorder, std::move(onOutcome));
}

} // namespace sound
