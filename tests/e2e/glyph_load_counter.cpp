// Preloaded into the game by the glyph test: counts the glyphs FreeType is asked to load, in a
// shared 64-bit counter kept in the file DUNVIK_GLYPH_COUNT names, so the test can read it while
// the game runs. The font library's own function does the work as before.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

using Counter = std::atomic<std::uint64_t>;
// FreeType's FT_Load_Glyph(FT_Face, FT_UInt, FT_Int32), returning an FT_Error.
using LoadGlyph = int (*)(void*, unsigned int, std::int32_t);

Counter* mapCounter()
{
    const char* path = std::getenv("DUNVIK_GLYPH_COUNT");
    if (!path)
        return nullptr;
    const int file = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        return nullptr;
    void* mapped = ftruncate(file, sizeof(Counter)) == 0
                       ? mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
    close(file);
    return mapped == MAP_FAILED ? nullptr : static_cast<Counter*>(mapped);
}

} // namespace

extern "C" int FT_Load_Glyph(void* face, unsigned int glyph, std::int32_t flags)
{
    static_assert(Counter::is_always_lock_free, "the counter is shared with another process");
    static Counter* const counter = mapCounter();
    static const auto load = reinterpret_cast<LoadGlyph>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
    if (counter)
        counter->fetch_add(1, std::memory_order_relaxed);
    return load(face, glyph, flags);
}
