/*
 * Finds, reads and replaces the settings file. Reading opens the file, takes a bounded number of
 * bytes and has them parsed, and notes whether all of it was clean. Writing makes the folder, sets
 * an unclean file aside, fills and syncs a temporary file and renames it over the old name, in
 * that order, so that the name never stands for a half-written file. The helpers that can fail
 * return nothing on success and a reason otherwise, which the public functions turn into a message
 * for the player.
 */
#include "shell/settings_file.h"

#include "highscore/file_descriptor.h"
#include "shell/settings_text.h"
#include "ui/io_failure.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace shell {
namespace {

namespace fs = std::filesystem;
using highscore::FileDescriptor;

std::optional<std::string_view> environmentValue(const char* name)
{
    // An unset variable gives nothing, a set but empty one an empty view; isAbsoluteDirectoryName
    // refuses both. The view points into the environment and is not a copy.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string_view>(value) : std::nullopt;
}

bool isAbsoluteDirectoryName(std::optional<std::string_view> value)
{
    return value && !value->empty() && fs::path(*value).is_absolute();
}

std::string reasonOf(int errorNumber) { return ui::ioFailure(errorNumber).text(); }

// What was read, or why nothing could be.
struct FileText {
    std::string bytes;
    bool missing = false;
    bool cut = false; // longer than MaxSettingsBytes
    std::optional<std::string> failure;
};

std::optional<std::string> readAll(const FileDescriptor& file, std::string& bytes)
{
    std::array<char, 4096> chunk{};
    // Reads on at exactly the limit, to tell a file of that size from a longer one: 16 full chunks
    // make 65536 bytes, and a 17th read that brings anything shows the file is too long. The
    // buffer thus never exceeds the limit by more than one chunk.
    while (bytes.size() <= MaxSettingsBytes) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        // A signal came before any byte was read; the read is simply repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return reasonOf(errno);
        if (got == 0)
            break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return std::nullopt;
}

// Non-blocking, so that a FIFO planted at the name cannot hang the start in open().
FileText readText(const fs::path& path)
{
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (!file)
        // A folder on the way that is a file (a home that is no folder) holds no settings either.
        return errno == ENOENT || errno == ENOTDIR ? FileText{{}, true, false, std::nullopt}
                                                   : FileText{{}, false, false, reasonOf(errno)};
    struct stat status {};
    // Asked of the open descriptor and not of the path, so the answer is about the very file that
    // will be read. A folder can be opened for reading and is turned away only here.
    if (::fstat(file.get(), &status) != 0)
        return {{}, false, false, reasonOf(errno)};
    if (!S_ISREG(status.st_mode))
        return {{}, false, false, "it is not a file"};
    FileText text;
    text.failure = readAll(file, text.bytes);
    if (text.bytes.size() > MaxSettingsBytes) {
        // Only whole lines count: the one the limit cuts through may have lost its end.
        text.bytes.resize(MaxSettingsBytes);
        // Keeps the last newline itself: with it at index 65000, 65001 bytes stay. With no newline
        // at all nothing is kept.
        text.bytes.resize(text.bytes.rfind('\n') == std::string::npos ? 0 : text.bytes.rfind('\n') + 1);
        text.cut = true;
    }
    return text;
}

std::string joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const auto& problem : problems)
        text += (text.empty() ? "" : "; ") + problem;
    return text;
}

std::string messageFor(const fs::path& path, const std::string& what)
{
    return "The settings in " + path.string() + " could not all be read (" + what +
           "); the defaults stand for what could not be read";
}

// The settings and, where the file did not read cleanly, what was wrong with it.
struct Reading {
    ReadSettings read;
    // Tells writeSettings whether the file may be replaced outright or must be set aside first.
    bool clean = true;
};

// A missing file is clean and gives the defaults, a failed read gives the defaults and a message,
// and a file with bad lines still gives whatever could be parsed from it.
Reading readFile(const fs::path& path)
{
    const FileText text = readText(path);
    if (text.missing)
        return {};
    if (text.failure)
        return {{Settings{}, messageFor(path, *text.failure)}, false};
    auto parsed = parseSettings(text.bytes);
    // This makes an overlong file unclean even if each line that was read is good, so a later save
    // sets it aside and does not drop its tail.
    if (text.cut)
        parsed.problems.insert(parsed.problems.begin(), "the file is longer than " +
                                                            std::to_string(MaxSettingsBytes / 1024) +
                                                            " KiB, and the rest of it is not read");
    if (parsed.problems.empty())
        return {{parsed.settings, std::nullopt}, true};
    return {{parsed.settings, messageFor(path, joined(parsed.problems))}, false};
}

bool somethingAt(const fs::path& path)
{
    struct stat status {};
    // lstat looks at the name itself, so a link whose target is gone also counts.
    return ::lstat(path.c_str(), &status) == 0;
}

std::optional<std::string> saveFailure(const fs::path& path, const std::string& reason)
{
    return "The settings could not be saved in " + path.string() + ": " + reason;
}

// Walks up from dir to the first folder that exists, then makes the missing ones from the top
// down. If only /h exists, /h/.config/dunvik collects itself and then /h/.config, and the reverse
// loop makes /h/.config first. Another error than ENOENT ends the walk.
std::optional<std::string> makeFolder(const fs::path& dir)
{
    std::vector<fs::path> missing;
    struct stat status {};
    for (fs::path p = dir; !p.empty() && ::stat(p.c_str(), &status) != 0 && errno == ENOENT; p = p.parent_path())
        missing.push_back(p);
    // The folders are open to their owner alone. EEXIST is no failure, since another process may
    // have made the folder in the meantime.
    for (auto p = missing.rbegin(); p != missing.rend(); ++p)
        if (::mkdir(p->c_str(), 0700) != 0 && errno != EEXIST)
            return reasonOf(errno) + ": " + p->string();
    return std::nullopt;
}

// A damaged file is still the player's, perhaps to be mended by hand, so it goes aside before
// the new one takes its name; where it cannot, nothing is written.
std::optional<std::string> keepDamaged(const fs::path& path)
{
    const fs::path copy = damagedCopyOf(path);
    ::unlink(copy.c_str());
    if (::rename(path.c_str(), copy.c_str()) != 0)
        return "the damaged file could not be kept as " + copy.string() + ": " + reasonOf(errno);
    return std::nullopt;
}

std::optional<std::string> writeAll(const FileDescriptor& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return reasonOf(errno);
        // write may take fewer bytes than it was given; the rest goes in the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// A fresh file of its own name, so that two copies saving at once never write into one file.
std::optional<std::string> writeFresh(std::string& name, std::string_view bytes)
{
    // mkostemp replaces the X's inside name, so the caller's string holds the real file name
    // afterwards, as its rename needs.
    FileDescriptor file{::mkostemp(name.data(), O_CLOEXEC)};
    if (!file)
        return reasonOf(errno);
    auto failure = writeAll(file, bytes);
    // Must come before the caller's rename; otherwise a crash could leave the settings' name on
    // contents that never reached the disk.
    if (!failure && ::fsync(file.get()) != 0)
        failure = reasonOf(errno);
    // Closed by hand because close can still report a write error, which a destructor could not
    // pass on. An earlier failure takes precedence.
    if (::close(file.release()) != 0 && !failure)
        failure = reasonOf(errno);
    if (failure)
        ::unlink(name.c_str());
    return failure;
}

// Makes the rename itself last through a crash. Its result is not reported, since the new file is
// already in place by then.
void syncFolder(const fs::path& dir)
{
    const FileDescriptor folder{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder)
        ::fsync(folder.get());
}

} // namespace

std::optional<fs::path> settingsPath(std::optional<std::string_view> xdgConfigHome,
                                     std::optional<std::string_view> home)
{
    if (isAbsoluteDirectoryName(xdgConfigHome))
        return fs::path(*xdgConfigHome) / "dunvik" / "dunvik.conf";
    if (isAbsoluteDirectoryName(home))
        return fs::path(*home) / ".config" / "dunvik" / "dunvik.conf";
    return std::nullopt;
}

std::optional<fs::path> settingsPath()
{
    return settingsPath(environmentValue("XDG_CONFIG_HOME"), environmentValue("HOME"));
}

ReadSettings readSettings(const fs::path& path) { return readFile(path).read; }

fs::path damagedCopyOf(const fs::path& path) { return fs::path(path.string() + ".bad"); }

std::optional<std::string> writeSettings(const fs::path& path, const Settings& settings)
{
    // A bare file name has no parent path and belongs to the current folder.
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (auto failure = makeFolder(dir))
        return saveFailure(path, *failure);
    // A file that cannot be opened, or a name that is no regular file, counts as unclean too.
    if (somethingAt(path) && !readFile(path).clean)
        if (auto failure = keepDamaged(path))
            return saveFailure(path, *failure);
    // Beside the target, so that the rename stays within one folder and can replace the old file
    // in a single step.
    std::string temporary = path.string() + ".XXXXXX";
    if (auto failure = writeFresh(temporary, formatSettings(settings)))
        return saveFailure(path, *failure);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        return saveFailure(path, reasonOf(error));
    }
    syncFolder(dir);
    return std::nullopt;
}

} // namespace shell
