/*
 * Implements the sound output so that every operation succeeds and nothing is heard. A bank built
 * on it goes through the same create, lock, fill and unlock steps as on a device, and since Play
 * reports Started, never Lost, a silent buffer's Play sets off no restore.
 */
#include "sound/silent_output.h"

namespace sound {

namespace {

// Nothing is ever mixed, so a silent buffer keeps no samples: its lock hands out no room.
class SilentBuffer final : public OutputBuffer {
public:
    // An empty span rather than nullopt, which the code filling the buffer takes as a failed lock
    // and throws on.
    std::optional<std::span<std::uint8_t>> Lock() override { return std::span<std::uint8_t>(); }
    void Unlock() override {}
    PlayResult Play() override { return PlayResult::Started; }
    bool Stop() override { return true; }
    bool SetCurrentPosition(std::uint32_t) override { return true; }
    bool SetFrequency(std::uint32_t) override { return true; }
    bool SetVolume(std::int32_t) override { return true; }
    bool SetPan(std::int32_t) override { return true; }
    bool IsPlaying() const override { return false; }
    void Restore() override {}
};

class SilentOutput final : public SoundOutput {
public:
    bool Create() override { return true; }
    bool SetCooperativeLevel() override { return true; }
    bool CreatePrimaryBuffer() override { return true; }
    bool SetPrimaryFormat(const TWaveFormatEx&) override { return true; }
    std::unique_ptr<OutputBuffer> CreateBuffer(const TWaveFormatEx&, std::int32_t) override
    {
        return std::make_unique<SilentBuffer>();
    }
    void Restore() override {}
};

} // namespace

std::unique_ptr<SoundOutput> silentOutput() { return std::make_unique<SilentOutput>(); }

} // namespace sound
