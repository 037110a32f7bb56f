// With no usable sound device (CTest names an OpenAL driver that does not exist), the bank
// cannot open and the game does not start.

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

namespace sound {
namespace {

TEST(OpenAlNoDevice, OpeningFailsWithTheMessageTheGameStopsOn)
{
    TSfxAudio audio(openalOutput());
    try {
        audio.Open();
        FAIL() << "opened without a device";
    } catch (const ui::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Failed to Create DirectSound");
    }
    EXPECT_THROW(audio.Sound(0), ui::Failure);
}

} // namespace
} // namespace sound
