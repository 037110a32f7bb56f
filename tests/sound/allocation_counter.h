#pragma once

#include <cstddef>

namespace sound::testing {

// Watches every operator new of the process while it exists (the test binary replaces the global
// allocation functions to feed it). Not thread-safe: tests use it on their own thread.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t allocations() const;
    std::size_t largest() const;
};

} // namespace sound::testing
