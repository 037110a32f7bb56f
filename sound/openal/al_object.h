#pragma once

#include <AL/al.h>

#include <utility>

namespace sound {

// One OpenAL object, deleted with its owner. Name 0 is never a generated object: it stands for
// none, when OpenAL could not make one.
template <auto Generate, auto Delete> class AlObject {
public:
    AlObject()
    {
        alGetError();
        Generate(1, &name_);
        if (alGetError() != AL_NO_ERROR)
            name_ = 0;
    }
    ~AlObject()
    {
        if (name_ != 0)
            Delete(1, &name_);
    }
    AlObject(AlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    AlObject& operator=(AlObject&&) = delete;

    explicit operator bool() const { return name_ != 0; }
    ALuint name() const { return name_; }

private:
    ALuint name_ = 0;
};

using AlBuffer = AlObject<alGenBuffers, alDeleteBuffers>;
using AlSource = AlObject<alGenSources, alDeleteSources>;

} // namespace sound
