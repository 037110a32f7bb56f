// With no usable sound device (CTest names an OpenAL driver that does not exist), the bank
// cannot open and the game does not start; one line on stderr says what was tried.

#include "sound/openal/configured_drivers.h"
#include "sound/openal/openal_output.h"
#include "sound/sfx_audio.h"
#include "tests/support/temp_dir.h"
#include "ui/clock.h"
#include "ui/failure.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace sound {
namespace {

// Compared for equality, newline included, so a second line or any other output on stderr fails
// the tests.
const std::string NoDeviceLine = "dunvik: no sound device: OpenAL Soft could not open its default output (drivers "
                                 "tried: dunvik-no-such-driver, from ALSOFT_DRIVERS); to play silently, start the "
                                 "game with ALSOFT_DRIVERS=null\n";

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
    // The capture has already been taken back, so the expected text covers the output of Open()
    // alone.
    EXPECT_THROW(audio.Sound(0), ui::Failure);
    EXPECT_EQ(said, NoDeviceLine);
}

TEST(OpenAlNoDevice, ADeviceThatStaysAwayIsReportedOnce)
{
    const auto output = openalOutput();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(output->Create());
    // The capture spans Create() and all five retries, and must still hold the line just once.
    for (int retry = 0; retry < 5; ++retry)
        output->Restore();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), NoDeviceLine);
}

// Sets the variables OpenAL Soft reads its configuration by for one test, and puts back what was.
class Environment {
public:
    // A value of nullopt removes the variable for the test, which is not the same as setting it to
    // an empty string.
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values)
    {
        for (const auto& [name, value] : values) {
            // The old value is copied into a string before set() runs, because changing the
            // environment may invalidate the pointer getenv gave.
            const char* previous = ::getenv(name.c_str());
            previous_[name] = previous ? std::optional<std::string>(previous) : std::nullopt;
            set(name, value);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : previous_)
            set(name, value);
    }
    // A copy would put the old values back a second time, at the end of its own life.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void set(const std::string& name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    // Holds nullopt for a variable that was not set, so that the destructor unsets it again.
    std::map<std::string, std::optional<std::string>> previous_;
};

void write(const std::filesystem::path& file, const std::string& text)
{
    // The file may lie in a directory that does not exist yet, as xdg/alsoft.conf does.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the next lookup.
    std::ofstream(file) << text;
}

TEST(ConfiguredDrivers, NameWhatTheUsersConfigurationSetsAndWhere)
{
    // Declared before the environment, so the variables are put back before the directory they
    // point into is removed.
    const test_support::TempDir home;
    const auto rc = home.path() / ".alsoftrc";
    const auto named = home.path() / "named.conf";
    const auto xdg = home.path() / "xdg" / "alsoft.conf";
    // ALSOFT_CONF and ALSOFT_DRIVERS are listed although they start out unset: the test sets them
    // directly further down, and only names listed here are restored.
    Environment environment({{"ALSOFT_DRIVERS", std::nullopt},
                             {"HOME", home.path().string()},
                             {"XDG_CONFIG_HOME", std::nullopt},
                             {"XDG_CONFIG_DIRS", (home.path() / "xdg").string()},
                             {"ALSOFT_CONF", std::nullopt}});
    // None of the files exists yet. From here on each step adds a source that outranks those
    // before it, and the earlier ones stay in place.
    EXPECT_EQ(configuredDrivers(), "its built-in list");

    write(xdg, "[general]\nperiods = 3\ndrivers = alsa\n");
    EXPECT_EQ(configuredDrivers(), "alsa, from " + xdg.string());
    // A later file wins; another section's "drivers" and a comment are not the list.
    write(rc, "drivers = \"pulse,alsa\" # the desk's card\n[pulse]\ndrivers = oss\n");
    EXPECT_EQ(configuredDrivers(), "pulse,alsa, from " + rc.string());
    // The capital letter checks that the section is found whatever its case; the file before it
    // had its list above any section header.
    write(named, "[General]\ndrivers = oss\n");
    ::setenv("ALSOFT_CONF", named.c_str(), 1);
    EXPECT_EQ(configuredDrivers(), "oss, from " + named.string());
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    EXPECT_EQ(configuredDrivers(), "null, from ALSOFT_DRIVERS");
}

} // namespace
} // namespace sound
