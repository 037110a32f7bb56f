#include "sound/openal/fade_out.h"

#include <gtest/gtest.h>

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
    // A sound of `frames` frames, every sample at the loud level.
    std::vector<std::uint8_t> loudSound(std::size_t frames) const
    {
        std::vector<std::uint8_t> sound;
        for (std::size_t i = 0; i < frames * GetParam().layout.channels; ++i)
            sound.insert(sound.end(), GetParam().loud.begin(), GetParam().loud.end());
        return sound;
    }

    // Each sample of `bytes` relative to silence, whatever its layout.
    std::vector<int> levels(const std::vector<std::uint8_t>& bytes) const
    {
        const auto size = GetParam().layout.bytesPerSample;
        std::vector<int> result;
        for (std::size_t i = 0; i < bytes.size(); i += size)
            result.push_back(size == 1 ? bytes[i] - 128
                                       : static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
        return result;
    }

    std::vector<std::uint8_t> tailOf(const std::vector<std::uint8_t>& sound, std::size_t from,
                                     std::size_t fadeFrames, std::size_t tailFrames) const
    {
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
    EXPECT_GT(std::abs(tail.front()), std::abs(loud) * 8 / 10);
    for (std::size_t i = channels; i < tail.size(); ++i)
        EXPECT_LE(std::abs(tail[i]), std::abs(tail[i - channels])) << "sample " << i;
    for (std::size_t frame = 10; frame < 16; ++frame)
        for (std::size_t channel = 0; channel < channels; ++channel)
            EXPECT_EQ(tail[frame * channels + channel], 0) << "frame " << frame;
}

TEST_P(FadeOut, IsSilentPastTheEndOfTheSound)
{
    const auto tail = levels(tailOf(loudSound(100), 97, 10, 16));
    const auto channels = GetParam().layout.channels;
    EXPECT_NE(tail[2 * channels], 0);
    for (std::size_t i = 3 * channels; i < tail.size(); ++i)
        EXPECT_EQ(tail[i], 0) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FadeOut,
    ::testing::Values(Layout{"Mono8", {1, 1}, {250}},
                      Layout{"Stereo8", {2, 1}, {10}},
                      Layout{"Mono16", {1, 2}, {0x00, 0x80}},
                      Layout{"Stereo16", {2, 2}, {0x30, 0x75}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace sound
