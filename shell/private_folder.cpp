/*
 * Makes a uniquely named folder in the temporary directory and deletes it recursively on
 * destruction.
 */
#include "shell/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace shell {

PrivateFolder::PrivateFolder()
{
    // mkdtemp writes the chosen name over the X's, so it needs a writable string.
    std::string name = (std::filesystem::temp_directory_path() / "dunvik-XXXXXX").string();
    if (!::mkdtemp(name.data()))
        throw std::filesystem::filesystem_error("cannot make a private folder", name,
                                                std::error_code(errno, std::generic_category()));
    path_ = name;
}

PrivateFolder::~PrivateFolder()
{
    // With an error_code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace shell
