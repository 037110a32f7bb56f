#include "highscore/save_lock.h"

#include "ui/io_failure.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace highscore {
namespace {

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

} // namespace

SaveLock::SaveLock(const std::filesystem::path& dir, const std::function<void()>& whileWaiting)
    : directory_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!directory_)
        return;
    const auto deadline = std::chrono::steady_clock::now() + LongestWait;
    while (heldElsewhere(directory_.get())) {
        if (std::chrono::steady_clock::now() >= deadline)
            throw ui::ioFailure(EACCES);
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_for(RetryPause);
    }
}

} // namespace highscore
