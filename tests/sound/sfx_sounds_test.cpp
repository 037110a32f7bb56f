/*
 * Checks the binary reader and writer of TSfxSounds against byte images built in memory. Most
 * tests follow one path: LibraryBytes builds an image, loaded parses it, and saved writes it out
 * again for a byte-for-byte comparison. Broken images go through failureOf, which also checks that
 * a failed load leaves the collection empty. The layout relied on is an 8-byte preamble of magic
 * and count, then for each sound a 44-byte header followed directly by its samples.
 */
#include "sound/byte_stream.h"
#include "sound/sfx_sounds.h"
#include "tests/sound/allocation_counter.h"
#include "tests/sound/forward_only_stream.h"
#include "tests/sound/library_bytes.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace sound {
namespace {

using testing::ForwardOnlyStream;
using testing::LibraryBytes;
using testing::namedRecord;

// The two clips differ in length and content, so a reader that lost its place between records
// would return the wrong data.
const std::vector<std::uint8_t> Beep{128, 200, 56, 128};
const std::vector<std::uint8_t> Click{128, 255, 128};

// Gives the written form as bytes, which lets a test compare the whole output with its input,
// including fields that have no accessor.
std::vector<std::uint8_t> saved(const TSfxSounds& sounds)
{
    std::ostringstream out(std::ios::binary);
    sounds.SaveToStream(out);
    const auto text = out.str();
    return {text.begin(), text.end()};
}

TSfxSounds loaded(const std::vector<std::uint8_t>& bytes)
{
    TSfxSounds sounds;
    ByteStream in(bytes);
    sounds.LoadFromStream(in);
    return sounds;
}

// Returns the message of a ui::Failure, or a marker text that matches no expected message when the
// load succeeds. Another exception type is not caught here and fails the calling test.
std::string failureOf(std::istream& in)
{
    TSfxSounds sounds;
    try {
        sounds.LoadFromStream(in);
    } catch (const ui::Failure& failure) {
        EXPECT_EQ(sounds.Count(), 0);
        return failure.what();
    }
    return "no failure";
}

TEST(SfxSoundsRead, TakesEveryFieldAsStored)
{
    auto fields = namedRecord("Beep");
    // The numeric format values all differ, so two swapped fields would show. They also agree with
    // each other: 2 channels of 16 bits make a block of 4 bytes, and 22050 times 4 is 88200.
    fields.channels = 2;
    fields.samplesPerSec = 22050;
    fields.avgBytesPerSec = 88200;
    fields.blockAlign = 4;
    fields.bitsPerSample = 16;
    // The extra size is stored but adds no bytes to the record: Beep still starts right after the
    // header, and Click is found right after Beep.
    fields.extraSize = 7;
    fields.pan = -2500;
    fields.volume = -600;
    const auto sounds =
        loaded(LibraryBytes("SL10", 2).record(fields, Beep).record(namedRecord("Click"), Click).bytes());

    ASSERT_EQ(sounds.Count(), 2);
    const auto& beep = sounds.GetSound(0);
    EXPECT_EQ(beep.Name(), "Beep");
    EXPECT_EQ(beep.WaveFormat, (TWaveFormatEx{1, 2, 22050, 88200, 4, 16, 7}));
    EXPECT_EQ(beep.Pan, -2500);
    EXPECT_EQ(beep.Volume, -600);
    EXPECT_EQ(beep.Data, Beep);
    EXPECT_EQ(sounds.GetSound(1).Name(), "Click");
    EXPECT_EQ(sounds.GetSound(1).Data, Click);
}

class SfxSoundsMagic : public ::testing::TestWithParam<const char*> {};

// The magic is matched without regard to case but kept as read, so "sl10" must not come back as
// "SL10".
TEST_P(SfxSoundsMagic, IsAcceptedInAnyCaseAndWrittenBackAsRead)
{
    const auto bytes = LibraryBytes(GetParam(), 1).record(namedRecord("Beep"), Beep).bytes();
    EXPECT_EQ(saved(loaded(bytes)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SfxSoundsMagic, ::testing::Values("SL10", "sl10", "Sl10", "sL10"));

TEST(SfxSoundsRead, LeavesBytesAfterTheLastSoundUnread)
{
    auto bytes = LibraryBytes("SL10", 1).record(namedRecord("Beep"), Beep).bytes();
    const auto length = bytes.size();
    bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
    ByteStream in(bytes);
    TSfxSounds sounds;
    sounds.LoadFromStream(in);
    EXPECT_EQ(sounds.Count(), 1);
    // The position shows that the reader consumed exactly the records the count announced. Reading
    // ahead would move it into the tail, and a failed stream would report -1.
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), length);
}

TEST(SfxSoundsRead, StartsAtTheStreamsPosition)
{
    auto bytes = LibraryBytes("SL10", 1).record(namedRecord("Beep"), Beep).bytes();
    bytes.insert(bytes.begin(), {'x', 'y', 'z'});
    ByteStream in(bytes);
    // The library may be embedded in a larger stream, so the reader must not rewind to the
    // beginning.
    in.seekg(3);
    TSfxSounds sounds;
    sounds.LoadFromStream(in);
    EXPECT_EQ(sounds.GetSound(0).Data, Beep);
}

TEST(SfxSoundsRoundTrip, KeepsReservedAndUnusedNameBytes)
{
    auto fields = namedRecord("Hit");
    fields.reserved[0] = 0xA5;
    fields.reserved[1] = 0x01;
    // Fills the eight name positions behind "Hit", 3 to 10, with bytes that the length of 3
    // excludes. Values above 0x7f are among them, and all must survive a save.
    std::copy_n("\x7f\x80\xff junk!", 8, fields.nameChars + 3);
    const auto bytes = LibraryBytes("SL10", 1).record(fields, Beep).bytes();
    EXPECT_EQ(saved(loaded(bytes)), bytes);
}

TEST(SfxSoundsRoundTrip, KeepsANameLengthAboveElevenAndShowsOnlyTheStoredCharacters)
{
    auto fields = namedRecord("ABCDEFGHIJK");
    // The length byte claims 200 characters where only 11 are stored. Name() has to stop at 11,
    // while saving must write the 200 back unchanged.
    fields.nameLength = 200;
    const auto bytes = LibraryBytes("SL10", 1).record(fields, Beep).bytes();
    const auto sounds = loaded(bytes);
    EXPECT_EQ(sounds.GetSound(0).Name(), "ABCDEFGHIJK");
    EXPECT_EQ(saved(sounds), bytes);
}

struct BadStream {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadStream. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadStream& param, std::ostream* out) { *out << param.what; }

// Each case pairs an image with the exact message expected. A zero count or size, a negative one,
// and one larger than the stream can satisfy are told apart: the last surfaces as a read error
// once the bytes run out.
std::vector<BadStream> badStreams()
{
    const auto fields = namedRecord("Beep");
    auto truncatedData = LibraryBytes("SL10", 1).record(fields, Beep).bytes();
    // The header still promises 4 samples, but 3 remain.
    truncatedData.pop_back();
    auto truncatedHeader = LibraryBytes("SL10", 1).header(fields, 4).bytes();
    // Leaves 43 of the header's 44 bytes after the 8-byte preamble, the closest miss possible.
    truncatedHeader.resize(8 + 43);
    return {
        {"other magic", LibraryBytes("SL11", 1).record(fields, Beep).bytes(), "Not a valid Sound Library File"},
        {"wave file", LibraryBytes("RIFF", 1).record(fields, Beep).bytes(), "Not a valid Sound Library File"},
        {"count of zero", LibraryBytes("SL10", 0).bytes(), "TSfxSounds: GemMem Failed for FSounds"},
        {"size of zero", LibraryBytes("SL10", 1).header(fields, 0).bytes(), "TSfxSounds: GemMem Failed for Sound.Data"},
        {"negative count", LibraryBytes("SL10", -1).record(fields, Beep).bytes(), "Out of memory"},
        {"negative size", LibraryBytes("SL10", 1).header(fields, -5).raw(Beep).bytes(), "Out of memory"},
        {"empty stream", {}, "Stream read error"},
        {"short preamble", {'S', 'L', '1', '0', 1, 0}, "Stream read error"},
        {"short header", truncatedHeader, "Stream read error"},
        {"short samples", truncatedData, "Stream read error"},
        {"missing second sound", LibraryBytes("SL10", 2).record(fields, Beep).bytes(), "Stream read error"},
        {"huge count", LibraryBytes("SL10", 0x7fffffff).record(fields, Beep).bytes(), "Stream read error"},
        {"huge size", LibraryBytes("SL10", 1).header(fields, 0x7fffffff).raw(Beep).bytes(), "Stream read error"},
    };
}

class SfxSoundsBadStream : public ::testing::TestWithParam<BadStream> {};

TEST_P(SfxSoundsBadStream, FailsWithItsMessageOnAByteStream)
{
    ByteStream in(GetParam().bytes);
    EXPECT_EQ(failureOf(in), GetParam().message);
}

// Repeats the cases where the remaining length cannot be found by seeking, so the messages must
// not depend on measuring the stream first.
TEST_P(SfxSoundsBadStream, FailsWithItsMessageOnAStreamThatCannotSeek)
{
    ForwardOnlyStream in(GetParam().bytes);
    EXPECT_EQ(failureOf(in), GetParam().message);
}

TEST_P(SfxSoundsBadStream, AllocatesNoMoreThanTheStreamHolds)
{
    // Far above what these tiny images need and far below the 2 GiB that a size of 0x7fffffff
    // claims, so reserving memory on the header's word alone would exceed it.
    constexpr std::size_t Allowance = 256 * 1024;
    ForwardOnlyStream unmeasured(GetParam().bytes);
    ByteStream measured(GetParam().bytes);
    // Created after both streams, so that the measurement covers the loads and not the setup.
    testing::AllocationCounter counter;
    failureOf(unmeasured);
    failureOf(measured);
    EXPECT_LE(counter.largest(), Allowance);
}

// GoogleTest allows only letters, digits and underscores in parameter names, so the spaces are
// replaced. The descriptions must stay unique, since they become test names.
INSTANTIATE_TEST_SUITE_P(Cases, SfxSoundsBadStream, ::testing::ValuesIn(badStreams()), [](const auto& info) {
    std::string name = info.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST(SfxSoundsRead, AStreamThatThrowsOnAShortReadGivesTheSameMessage)
{
    const auto bytes = LibraryBytes("SL10", 2).record(namedRecord("Beep"), Beep).bytes();
    ForwardOnlyStream in(bytes);
    // With this mask the stream itself throws std::ios_base::failure on a short read. The reader
    // has to turn that into ui::Failure, or failureOf would let it escape.
    in.exceptions(std::ios::failbit | std::ios::badbit | std::ios::eofbit);
    EXPECT_EQ(failureOf(in), "Stream read error");
}

TEST(SfxSoundsRead, CanReadAgainAfterAFailure)
{
    const auto good = LibraryBytes("SL10", 1).record(namedRecord("Beep"), Beep).bytes();
    // The count says two but one record follows, so the failure comes after a complete sound was
    // read. That sound must not remain in the collection.
    auto bad = LibraryBytes("SL10", 2).record(namedRecord("Beep"), Beep).bytes();
    TSfxSounds sounds;
    ByteStream badIn(bad);
    EXPECT_THROW(sounds.LoadFromStream(badIn), ui::Failure);
    EXPECT_EQ(sounds.Count(), 0);
    sounds.Clear();
    ByteStream goodIn(good);
    sounds.LoadFromStream(goodIn);
    EXPECT_EQ(saved(sounds), good);
}

TEST(SfxSoundsRead, AFailureDropsTheSoundsHeldBefore)
{
    auto sounds = loaded(LibraryBytes("SL10", 1).record(namedRecord("Beep"), Beep).bytes());
    const auto bad = LibraryBytes("SL10", 0).bytes();
    ByteStream in(bad);
    EXPECT_THROW(sounds.LoadFromStream(in), ui::Failure);
    EXPECT_EQ(sounds.Count(), 0);
}

TEST(SfxSoundsCopy, IsDeep)
{
    const auto original = loaded(LibraryBytes("sl10", 1).record(namedRecord("Beep"), Beep).bytes());
    TSfxSounds copy;
    copy = original;
    copy.Clear();
    EXPECT_EQ(original.GetSound(0).Data, Beep);
    // Assigning into a cleared collection must restore everything, the lower-case magic included,
    // because the saved bytes are compared.
    copy = original;
    EXPECT_EQ(saved(copy), saved(original));
}

TEST(SfxSoundsCopy, FromAnEmptyCollectionClearsButKeepsTheMagic)
{
    auto sounds = loaded(LibraryBytes("sl10", 1).record(namedRecord("Beep"), Beep).bytes());
    // Assignment from an empty collection drops the sounds but leaves the target's own magic in
    // place, unlike assignment from a filled one.
    sounds = TSfxSounds();
    EXPECT_EQ(sounds.Count(), 0);
    EXPECT_EQ(std::string(sounds.Magic().begin(), sounds.Magic().end()), "sl10");
}

TEST(SfxSoundsGetSound, RefusesAnIndexOutsideTheCollection)
{
    const auto sounds = loaded(LibraryBytes("SL10", 1).record(namedRecord("Beep"), Beep).bytes());
    // With one sound held, 0 is the only valid index; -1 and 1 are its nearest neighbours on
    // either side.
    for (const int index : {-1, 1})
        EXPECT_THROW(sounds.GetSound(index), ui::Failure) << index;
}

TEST(SfxSoundsWrite, ReportsAStreamThatCannotTakeTheBytes)
{
    const auto sounds = loaded(LibraryBytes("SL10", 1).record(namedRecord("Beep"), Beep).bytes());
    std::ostringstream out;
    // A stream in this state ignores writes without throwing, so SaveToStream has to check it and
    // raise the failure itself.
    out.setstate(std::ios::badbit);
    try {
        sounds.SaveToStream(out);
        FAIL() << "no failure";
    } catch (const ui::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Stream write error");
    }
}

} // namespace
} // namespace sound
