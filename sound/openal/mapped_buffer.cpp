/*
 * Wraps a buffer whose storage is allocated once, mapped for writing and left mapped until
 * destruction. The extension's entry points are looked up at the first creation and kept in a
 * static, which each object points to. A writer fills the mapped samples and then calls publish to
 * hand the bytes over to OpenAL. The mapping belongs to one object at a time and moves with it.
 */
#include "sound/openal/mapped_buffer.h"

#include <utility>

namespace sound {

namespace {

// OpenAL Soft's buffer mapping is still an experimental extension, so its headers do not
// declare it; these are the calls it documents.
using ALbitfieldSOFT = unsigned int;
constexpr ALbitfieldSOFT MapWrite = 0x2;
constexpr ALbitfieldSOFT MapPersistent = 0x4;
using BufferStorage = void (*)(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq,
                               ALbitfieldSOFT flags);
using MapBuffer = void* (*)(ALuint buffer, ALsizei offset, ALsizei length, ALbitfieldSOFT access);
using UnmapBuffer = void (*)(ALuint buffer);
using FlushMappedBuffer = void (*)(ALuint buffer, ALsizei offset, ALsizei length);

template <typename Function> Function function(const char* name)
{
    return reinterpret_cast<Function>(alGetProcAddress(name));
}

} // namespace

struct MappedBuffer::Calls {
    BufferStorage storage;
    MapBuffer map;
    UnmapBuffer unmap;
    FlushMappedBuffer flush;

    // Nothing when the OpenAL in use has no persistent mapping.
    static std::optional<Calls> find()
    {
        if (!alIsExtensionPresent("AL_SOFTX_map_buffer") && !alIsExtensionPresent("AL_SOFT_map_buffer"))
            return std::nullopt;
        const Calls calls{function<BufferStorage>("alBufferStorageSOFT"), function<MapBuffer>("alMapBufferSOFT"),
                          function<UnmapBuffer>("alUnmapBufferSOFT"),
                          function<FlushMappedBuffer>("alFlushMappedBufferSOFT")};
        // All four calls or none: create, publish and the destructor use them without checking
        // again.
        if (!calls.storage || !calls.map || !calls.unmap || !calls.flush)
            return std::nullopt;
        return calls;
    }
};

std::optional<MappedBuffer> MappedBuffer::create(ALenum format, std::size_t bytes, ALsizei samplesPerSec)
{
    // The calls are the same for every device of the process.
    static const std::optional<Calls> calls = Calls::find();
    AlBuffer buffer;
    if (!calls || !buffer)
        return std::nullopt;
    const auto size = static_cast<ALsizei>(bytes);
    // Null data only reserves the storage. It is given the same flags as the mapping below, which
    // may not ask for access the storage was made without.
    calls->storage(buffer.name(), format, nullptr, size, samplesPerSec, MapWrite | MapPersistent);
    auto* samples = static_cast<std::uint8_t*>(calls->map(buffer.name(), 0, size, MapWrite | MapPersistent));
    // OpenAL holds an error until it is read, so one check covers both calls.
    if (alGetError() != AL_NO_ERROR || samples == nullptr)
        return std::nullopt;
    return MappedBuffer(std::move(buffer), std::span(samples, bytes), *calls);
}

MappedBuffer::MappedBuffer(AlBuffer buffer, std::span<std::uint8_t> samples, const Calls& calls)
    : buffer_(std::move(buffer)),
      samples_(samples),
      calls_(&calls)
{
}

// Emptying the other's span leaves it with nothing to unmap, so the buffer is unmapped once.
MappedBuffer::MappedBuffer(MappedBuffer&& other) noexcept
    : buffer_(std::move(other.buffer_)),
      samples_(std::exchange(other.samples_, {})),
      calls_(other.calls_)
{
}

MappedBuffer::~MappedBuffer()
{
    // Runs before buffer_ is destroyed, so the name is still valid for the call.
    if (!samples_.empty())
        calls_->unmap(buffer_.name());
}

void MappedBuffer::publish() const { calls_->flush(buffer_.name(), 0, static_cast<ALsizei>(samples_.size())); }

} // namespace sound
