#include "highscore/high_file.h"

#include "highscore/file_descriptor.h"
#include "highscore/save_lock.h"
#include "ui/io_failure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <exception>
#include <new>
#include <optional>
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

// Tells when the rest of the file cannot matter any more: after the twentieth line, at a Ctrl-Z,
// or inside a line already past the longest one the file may hold. So a huge file costs no
// more than twenty such lines, whether or not it has line ends.
class UsedBytes {
public:
    // How many of `piece`'s bytes are still needed; fewer than all of them ends the reading.
    std::size_t needed(std::string_view piece)
    {
        for (std::size_t i = 0; i < piece.size(); ++i)
            if (endsHere(piece[i]))
                return i + 1;
        return piece.size();
    }

private:
    bool endsHere(char byte)
    {
        if (byte == EndOfText)
            return true;
        if (byte == '\r') {
            lineLength_ = 0;
            return ++lineEnds_ == FileLineCount;
        }
        // One more than the longest line, for the LF after a CR, which belongs to no line.
        return ++lineLength_ > MaxLineLength + 1;
    }

    std::size_t lineEnds_ = 0;
    std::size_t lineLength_ = 0;
};

std::string readUsedBytes(const FileDescriptor& file)
{
    std::string bytes;
    UsedBytes used;
    std::array<char, 4096> chunk{};
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ui::ioFailure(errno);
        const std::string_view piece(chunk.data(), static_cast<std::size_t>(got));
        const auto needed = used.needed(piece);
        bytes += piece.substr(0, needed);
        if (got == 0 || needed < piece.size())
            return bytes;
    }
}

// Start-up goes on whatever happens in the load, so a failure of any kind becomes one that the
// window reports like a damaged file.
ui::Failure asFailure(const std::exception_ptr& caught)
{
    try {
        std::rethrow_exception(caught);
    } catch (const ui::Failure& failure) {
        return failure;
    } catch (const std::bad_alloc&) {
        return ui::Failure("Out of memory");
    } catch (const std::exception& other) {
        return ui::Failure(other.what());
    } catch (...) {
        return ui::Failure("Unknown error");
    }
}

// Nothing when there is no regular file to read, which is no error.
std::optional<LoadResult> loadRegularFile(const fs::path& path)
{
    const auto file = openForReading(path);
    if (!file || !isRegularFile(file))
        return std::nullopt;
    try {
        return parse(readUsedBytes(file));
    } catch (...) {
        return LoadResult{startupDefaults(), asFailure(std::current_exception())};
    }
}

// The game's own platform says access is denied where a directory stands in a file's way.
ui::Failure saveFailure(int errorNumber) { return ui::ioFailure(errorNumber == EISDIR ? EACCES : errorNumber); }

// A table that the player made read-only stays read-only after the save.
std::optional<mode_t> permissionsOf(const fs::path& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & 0777;
}

// Whatever sits at the temporary name, a planted symbolic link included, is removed rather
// than written through; O_EXCL also refuses a link that reappears before the open. What the
// unlink could not remove is a directory.
FileDescriptor createFresh(const fs::path& path)
{
    ::unlink(path.c_str());
    FileDescriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (!file)
        throw saveFailure(errno == EEXIST ? EISDIR : errno);
    return file;
}

void writeAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            throw saveFailure(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The data must be on the disk before the rename makes it the high-score file; a partial file
// is removed again, which also gives back the space on a full disk.
void writeDurably(const fs::path& path, std::string_view bytes, std::optional<mode_t> permissions)
{
    auto file = createFresh(path);
    try {
        if (permissions && ::fchmod(file.get(), *permissions) != 0)
            throw saveFailure(errno);
        writeAll(file, bytes);
        if (::fsync(file.get()) != 0)
            throw saveFailure(errno);
        if (::close(file.release()) != 0)
            throw saveFailure(errno);
    } catch (const ui::Failure&) {
        ::unlink(path.c_str());
        throw;
    }
}

// A rename or link is only durable once the directory reaches the disk. A directory that may be
// written but not read cannot be opened for this; the change then stands unsynced.
void syncDirectory(const FileDescriptor& directory)
{
    if (directory && ::fsync(directory.get()) != 0 && errno != EINVAL)
        throw saveFailure(errno);
}

// A table that does not load is still the player's, perhaps mended by hand, so the save that
// replaces it keeps it under the name of the copy, in place of any kept before. A second name
// on the same file keeps it under one name or the other through a crash at any moment; only
// where the file system has no such links is it moved, and then a crash before the save's own
// rename leaves no table, only the copy.
void keepIfDamaged(const fs::path& dir, const FileDescriptor& directory)
{
    const auto table = dir / FileName;
    const auto current = loadRegularFile(table);
    if (!current || !current->error)
        return;
    const auto copy = dir / DamagedFileName;
    ::unlink(copy.c_str());
    if (::link(table.c_str(), copy.c_str()) != 0 && ::rename(table.c_str(), copy.c_str()) != 0)
        throw saveFailure(errno);
    syncDirectory(directory);
}

} // namespace

LoadResult load(const fs::path& dir)
{
    return loadRegularFile(dir / FileName).value_or(LoadResult{startupDefaults(), std::nullopt});
}

void save(const fs::path& dir, const HighTable& table)
{
    const SaveLock lock(dir);
    const auto temp = dir / TempFileName;
    const auto target = dir / FileName;
    writeDurably(temp, format(table), permissionsOf(target));
    keepIfDamaged(dir, lock.directory());
    if (::rename(temp.c_str(), target.c_str()) != 0)
        throw saveFailure(errno);
    syncDirectory(lock.directory());
}

void clear(const fs::path& dir) { ::unlink((dir / FileName).c_str()); }

} // namespace highscore
