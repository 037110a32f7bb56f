/*
 * Sets up OpenAL Soft's configuration in a temporary directory and the environment, once, on the
 * first call; later calls return the same path until the process ends.
 */
#include "tests/sound/wave_output.h"

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>

namespace sound::testing {

namespace {

class WaveOutput {
public:
    WaveOutput()
    {
        const auto config = dir_.path() / "alsoft.conf";
        std::ofstream(config) << "[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\n"
                                 "[wave]\nfile="
                              << mixFile_.string() << "\n";
        // This variable would override the drivers line written above.
        unsetenv("ALSOFT_DRIVERS");
        setenv("ALSOFT_CONF", config.c_str(), 1);
    }

    const std::filesystem::path& mixFile() const { return mixFile_; }

private:
    test_support::TempDir dir_;
    // Initialised from dir_, so it must stay declared after it.
    std::filesystem::path mixFile_ = dir_.path() / "mix.wav";
};

} // namespace

const std::filesystem::path& waveMixFile()
{
    static const WaveOutput output;
    return output.mixFile();
}

} // namespace sound::testing
