#include "tests/sound/malloc_counter.h"

#include <cerrno>
#include <cstdlib>

// glibc's own allocator, under the names it exports for replacements to call.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// Only the watching thread counts: the mixer runs on threads of its own.
thread_local bool watching = false;
std::size_t allocationCount = 0;

void note()
{
    if (watching)
        ++allocationCount;
}

} // namespace

extern "C" {

void* malloc(std::size_t size)
{
    note();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    note();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size)
{
    note();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
    note();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    note();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size)
{
    note();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}

} // extern "C"

namespace sound::testing {

MallocCounter::MallocCounter()
{
    allocationCount = 0;
    watching = true;
}

MallocCounter::~MallocCounter() { watching = false; }

std::size_t MallocCounter::allocations() const { return allocationCount; }

} // namespace sound::testing
