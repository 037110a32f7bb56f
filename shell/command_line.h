#pragma once

#include "ui/fitting_scale.h"
#include "ui/window_mode.h"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shell {

// Where the high-score file lives: the working directory unless an option says otherwise.
enum class DataPlace { WorkingDirectory, UserData, Explicit };

struct CommandLine {
    bool help = false;
    bool version = false;
    DataPlace dataPlace = DataPlace::WorkingDirectory;
    std::filesystem::path dataDir;            // for DataPlace::Explicit
    ui::ScaleRule scale;                      // how large the playfield is drawn
    std::optional<ui::WindowMode> windowMode; // a framed window or the full screen; none: as set
    bool settings = false;                    // the game starts with the settings dialog open
    std::filesystem::path record;             // where to write a recording of the session; empty: none
    std::filesystem::path trace;              // where to write the session's trace; empty: none
    std::filesystem::path play;               // a recording to show instead of a game; empty: none
};

// A command line the game does not understand; what() is the one-line complaint.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int MinScale = 1;
inline constexpr int MaxScale = 8;

// The arguments after the program name. Throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// The one line that follows a complaint about the command line.
std::string_view usageLine();

// What --help prints.
std::string helpText();

} // namespace shell
