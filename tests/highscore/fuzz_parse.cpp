#include "highscore/high_file_format.h"

#include <cstdint>
#include <cstdlib>

// Any bytes at all must give a table, and a table that loaded must come back unchanged through
// a save and a new load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace highscore;
    const auto loaded = parse({reinterpret_cast<const char*>(data), size});
    if (loaded.error) {
        if (loaded.table != startupDefaults())
            std::abort();
        return 0;
    }
    const auto written = format(loaded.table);
    const auto reloaded = parse({written.data(), written.size()});
    if (reloaded.error || reloaded.table != loaded.table || format(reloaded.table) != written)
        std::abort();
    return 0;
}
