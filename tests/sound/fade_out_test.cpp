/*
 * Checks the short tail that is written after a sound is cut off, so that it dies away instead of
 * stopping dead. Each test builds a constant loud sound in one of four sample layouts, has
 * writeFadeOut make the tail from a chosen frame, and turns the bytes into signed levels, so that
 * the same expectations serve every layout.
 */
#include "sound/openal/fade_out.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace sound {
namespace {

struct Layout {
    const char* what;
    SampleLayout layout;
    // A loud sample, as its bytes.
    std::vector<std::uint8_t> loud;
};

void PrintTo(const Layout& param, std::ostream* out) { *out << param.what; }

class FadeOut : public ::testing::TestWithParam<Layout> {
protected:
    // A sound of `frames` frames, loud on the first channel and silent on any other.
    std::vector<std::uint8_t> loudSound(std::size_t frames) const
    {
        const auto& loud = GetParam().loud;
        // Silence is 128 in unsigned 8-bit samples and 0 in signed 16-bit ones.
        const std::vector<std::uint8_t> silent(loud.size(), loud.size() == 1 ? 128 : 0);
        std::vector<std::uint8_t> sound;
        for (std::size_t frame = 0; frame < frames; ++frame)
            for (std::size_t channel = 0; channel < GetParam().layout.channels; ++channel)
                sound.insert(sound.end(), channel == 0 ? loud.begin() : silent.begin(),
                             channel == 0 ? loud.end() : silent.end());
        return sound;
    }

    // Each sample of `bytes` relative to silence, whatever its layout.
    std::vector<std::int64_t> levels(const std::vector<std::uint8_t>& bytes) const
    {
        const auto size = GetParam().layout.bytesPerSample;
        std::vector<std::int64_t> result;
        // Joins 16-bit samples low byte first: 0x00, 0x80 is -32768 and 0x30, 0x75 is 30000. The
        // 8-bit values 250 and 10 become 122 and -118.
        for (std::size_t i = 0; i < bytes.size(); i += size)
            result.push_back(size == 1 ? bytes[i] - 128 : static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
        return result;
    }

    std::vector<std::uint8_t> tailOf(const std::vector<std::uint8_t>& sound, std::size_t from, std::size_t fadeFrames,
                                     std::size_t tailFrames) const
    {
        // The filler is not silence in either sample size, so bytes that were left unwritten show
        // up as sound.
        std::vector<std::uint8_t> tail(tailFrames * GetParam().layout.frameBytes(), 0x5A);
        writeFadeOut(sound, GetParam().layout, from, fadeFrames, tail);
        return tail;
    }
};

TEST_P(FadeOut, CarriesOnFromTheCutAndDiesAwayToSilence)
{
    const auto loud = levels(loudSound(1)).front();
    const auto tail = levels(tailOf(loudSound(100), 40, 10, 16));
    const auto channels = GetParam().layout.channels;
    ASSERT_EQ(tail.size(), 16 * channels);
    // Multiplying by the loud level makes one test do for both signs. For 122 the product must
    // exceed 11907, so the tail has to start at 98 or more.
    EXPECT_GT(tail.front() * loud, loud * loud * 8 / 10) << "the cut's level and side";
    for (std::size_t frame = 1; frame < 16; ++frame) {
        const auto level = tail[frame * channels];
        EXPECT_GE(level * loud, 0) << "frame " << frame << " on the cut's side of silence";
        EXPECT_LE(std::abs(level), std::abs(tail[(frame - 1) * channels])) << "frame " << frame;
    }
    // The fade lasts 10 frames, so the other 6 of the 16 must be silent.
    for (std::size_t frame = 10; frame < 16; ++frame)
        EXPECT_EQ(tail[frame * channels], 0) << "frame " << frame;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (i % channels != 0) {
            EXPECT_EQ(tail[i], 0) << "sample " << i << " of a silent channel";
        }
    }
}

// Cutting at frame 97 of 100 leaves three frames, so the tail is silent from its frame 3 although
// the fade would last 10.
TEST_P(FadeOut, IsSilentPastTheEndOfTheSound)
{
    const auto tail = levels(tailOf(loudSound(100), 97, 10, 16));
    const auto channels = GetParam().layout.channels;
    EXPECT_NE(tail[2 * channels], 0) << "the last frame of the sound";
    for (std::size_t i = 3 * channels; i < tail.size(); ++i)
        EXPECT_EQ(tail[i], 0) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Layouts, FadeOut,
                         ::testing::Values(Layout{"Mono8", {1, 1}, {250}}, Layout{"Stereo8", {2, 1}, {10}},
                                           Layout{"Mono16", {1, 2}, {0x00, 0x80}},
                                           Layout{"Stereo16", {2, 2}, {0x30, 0x75}}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace sound
