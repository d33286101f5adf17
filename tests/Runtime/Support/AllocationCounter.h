#pragma once
// Test helper: counts global operator new calls while a counter is armed. Link
// AllocationCounter.cpp (which replaces the global operator new) into the test executable.

#include <cstddef>

namespace grell::test {

std::size_t& ArmedAllocations() noexcept;
bool& AllocationCounterArmed() noexcept;

// Counts allocations made while it lives.
class AllocationCounter {
public:
    AllocationCounter() noexcept {
        ArmedAllocations() = 0;
        AllocationCounterArmed() = true;
    }
    ~AllocationCounter() { AllocationCounterArmed() = false; }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const noexcept { return ArmedAllocations(); }
};

}  // namespace grell::test
