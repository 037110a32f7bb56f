#pragma once

#include <cstddef>

namespace sound::testing {

// Watches the C allocation functions (malloc and its kin, which C libraries such as OpenAL Soft
// allocate through, and which operator new ends in) on the thread that made it, while it exists.
// The test binary replaces those functions to feed it; glibc only.
class MallocCounter {
public:
    MallocCounter();
    ~MallocCounter();
    MallocCounter(const MallocCounter&) = delete;
    MallocCounter& operator=(const MallocCounter&) = delete;

    std::size_t allocations() const;
};

} // namespace sound::testing
