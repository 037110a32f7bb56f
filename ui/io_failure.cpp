/*
 * Maps errno values to fixed English texts, with related codes sharing one.
 */
#include "ui/io_failure.h"

#include <cerrno>
#include <string>

namespace ui {

Failure ioFailure(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return Failure("File not found");
    case ENAMETOOLONG:
        return Failure("Invalid filename");
    case EMFILE:
    case ENFILE:
        return Failure("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure("File access denied");
    // A used-up quota reads as a full disk too.
    case ENOSPC:
    case EDQUOT:
        return Failure("Disk full");
    // The number stays in the text, so 5 gives "I/O error 5".
    default:
        return Failure("I/O error " + std::to_string(errorNumber));
    }
}

} // namespace ui
