/*
 * Guards the sound library built into the program by parsing it with the same reader that handles
 * files. One test compares names, sizes and format with a fixed table, another demands that saving
 * reproduces the stored bytes, and the last two inspect the samples for level offsets that would
 * be audible. Order matters throughout, because sounds are addressed by index.
 */
#include "sound/byte_stream.h"
#include "sound/sfx_sounds.h"
#include "sound/stored_sound_library.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <sstream>
#include <string>

namespace sound {
namespace {

struct StoredSound {
    const char* name;
    std::int32_t bytes;
};
constexpr std::array<StoredSound, 6> StoredSounds{{
    {"Car", 61441},
    {"Hit_wall", 4465},
    {"Hit_shld", 2484},
    {"PlingPho", 1810},
    {"Eng_low", 14949},
    {"engine", 30312},
}};

TSfxSounds storedSounds()
{
    ByteStream in(storedSoundLibrary());
    TSfxSounds sounds;
    sounds.LoadFromStream(in);
    return sounds;
}

TEST(StoredLibrary, HoldsTheSixSoundsInTheirOrder)
{
    const auto sounds = storedSounds();
    // Has to stop the test on a mismatch, since the loop indexes the six-entry table with the
    // library's own count.
    ASSERT_EQ(sounds.Count(), 6);
    std::int32_t total = 0;
    for (int index = 0; index < sounds.Count(); ++index) {
        const auto& sound = sounds.GetSound(index);
        EXPECT_EQ(sound.Name(), StoredSounds[index].name);
        EXPECT_EQ(sound.Size(), StoredSounds[index].bytes) << sound.Name();
        EXPECT_EQ(sound.WaveFormat, (TWaveFormatEx{1, 1, 11025, 11025, 1, 8, 0})) << sound.Name();
        EXPECT_EQ(sound.Pan, 0);
        EXPECT_EQ(sound.Volume, 0);
        total += sound.Size();
    }
    EXPECT_EQ(total, 115461);
}

TEST(StoredLibrary, WritesBackToTheSameBytes)
{
    const auto stored = storedSoundLibrary();
    // The samples total 115461 bytes; six 44-byte headers and the 8-byte preamble add 272, giving
    // 115733.
    ASSERT_EQ(stored.size(), 115733u);
    std::ostringstream out(std::ios::binary);
    storedSounds().SaveToStream(out);
    EXPECT_EQ(out.str(), std::string(stored.begin(), stored.end()));
}

TEST(StoredLibrary, EverySoundStartsAndEndsAtTheMidLevel)
{
    // A sound that starts or stops away from silence clicks each time it is started or cut.
    constexpr int NearSilence = 3;
    const auto sounds = storedSounds();
    for (int index = 0; index < sounds.Count(); ++index) {
        const auto& data = sounds.GetSound(index).Data;
        // Samples are unsigned 8-bit, so silence is 128 and 125 to 131 passes. The data has at
        // least one sample here, because the reader refuses a size of zero.
        EXPECT_NEAR(data.front(), 128, NearSilence) << sounds.GetSound(index).Name();
        EXPECT_NEAR(data.back(), 128, NearSilence) << sounds.GetSound(index).Name();
    }
}

TEST(StoredLibrary, TheEnginesSitOnTheMidLevel)
{
    // The race restarts both engines every tick; one that sits off silence moves the whole mix.
    const auto sounds = storedSounds();
    // Indices of Eng_low and engine in the table above.
    for (const int engine : {4, 5}) {
        const auto& data = sounds.GetSound(engine).Data;
        const double mean = std::accumulate(data.begin(), data.end(), 0.0) / static_cast<double>(data.size());
        // The tolerance is one percent of the mid level, so means from 126.72 to 129.28 pass.
        EXPECT_NEAR(mean, 128.0, 1.28) << sounds.GetSound(engine).Name();
    }
}

} // namespace
} // namespace sound
