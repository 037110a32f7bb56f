#include "highscore/high_file.h"

#include "highscore/file_descriptor.h"
#include "ui/io_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>

namespace highscore {
namespace {

namespace fs = std::filesystem;

// Non-blocking, so that a FIFO planted at the name cannot hang start-up in open().
FileDescriptor openForReading(const fs::path& path)
{
    return FileDescriptor{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
}

bool isRegularFile(const FileDescriptor& file)
{
    struct stat status {};
    return ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

// Stops as soon as the rest of the file cannot matter any more, so a huge file costs no more
// than its first twenty lines.
std::string readUsedBytes(const FileDescriptor& file)
{
    std::string bytes;
    std::size_t lineEnds = 0;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ui::ioFailure(errno);
        const std::string_view piece(chunk.data(), static_cast<std::size_t>(got));
        bytes += piece;
        lineEnds += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\r'));
        if (got == 0 || lineEnds >= FileLineCount || piece.find(EndOfText) != piece.npos)
            return bytes;
    }
}

// Whatever sits at the temporary name, a planted symbolic link included, is removed rather
// than written through; O_EXCL also refuses a link that reappears before the open.
FileDescriptor createFresh(const fs::path& path)
{
    ::unlink(path.c_str());
    FileDescriptor file{
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (!file)
        throw ui::ioFailure(errno);
    return file;
}

void writeAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw ui::ioFailure(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The data must be on the disk before the rename makes it the high-score file; a partial file
// is removed again, which also gives back the space on a full disk.
void writeDurably(const fs::path& path, std::string_view bytes)
{
    auto file = createFresh(path);
    try {
        writeAll(file, bytes);
        if (::fsync(file.get()) != 0)
            throw ui::ioFailure(errno);
        if (::close(file.release()) != 0)
            throw ui::ioFailure(errno);
    } catch (const ui::Failure&) {
        ::unlink(path.c_str());
        throw;
    }
}

// The rename is only durable once the directory reaches the disk. A directory that may be
// written but not read cannot be opened for this; the rename then stands unsynced.
void syncDirectory(const fs::path& dir)
{
    const FileDescriptor directory{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory && ::fsync(directory.get()) != 0 && errno != EINVAL)
        throw ui::ioFailure(errno);
}

} // namespace

LoadResult load(const fs::path& dir)
{
    const auto file = openForReading(dir / FileName);
    if (!file || !isRegularFile(file))
        return {startupDefaults(), std::nullopt};
    try {
        const auto bytes = readUsedBytes(file);
        return parse(bytes);
    } catch (const ui::Failure& failure) {
        return {startupDefaults(), failure};
    }
}

void save(const fs::path& dir, const HighTable& table)
{
    const auto temp = dir / TempFileName;
    writeDurably(temp, format(table));
    if (::rename(temp.c_str(), (dir / FileName).c_str()) != 0)
        throw ui::ioFailure(errno);
    syncDirectory(dir);
}

void clear(const fs::path& dir)
{
    ::unlink((dir / FileName).c_str());
}

} // namespace highscore
