#include "shell/output_clash.h"

#include "highscore/table_file_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>
#include <tuple>
#include <vector>

namespace shell {
namespace {

namespace fs = std::filesystem;

// A file by what the file system knows it as: an existing one by its device and inode, one that
// does not exist yet by its folder's and the name it would be made under.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name; // empty for an existing file

    bool operator==(const FileIdentity&) const = default;
};

// As many links as the kernel follows in one path.
constexpr int MostLinks = 40;

std::optional<FileIdentity> identityOf(const fs::path& path, int linksLeft = MostLinks);

std::optional<FileIdentity> identityOfLinkTarget(const fs::path& link, int linksLeft)
{
    std::array<char, 4096> target{};
    const auto length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) == target.size() || linksLeft == 0)
        return std::nullopt;
    const fs::path leadsTo(std::string_view(target.data(), static_cast<std::size_t>(length)));
    return identityOf(leadsTo.is_absolute() ? leadsTo : link.parent_path() / leadsTo, linksLeft - 1);
}

// Opening the path for writing makes the file where nothing stands at its name, also at the end
// of a dangling link; where even its folder is missing, nothing can be made.
std::optional<FileIdentity> identityOfNewFile(const fs::path& path, int linksLeft)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0)
        return S_ISLNK(status.st_mode) ? identityOfLinkTarget(path, linksLeft) : std::nullopt;
    const auto name = path.filename();
    const auto folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (name.empty() || name == "." || name == ".." || ::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, name.string()};
}

std::optional<FileIdentity> identityOf(const fs::path& path, int linksLeft)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? identityOfNewFile(path, linksLeft) : std::nullopt;
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, {}};
}

struct NamedFile {
    fs::path path;
    std::string role;
};

// What an output may not be: the table's files, the recording and, for the second output, the first.
std::vector<NamedFile> filesTheGameKeeps(const CommandLine& line, const std::optional<fs::path>& dataDir)
{
    std::vector<NamedFile> kept;
    if (dataDir)
        for (const auto& file : highscore::tableFileNames(*dataDir))
            kept.push_back({file.path, std::string(file.role)});
    if (!line.play.empty())
        kept.push_back({line.play, "the recording being played"});
    return kept;
}

} // namespace

std::optional<std::string> clashingOutput(const CommandLine& line, const std::optional<fs::path>& dataDir)
{
    auto kept = filesTheGameKeeps(line, dataDir);
    for (const auto& [option, path] : {std::tuple{"--record", line.record}, std::tuple{"--trace", line.trace}}) {
        if (path.empty())
            continue;
        const auto output = identityOf(path);
        if (output)
            for (const auto& file : kept)
                if (identityOf(file.path) == output)
                    return std::string(option) + " " + path.string() + " is the same file as " + file.role + " " +
                           file.path.string() + "; name another file";
        kept.push_back({path, std::string("the ") + option + " file"});
    }
    return std::nullopt;
}

} // namespace shell
