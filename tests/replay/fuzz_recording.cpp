#include "highscore/high_file_format.h"
#include "ui/replay_script.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// Escaping is the reader's to undo: any bytes come back as they were.
void checkEscapeRoundTrip(const std::string& bytes)
{
    const auto back = ui::unescapedBytes(ui::escapedBytes(bytes));
    if (!back || *back != bytes)
        std::abort();
}

} // namespace

// Any bytes at all are a script or refused with a line number; a recorded table goes through
// the game's own load, which yields a table whatever it holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkEscapeRoundTrip(bytes);
    std::istringstream in(bytes);
    try {
        for (const ui::Command& command : ui::parseScript(in)) {
            if (command.line < 1)
                std::abort();
            if (command.kind == ui::CommandKind::Table && command.name == "bytes")
                highscore::parse({command.text.data(), command.text.size()});
        }
    } catch (const ui::ScriptError& error) {
        if (error.line() < 1)
            std::abort();
    }
    return 0;
}
