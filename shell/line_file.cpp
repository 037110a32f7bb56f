#include "shell/line_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace shell {

namespace {

// A FIFO opens for writing only once something reads it: the player is told what the game waits
// for, rather than left before no window without a word. Opened at once where a reader waits,
// so that reader never sees a writer come and go.
std::FILE* openForWriting(const std::filesystem::path& path)
{
    std::error_code unknown;
    if (!std::filesystem::is_fifo(path, unknown))
        return std::fopen(path.c_str(), "wb");
    int fifo = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fifo >= 0) {
        ::fcntl(fifo, F_SETFL, ::fcntl(fifo, F_GETFL) & ~O_NONBLOCK);
    } else if (errno == ENXIO) {
        std::fprintf(stderr, "dunvik: %s is a FIFO; waiting for something to read it\n", path.c_str());
        fifo = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    }
    std::FILE* file = fifo >= 0 ? ::fdopen(fifo, "wb") : nullptr;
    if (!file && fifo >= 0)
        ::close(fifo);
    return file;
}

} // namespace

LineFile::LineFile(const std::filesystem::path& path) : path_(path), file_(openForWriting(path))
{
    if (!file_)
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
}

LineFile::~LineFile() { std::fclose(file_); }

void LineFile::write(const std::string& line)
{
    if (failed_)
        return;
    // The chain stops at the first step that fails, so errno is still that step's when it is
    // reported below.
    const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                         std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
    if (!written) {
        failed_ = true;
        std::fprintf(stderr, "dunvik: %s could not be written: %s\n", path_.c_str(), std::strerror(errno));
    }
}

} // namespace shell
