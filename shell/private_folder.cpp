#include "shell/private_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <system_error>

namespace shell {

namespace {

constexpr std::string_view Prefix = "dunvik-private-";
// Between its making and its lock a folder is younger than this; one that old and unlocked is
// no running copy's.
constexpr auto Settled = std::chrono::seconds(10);

int openFolder(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A folder of this user's named as ours, old enough to hold its copy's lock, that no one holds.
bool isAbandoned(const std::filesystem::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(Prefix) || name.size() != Prefix.size() + 6)
        return false;
    const int folder = openFolder(entry.path());
    if (folder < 0)
        return false;
    struct stat status {};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const bool ours = ::fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
                      std::chrono::seconds(status.st_mtime) + Settled < now;
    const bool unheld = ours && ::flock(folder, LOCK_EX | LOCK_NB) == 0;
    ::close(folder);
    return unheld;
}

} // namespace

void removeAbandonedPrivateFolders()
{
    std::error_code failed;
    std::filesystem::directory_iterator entries(std::filesystem::temp_directory_path(failed), failed);
    for (; !failed && entries != std::filesystem::directory_iterator(); entries.increment(failed))
        if (isAbandoned(*entries)) {
            std::error_code ignored;
            std::filesystem::remove_all(entries->path(), ignored);
        }
}

PrivateFolder::PrivateFolder()
{
    removeAbandonedPrivateFolders();
    std::string name = (std::filesystem::temp_directory_path() / (std::string(Prefix) + "XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        throw std::filesystem::filesystem_error("cannot make a private folder", name,
                                                std::error_code(errno, std::generic_category()));
    outer_ = name;
    lock_ = openFolder(outer_);
    if (lock_ >= 0)
        ::flock(lock_, LOCK_EX | LOCK_NB);
    // The lock is the outer folder's, so nothing in the inner one meets it: a save there locks
    // its own folder.
    path_ = outer_ / "files";
    std::error_code failed;
    if (!std::filesystem::create_directory(path_, failed)) {
        release();
        throw std::filesystem::filesystem_error("cannot make a private folder", path_, failed);
    }
}

PrivateFolder::~PrivateFolder() { release(); }

void PrivateFolder::release()
{
    std::error_code ignored;
    std::filesystem::remove_all(outer_, ignored);
    if (lock_ >= 0)
        ::close(lock_);
}

} // namespace shell
