#include "sound/openal/short_period_config.h"

#include "sound/openal/real_time_rights.h"

#include <stdlib.h>

#include <fstream>
#include <system_error>

namespace sound {

namespace {

// Three periods of 252 frames at 44100 Hz keep the game's stream at 17 ms through a sound server,
// its share included, against 70 ms with OpenAL Soft's own 1024 x 3. Two periods would halve
// that, but a server adds its own share on top of two periods, and OpenAL Soft 1.19 then writes
// late and the stream runs dry many times a second; shorter periods run dry on a busy machine.
// A sound starts at the next period, and the start lights' 500 ms are 87.5 of these periods, so
// each beep lands within 3 ms of its place whichever period it falls in, as long as the mixer is
// on time: it asks for a real-time priority where the user may have one. Asked for anywhere
// else, OpenAL Soft would print its refusal at every start of the mixer, each resume included.
constexpr const char* Setting = "[general]\nperiod_size = 252\nperiods = 3\n";
constexpr const char* RealTimeSetting = "rt-prio = 1\n";

constexpr const char* ConfigDirs = "XDG_CONFIG_DIRS";
// What the XDG base directory rules give when the variable is unset or empty.
constexpr const char* DefaultConfigDirs = "/etc/xdg";

std::optional<std::filesystem::path> writtenSetting()
{
    std::error_code error;
    std::string pattern = std::filesystem::temp_directory_path(error) / "dunvik-openal-XXXXXX";
    if (error || ::mkdtemp(pattern.data()) == nullptr)
        return std::nullopt;
    const std::filesystem::path dir = pattern;
    std::ofstream file(dir / "alsoft.conf");
    file << Setting;
    if (mayUseRealTimePriority())
        file << RealTimeSetting;
    return dir;
}

} // namespace

ShortPeriodConfig::ShortPeriodConfig() : dir_(writtenSetting())
{
    if (!dir_)
        return;
    const char* previous = ::getenv(ConfigDirs);
    if (previous)
        previousDirs_ = previous;
    const std::string dirs = previous && *previous ? previous : DefaultConfigDirs;
    ::setenv(ConfigDirs, (dirs + ':' + dir_->string()).c_str(), 1);
}

ShortPeriodConfig::~ShortPeriodConfig()
{
    if (!dir_)
        return;
    if (previousDirs_)
        ::setenv(ConfigDirs, previousDirs_->c_str(), 1);
    else
        ::unsetenv(ConfigDirs);
    std::error_code ignored;
    std::filesystem::remove_all(*dir_, ignored);
}

} // namespace sound
