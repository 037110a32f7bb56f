// With no usable sound device (CTest names an OpenAL driver that does not exist), the bank
// cannot open and the game does not start; one line on stderr says what was tried.

#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "ui/clock.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

#include <string>

namespace sound {
namespace {

TEST(OpenAlNoDevice, OpeningFailsWithTheMessageTheGameStopsOn)
{
    const ui::VirtualClock clock;
    TSfxAudio audio(openalOutput(), clock);
    testing::internal::CaptureStderr();
    try {
        audio.Open();
        ADD_FAILURE() << "opened without a device";
    } catch (const ui::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Failed to Create DirectSound");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THROW(audio.Sound(0), ui::Failure);
    EXPECT_EQ(said, "dunvik: no sound device: OpenAL Soft could not open its default output (drivers tried: "
                    "dunvik-no-such-driver); to play silently, start the game with ALSOFT_DRIVERS=null\n");
}

} // namespace
} // namespace sound
