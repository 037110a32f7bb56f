#include "highscore/table_place.h"

#include "highscore/high_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace highscore {
namespace {

namespace fs = std::filesystem;

// Only the player (or root, who may write anywhere) can change what such a folder holds, so a
// link in it is the player's choice and cannot be swapped for another between look and save.
bool writableByPlayerAlone(const fs::path& dir)
{
    struct stat status {};
    return ::stat(dir.c_str(), &status) == 0 && (status.st_uid == ::geteuid() || status.st_uid == 0) &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool isPlayersOwnLink(const fs::path& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && status.st_uid == ::geteuid();
}

// The regular file at the end of the link's chain; nothing for a dangling link or a loop.
std::optional<fs::path> regularTarget(const fs::path& link)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(link.c_str(), nullptr), &std::free);
    struct stat status {};
    if (!resolved || ::stat(resolved.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return fs::path(resolved.get());
}

TablePlace placeOf(const fs::path& dir, const fs::path& file)
{
    const auto copyName = file.filename().string() + ".bad";
    return {dir, file, dir / TempFileName, dir / copyName};
}

} // namespace

fs::path keptCopyName(const TablePlace& place, int n)
{
    return n == 0 ? place.keptCopy : fs::path(place.keptCopy.string() + '.' + std::to_string(n));
}

TablePlace tablePlace(const fs::path& dir)
{
    const auto file = dir / FileName;
    if (isPlayersOwnLink(file) && writableByPlayerAlone(dir))
        if (const auto target = regularTarget(file))
            return placeOf(target->parent_path(), *target);
    return placeOf(dir, file);
}

} // namespace highscore
