#include "highscore/save_lock.h"

#include "highscore/high_file.h"
#include "ui/io_failure.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace highscore {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A save takes milliseconds even on a slow disk; a copy that holds the lock for longer has
// stopped, and the player is told rather than kept waiting.
constexpr auto LongestWait = 5s;
constexpr auto RetryPause = 10ms;

// Takes the lock when it is free. A file system without locks counts as free.
bool heldElsewhere(int fd)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result != 0 && errno == EWOULDBLOCK;
}

void waitForLock(const FileDescriptor& file, std::chrono::steady_clock::time_point deadline,
                 const std::function<void()>& whileWaiting)
{
    while (heldElsewhere(file.get())) {
        if (std::chrono::steady_clock::now() >= deadline)
            throw ui::ioFailure(EACCES);
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_for(RetryPause);
    }
}

// Non-blocking, so a FIFO planted at the name cannot hang the save; a planted link is not followed
// out of the folder. Open for writing where it may be, as NFS locks only such a file for good;
// elsewhere the file's read bit is enough, so another player's copy can lock it too.
FileDescriptor openLockFile(const fs::path& dir, int create)
{
    const auto path = dir / LockFileName;
    const auto openAs = [&](int access) {
        return FileDescriptor{::open(path.c_str(), access | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | create,
                                     S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH)};
    };
    auto file = openAs(O_RDWR);
    if (!file && errno == EACCES)
        return openAs(O_RDONLY);
    return file;
}

// The lock file the folder's lock stands in for: anything but a regular file there would lock
// nothing that the other copies lock.
FileDescriptor neededLockFile(const fs::path& dir)
{
    auto file = openLockFile(dir, O_CREAT);
    if (!file)
        throw ui::ioFailure(errno == EISDIR || errno == ELOOP ? EACCES : errno);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw ui::ioFailure(EACCES);
    return file;
}

// Beside a locked folder the lock file only counts where it exists and is a regular file.
FileDescriptor existingLockFile(const fs::path& dir)
{
    auto file = openLockFile(dir, 0);
    struct stat status {};
    if (file && (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)))
        return FileDescriptor{-1};
    return file;
}

// Someone who may save into the folder cannot open it: that copy locks only the lock file.
bool writableWithoutReading(const FileDescriptor& directory)
{
    struct stat status {};
    if (::fstat(directory.get(), &status) != 0)
        return false;
    const auto mode = status.st_mode;
    return ((mode & S_IWUSR) && !(mode & S_IRUSR)) || ((mode & S_IWGRP) && !(mode & S_IRGRP)) ||
           ((mode & S_IWOTH) && !(mode & S_IROTH));
}

// The lock file is made by whichever copy comes first, so that none of them locks a file that
// the others have not found yet.
FileDescriptor lockFileBeside(const fs::path& dir, const FileDescriptor& directory)
{
    if (!directory)
        return neededLockFile(dir);
    return writableWithoutReading(directory) ? neededLockFile(dir) : existingLockFile(dir);
}

} // namespace

SaveLock::SaveLock(const fs::path& dir, const std::function<void()>& whileWaiting)
    : directory_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      lockFile_(lockFileBeside(dir, directory_))
{
    const auto deadline = std::chrono::steady_clock::now() + LongestWait;
    if (directory_)
        waitForLock(directory_, deadline, whileWaiting);
    if (lockFile_)
        waitForLock(lockFile_, deadline, whileWaiting);
}

} // namespace highscore
