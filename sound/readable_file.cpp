/*
 * Opens a file in binary and throws on failure, with errno cleared first so that no older error is
 * reported.
 */
#include "sound/readable_file.h"

#include "ui/io_failure.h"

#include <cerrno>

namespace sound {

std::ifstream openReadableFile(const std::filesystem::path& fileName)
{
    errno = 0;
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw ui::ioFailure(errno == 0 ? ENOENT : errno);
    return file;
}

} // namespace sound
