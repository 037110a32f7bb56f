/*
 * Sorts errno values into a few fixed texts for the error box, with related causes sharing one.
 */
#include "highscore/io_failure.h"

#include <cerrno>
#include <string>

namespace highscore {

ui::Failure ioFailure(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return ui::Failure("File not found");
    case ENAMETOOLONG:
        return ui::Failure("Invalid filename");
    case EMFILE:
    case ENFILE:
        return ui::Failure("Too many open files");
    case EACCES:
    case EPERM:
    case EROFS:
        return ui::Failure("File access denied");
    case ENOSPC:
    case EDQUOT:
        return ui::Failure("Disk full");
    // An unlisted errno keeps its number in the text: 5 gives "I/O error 5".
    default:
        return ui::Failure("I/O error " + std::to_string(errorNumber));
    }
}

} // namespace highscore
