/*
 * Forks a child that mounts a small tmpfs over the directory, runs the preparation, uses up the
 * space left and sends the body's result back through a pipe. The parent reads until the pipe
 * closes, then reaps the child and turns its exit status into the report, nullopt or an exception.
 * Both callbacks run in the child, so variables they change keep their old values in the parent.
 */
#include "full_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace highscore::testing {
namespace {

constexpr int NoNamespace = 77;

bool writeProcFile(const char* path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

// Maps our own user to root inside the new namespace, which may then mount a tmpfs.
bool enterOwnNamespace(const std::filesystem::path& dir)
{
    // Both ids are read before unshare, because the new user namespace reports overflow ids until
    // its maps are written.
    const auto uid = std::to_string(::getuid());
    const auto gid = std::to_string(::getgid());
    // The order matters: an unprivileged process may write gid_map only after setgroups is denied,
    // and the mounts need the new namespace.
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeProcFile("/proc/self/setgroups", "deny") &&
           writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
           writeProcFile("/proc/self/gid_map", "0 " + gid + " 1") &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
}

void fillUp(const std::filesystem::path& dir)
{
    const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::array<char, 4096> block{};
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

void writeAll(int fd, const std::string& text)
{
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto written = ::write(fd, rest.data(), rest.size());
        if (written <= 0)
            return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

[[noreturn]] void runChild(int out, const std::filesystem::path& dir, const std::function<void()>& prepare,
                           const std::function<std::string()>& body)
{
    if (!enterOwnNamespace(dir))
        ::_exit(NoNamespace);
    try {
        prepare();
        fillUp(dir);
        writeAll(out, body());
    } catch (...) {
        ::_exit(1);
    }
    ::_exit(0);
}

std::string readAll(int fd)
{
    std::string text;
    std::array<char, 4096> chunk{};
    ssize_t got = 0;
    while ((got = ::read(fd, chunk.data(), chunk.size())) > 0)
        text.append(chunk.data(), static_cast<std::size_t>(got));
    return text;
}

} // namespace

std::optional<std::string> runOnFullDisk(const std::filesystem::path& dir, const std::function<void()>& prepare,
                                         const std::function<std::string()>& body)
{
    std::array<int, 2> pipeEnds{};
    if (::pipe(pipeEnds.data()) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        runChild(pipeEnds[1], dir, prepare, body);
    }
    ::close(pipeEnds[1]);
    // Reading comes before waitpid: with a report larger than the pipe's buffer, the child would
    // block in write while the parent waited for it to exit.
    auto report = readAll(pipeEnds[0]);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == NoNamespace)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the full-disk child failed");
    return report;
}

} // namespace highscore::testing
