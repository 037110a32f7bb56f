#include "shell/data_directory.h"

#include "ui/io_failure.h"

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

std::optional<ui::Failure> createDataDirectory(const fs::path& dir)
{
    std::vector<fs::path> missing;
    struct stat status {};
    for (fs::path p = dir; !p.empty() && ::stat(p.c_str(), &status) != 0; p = p.parent_path()) {
        if (errno != ENOENT)
            return ui::ioFailure(errno);
        missing.push_back(p);
    }
    for (auto p = missing.rbegin(); p != missing.rend(); ++p)
        if (::mkdir(p->c_str(), 0700) != 0 && errno != EEXIST)
            return ui::ioFailure(errno);
    if (::stat(dir.c_str(), &status) != 0)
        return ui::ioFailure(errno);
    if (!S_ISDIR(status.st_mode))
        return ui::ioFailure(ENOTDIR);
    return std::nullopt;
}

} // namespace shell
