// libFuzzer target for the sound library reader. Any input must either load or fail with a
// ui::Failure; what loads must write back to exactly the bytes it was read from; and a stream
// that cannot seek must give the same outcome as one that can.

#include "sound/byte_stream.h"
#include "sound/sfx_sounds.h"
#include "tests/sound/forward_only_stream.h"
#include "ui/failure.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    std::string failure;
    std::string written;
};

Outcome load(std::istream& in)
{
    sound::TSfxSounds sounds;
    Outcome outcome;
    try {
        sounds.LoadFromStream(in);
    } catch (const ui::Failure& failure) {
        outcome.failure = failure.what();
        if (sounds.Count() != 0)
            std::abort();
        return outcome;
    }
    std::ostringstream out(std::ios::binary);
    sounds.SaveToStream(out);
    outcome.written = out.str();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    sound::ByteStream seekable(bytes);
    const auto measured = load(seekable);
    sound::testing::ForwardOnlyStream forwardOnly(bytes);
    const auto unmeasured = load(forwardOnly);

    if (measured.failure != unmeasured.failure || measured.written != unmeasured.written)
        std::abort();
    if (measured.failure.empty()) {
        const std::string read(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(measured.written.size()));
        if (measured.written.size() > size || read != measured.written)
            std::abort();
    }
    return 0;
}
