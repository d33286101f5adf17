#pragma once
// Counts the program's heap allocations. Linking the `grell_test_allocation_counter` object
// library replaces the global operator new (scalar and array) with one that counts every call,
// from any thread, then allocates with malloc. Tests and benchmarks compare counts around the
// code they measure.

#include <cstddef>

namespace grell::testing {

// Calls of the global operator new since the program started.
std::size_t AllocationsSoFar() noexcept;

// Counts the allocations made while it lives (on any thread).
class AllocationCounter {
public:
    AllocationCounter() noexcept : start_(AllocationsSoFar()) {}
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const noexcept { return AllocationsSoFar() - start_; }

private:
    std::size_t start_;
};

}  // namespace grell::testing
