#pragma once

#include <string>

namespace sound {

// Which output drivers OpenAL Soft tries, as its user set them: ALSOFT_DRIVERS, or else the
// "drivers" of the last of its configuration files to name them, with where that was said;
// "its built-in list" when nothing names them.
std::string configuredDrivers();

} // namespace sound
