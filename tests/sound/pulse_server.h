#pragma once

#include <optional>
#include <string>

namespace sound::testing {

// What a command of the private sound server's tools printed; nothing if it could not run or
// failed.
std::optional<std::string> serverToolOutput(const std::string& command);

// The last line of the private server's log that starts with `prefix` (from after it), or
// nothing. The server is the one started by with-private-pulse, which names its log in
// DUNVIK_PULSE_SERVER_LOG.
std::optional<std::string> lastServerLogLine(const std::string& prefix);

// How many times so far the server logged a stream running dry ("Implicit underrun of ..." or
// "Actual underrun of ...", at the "debug" level, which CTest asks for). Not "... end of
// underrun": the server logs that for every new stream's first sound as well.
int underrunsLogged();

} // namespace sound::testing
