#include "sound/readable_file.h"

#include "ui/failure.h"

#include <cerrno>
#include <string>

namespace sound {

namespace {

std::string fileErrorText(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "File not found";
    case ENAMETOOLONG:
    case EINVAL:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

} // namespace

std::ifstream openReadableFile(const std::filesystem::path& fileName)
{
    errno = 0;
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw ui::Failure(fileErrorText(errno == 0 ? ENOENT : errno));
    return file;
}

} // namespace sound
