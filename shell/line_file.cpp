/*
 * Writes lines to one open file, flushing after each, and after the first failed write turns every
 * later write into a silent no-op.
 */
#include "shell/line_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace shell {

LineFile::LineFile(const std::filesystem::path& path) : path_(path), file_(std::fopen(path.c_str(), "wb"))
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
