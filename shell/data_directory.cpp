#include "shell/data_directory.h"

#include "ui/io_failure.h"
#include "ui/shown_path.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace shell {
namespace {

namespace fs = std::filesystem;

std::optional<std::string_view> environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

// Judges the spelling alone; whether the directory exists is not looked up here.
bool isAbsoluteDirectoryName(std::optional<std::string_view> value)
{
    return value && !value->empty() && fs::path(*value).is_absolute();
}

} // namespace

std::optional<fs::path> userDataDirectory(std::optional<std::string_view> xdgDataHome,
                                          std::optional<std::string_view> home)
{
    if (isAbsoluteDirectoryName(xdgDataHome))
        return fs::path(*xdgDataHome) / "dunvik";
    if (isAbsoluteDirectoryName(home))
        return fs::path(*home) / ".local" / "share" / "dunvik";
    return std::nullopt;
}

std::optional<fs::path> dataDirectory(const CommandLine& line)
{
    switch (line.dataPlace) {
    case DataPlace::Explicit:
        return line.dataDir;
    case DataPlace::UserData:
        return userDataDirectory(environmentValue("XDG_DATA_HOME"), environmentValue("HOME"));
    case DataPlace::WorkingDirectory:
        break;
    }
    return fs::path(".");
}

// The box names the folder and, where another path is at fault, that one too: "I/O error 20"
// alone does not tell the player which of the paths given is a file.
// A long path is shortened in the middle, so the reason after it always stays in the box.
ui::Failure folderFailure(const fs::path& dir, const fs::path& atFault, int errorNumber)
{
    const std::string shownAtFault = ui::shownPath(atFault.string());
    const std::string reason = errorNumber == ENOTDIR
                                   ? shownAtFault + " is not a directory"
                                   : std::string(ui::ioFailure(errorNumber).what()) + ": " + shownAtFault;
    return ui::Failure("The high scores cannot be kept in " + ui::shownPath(dir.string()) + ": " + reason);
}

// The nearest of `dir` and its parents that exists and is no directory, the cause of ENOTDIR.
fs::path nonDirectoryOnTheWay(const fs::path& dir)
{
    struct stat status {};
    // With a file /a/f and the wanted path /a/f/x, stat fails on /a/f/x, succeeds on /a/f and
    // finds no directory, so /a/f is returned.
    for (fs::path p = dir; !p.empty(); p = p.parent_path())
        if (::stat(p.c_str(), &status) == 0)
            return S_ISDIR(status.st_mode) ? dir : p;
    return dir;
}

std::optional<ui::Failure> createDataDirectory(const fs::path& dir)
{
    std::vector<fs::path> missing;
    struct stat status {};
    // Collects the missing directories deepest first. If only /a exists, /a/b/c gives /a/b/c and
    // then /a/b. A relative path ends the walk when its parent becomes empty.
    for (fs::path p = dir; !p.empty() && ::stat(p.c_str(), &status) != 0; p = p.parent_path()) {
        if (errno != ENOENT)
            return folderFailure(dir, errno == ENOTDIR ? nonDirectoryOnTheWay(p) : p, errno);
        missing.push_back(p);
    }
    // Goes backwards so that each parent exists before its child. EEXIST is accepted because the
    // directory may have appeared since the walk.
    for (auto p = missing.rbegin(); p != missing.rend(); ++p)
        if (::mkdir(p->c_str(), 0700) != 0 && errno != EEXIST)
            return folderFailure(dir, *p, errno);
    // Looks again because EEXIST does not tell a directory from a file, and because nothing was
    // created if the path already existed.
    if (::stat(dir.c_str(), &status) != 0)
        return folderFailure(dir, dir, errno);
    if (!S_ISDIR(status.st_mode))
        return folderFailure(dir, dir, ENOTDIR);
    return std::nullopt;
}

ui::Failure noUserDataDirectory()
{
    return ui::Failure("Neither XDG_DATA_HOME nor HOME names a directory for the high scores, so they are not "
                       "kept; choose one with --data-dir DIR");
}

} // namespace shell
