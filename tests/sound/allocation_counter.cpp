/*
 * Replaces the global allocation functions of the whole test binary with ones built on malloc,
 * which note the number of requests and the largest size while a counter object is alive. The
 * counter holds no data itself: its constructor and destructor switch the shared variables below
 * on and off, so only one may be in use at a time.
 */
#include "tests/sound/allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Plain constants initialise these, so they are ready even for allocations made during static
// initialisation.
bool watching = false;
std::size_t allocationCount = 0;
std::size_t largestAllocation = 0;

void* allocate(std::size_t size)
{
    if (watching) {
        ++allocationCount;
        largestAllocation = std::max(largestAllocation, size);
    }
    // malloc(0) may return null, which would look like a failure, so one byte is requested
    // instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    if (watching) {
        ++allocationCount;
        largestAllocation = std::max(largestAllocation, size);
    }
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
    // alignment 16 become 32.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
// free accepts memory from both malloc and aligned_alloc, so every form of delete can use it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace sound::testing {

AllocationCounter::AllocationCounter()
{
    allocationCount = 0;
    largestAllocation = 0;
    watching = true;
}

AllocationCounter::~AllocationCounter() { watching = false; }

std::size_t AllocationCounter::allocations() const { return allocationCount; }
std::size_t AllocationCounter::largest() const { return largestAllocation; }

} // namespace sound::testing
