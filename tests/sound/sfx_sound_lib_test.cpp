/*
 * Exercises loading a sound library from disk through TSfxSoundLib. The fixture is built anew for
 * each test and prepares byte images holding one and two sounds; writeFile puts an image on disk
 * and the library reads it back. The tests pin down one rule about state: a successful load is
 * remembered so that Reload can repeat it, while a failed load or a plain SetSounds leaves the
 * library with no file to go back to.
 */
#include "sound/sfx_sound_lib.h"
#include "tests/sound/library_bytes.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_dir.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

#include <fstream>

namespace sound {
namespace {

using testing::LibraryBytes;
using testing::namedRecord;

// The stream closes on return, so the bytes are written out before a library opens the path, and
// trunc makes a second call replace the earlier content.
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using test_support::failureText;

class SfxSoundLibFile : public ::testing::Test {
protected:
    // Must stay ahead of file: members are initialised in declaration order, and file is built
    // from dir.path().
    test_support::TempDir dir;
    std::filesystem::path file = dir.path() / "effects.sl10";
    std::vector<std::uint8_t> oneSound = LibraryBytes("SL10", 1).record(namedRecord("Beep"), {128, 200, 128}).bytes();
    std::vector<std::uint8_t> twoSounds = LibraryBytes("SL10", 2)
                                              .record(namedRecord("Beep"), {128, 200, 128})
                                              .record(namedRecord("Boop"), {128, 60, 128})
                                              .bytes();
};

TEST_F(SfxSoundLibFile, LoadsTheFileAndRemembersIt)
{
    writeFile(file, oneSound);
    TSfxSoundLib library;
    EXPECT_FALSE(library.LoadedFromFile());
    library.LoadFromFile(file);
    EXPECT_TRUE(library.LoadedFromFile());
    EXPECT_EQ(library.Count(), 1);
    EXPECT_EQ(library.Sounds().GetSound(0).Name(), "Beep");
}

TEST_F(SfxSoundLibFile, ReloadReadsTheFileAgain)
{
    writeFile(file, oneSound);
    TSfxSoundLib library;
    library.LoadFromFile(file);
    writeFile(file, twoSounds);
    library.Reload();
    EXPECT_EQ(library.Count(), 2);
}

TEST_F(SfxSoundLibFile, ReloadWithoutAFileFails)
{
    TSfxSoundLib library;
    EXPECT_EQ(failureText([&] { library.Reload(); }), "LoadFromFile must be called first");
}

TEST_F(SfxSoundLibFile, AMissingFileIsReportedAndNotRemembered)
{
    TSfxSoundLib library;
    EXPECT_EQ(failureText([&] { library.LoadFromFile(dir.path() / "missing.sl10"); }), "File not found");
    EXPECT_FALSE(library.LoadedFromFile());
    EXPECT_EQ(failureText([&] { library.Reload(); }), "LoadFromFile must be called first");
}

TEST_F(SfxSoundLibFile, ABrokenFileIsReportedAndNotRemembered)
{
    // The preamble is four magic bytes and a four-byte count, so these six bytes stop halfway
    // through the count.
    writeFile(file, {'S', 'L', '1', '0', 3, 0});
    TSfxSoundLib library;
    EXPECT_EQ(failureText([&] { library.LoadFromFile(file); }), "Stream read error");
    EXPECT_FALSE(library.LoadedFromFile());
}

TEST_F(SfxSoundLibFile, SettingTheSoundsCopiesThem)
{
    writeFile(file, twoSounds);
    TSfxSoundLib source;
    source.LoadFromFile(file);
    TSfxSoundLib library;
    library.SetSounds(source.Sounds());
    // If SetSounds shared the entries instead of copying them, this would empty library as well.
    source.Sounds().Clear();
    EXPECT_EQ(library.Count(), 2);
    EXPECT_FALSE(library.LoadedFromFile());
}

} // namespace
} // namespace sound
