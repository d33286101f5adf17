/*
 * Replaces the global operator new and delete with malloc and free, and counts an allocation while
 * the armed flag is set. The flag and the count sit behind accessor functions, through which
 * AllocationCounter resets, arms and disarms them.
 */
#include "tests/Runtime/Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace grell::test {

std::size_t& ArmedAllocations() noexcept {
    static std::size_t count = 0;
    return count;
}
bool& AllocationCounterArmed() noexcept {
    static bool armed = false;
    return armed;
}

}  // namespace grell::test

namespace {
void* CountedAllocate(std::size_t size) {
    if (grell::test::AllocationCounterArmed()) ++grell::test::ArmedAllocations();
    // malloc(0) may return null, which would look like a failure here, so a zero size asks for one
    // byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
// GCC cannot see that the replaced operator new above is malloc-based.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
