#include "highscore/high_file.h"

#include "highscore/added_rows.h"
#include "highscore/file_descriptor.h"
#include "highscore/save_lock.h"
#include "highscore/table_place.h"
#include "ui/io_failure.h"

#include <fcntl.h>
#include <stdio.h>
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

// A table read from a regular file, with the bytes it was read from.
struct ReadTable {
    LoadResult loaded;
    SeenBytes seen;
};

ReadTable readTable(const FileDescriptor& file)
{
    try {
        auto bytes = readUsedBytes(file);
        auto loaded = parse(bytes);
        return ReadTable{std::move(loaded), std::move(bytes)};
    } catch (...) {
        return ReadTable{LoadResult{startupDefaults(), asFailure(std::current_exception())}, std::nullopt};
    }
}

// The bytes of `written` that a reader takes in: the file's last LF belongs to no line.
std::string usedBytesOf(std::string_view written)
{
    UsedBytes used;
    return std::string(written.substr(0, used.needed(written)));
}

// What a save finds at the table's name under the lock. A regular file that the player may not
// open is no passing error: replaced without a copy, its scores would be lost for good. Nothing at
// all there is told apart from something that holds no table, since a file that is gone was
// deleted.
enum class Found { Nothing, NoTable, Table, KeepBeside };

struct FoundTable {
    Found kind = Found::NoTable;
    HighTable table;
    SeenBytes seen;
};

bool isUnreadableRegularFile(const fs::path& path, int openError)
{
    struct stat status {};
    return (openError == EACCES || openError == EPERM) && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

FoundTable findTable(const fs::path& path)
{
    const auto file = openForReading(path);
    if (!file && errno == ENOENT)
        return {Found::Nothing, {}, std::nullopt};
    if (!file)
        return {isUnreadableRegularFile(path, errno) ? Found::KeepBeside : Found::NoTable, {}, std::nullopt};
    if (!isRegularFile(file))
        return {};
    auto read = readTable(file);
    if (read.loaded.error)
        return {Found::KeepBeside, {}, std::nullopt};
    return {Found::Table, std::move(read.loaded.table), std::move(read.seen)};
}

// The game's own platform says access is denied where a directory stands in a file's way.
ui::Failure saveFailure(int errorNumber) { return ui::ioFailure(errorNumber == EISDIR ? EACCES : errorNumber); }

// A table that the player made read-only stays read-only after the save, but its owner can
// always read it, or no score would ever stick again.
std::optional<mode_t> permissionsOf(const fs::path& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return (status.st_mode & 0777) | S_IRUSR;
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

bool isNameTaken(int errorNumber) { return errorNumber == EEXIST || errorNumber == EISDIR || errorNumber == ENOTEMPTY; }

// Gives the table the name `copy` too. A second name on the same file keeps it under one name or
// the other through a crash at any moment; only where the file system has no such links, or
// refuses one to a file of someone else's, is it moved, and then a crash before the save's own
// rename leaves no table, only the copy. False where something that cannot go holds the name.
bool keptAs(const fs::path& table, const fs::path& copy, bool replacing)
{
    if (replacing)
        ::unlink(copy.c_str());
    if (::link(table.c_str(), copy.c_str()) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    const int moved = replacing ? ::rename(table.c_str(), copy.c_str())
                                : ::renameat2(AT_FDCWD, table.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE);
    if (moved == 0)
        return true;
    if (isNameTaken(errno))
        return false;
    throw saveFailure(errno);
}

// A table that does not load is still the player's, perhaps mended by hand, so the save that
// replaces it keeps it under the name of the copy, in place of any kept before. Where that name
// is held by something that cannot be replaced, the first free numbered name takes the copy and
// nothing there is replaced, so the table is never lost and the save still lands.
void keepBeside(const TablePlace& place, const FileDescriptor& directory)
{
    for (int n = 0; n <= NumberedCopies; ++n) {
        if (keptAs(place.file, keptCopyName(place, n), n == 0)) {
            syncDirectory(directory);
            return;
        }
    }
    throw saveFailure(EACCES);
}

// Another copy of the game has saved since this one last saw the file: its table, with this
// copy's rows inserted, is what both copies played for. A file this copy saw that is gone was
// cleared, by another copy or by hand: the rows it held must not come back with this save.
HighTable tableToSave(const HighTable& own, const FoundTable& found, const SaveBasis* basis, bool& merged)
{
    const bool cleared = basis && basis->seen && found.kind == Found::Nothing;
    merged = cleared || (basis && found.kind == Found::Table && found.seen != basis->seen);
    if (!merged)
        return own;
    HighTable table = cleared ? resetDefaults() : found.table;
    insertAll(table, basis->added);
    return table;
}

SaveResult saveLocked(const fs::path& dir, const HighTable& own, const SaveBasis* basis,
                      const std::function<void()>& whileWaiting)
{
    const auto place = tablePlace(dir);
    const SaveLock lock(place.dir, whileWaiting);
    const auto found = findTable(place.file);
    SaveResult result;
    result.table = tableToSave(own, found, basis, result.merged);
    const auto bytes = format(result.table);
    writeDurably(place.temp, bytes, permissionsOf(place.file));
    try {
        if (found.kind == Found::KeepBeside)
            keepBeside(place, lock.directory());
    } catch (const ui::Failure&) {
        ::unlink(place.temp.c_str());
        throw;
    }
    if (::rename(place.temp.c_str(), place.file.c_str()) != 0)
        throw saveFailure(errno);
    syncDirectory(lock.directory());
    result.seen = usedBytesOf(bytes);
    return result;
}

} // namespace

LoadedTable load(const fs::path& dir)
{
    const auto file = openForReading(dir / FileName);
    if (!file || !isRegularFile(file))
        return {LoadResult{startupDefaults(), std::nullopt}, std::nullopt};
    auto read = readTable(file);
    return {std::move(read.loaded), std::move(read.seen)};
}

SaveResult saveMerging(const fs::path& dir, const HighTable& table, const SaveBasis& basis,
                       const std::function<void()>& whileWaiting)
{
    try {
        return saveLocked(dir, table, &basis, whileWaiting);
    } catch (const ui::Failure& failure) {
        return SaveResult{table, failure, false, std::nullopt};
    }
}

void save(const fs::path& dir, const HighTable& table) { saveLocked(dir, table, nullptr, {}); }

void clear(const fs::path& dir, const std::function<void()>& whileWaiting)
{
    std::optional<SaveLock> lock;
    try {
        lock.emplace(tablePlace(dir).dir, whileWaiting);
    } catch (const ui::Failure&) {
        // As without the lock: "Clear" reports nothing, and the table still goes.
    }
    ::unlink((dir / FileName).c_str());
}

} // namespace highscore
