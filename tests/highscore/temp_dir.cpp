/*
 * Ties a uniquely named directory to the lifetime of an object.
 */
#include "temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace highscore::testing {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "dunvik-highscore-XXXXXX");
    // mkdtemp writes the final name over the X's, so pattern must be writable.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace highscore::testing
