#include "tests/Support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

void* CountedTryAllocate(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

void* CountedAllocate(std::size_t size) {
    if (void* p = CountedTryAllocate(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace grell::testing {

std::size_t AllocationsSoFar() noexcept { return allocations.load(std::memory_order_relaxed); }

}  // namespace grell::testing

// Every form that pairs with the plain operator delete is replaced, the nothrow ones too:
// libraries (Mesa's LLVM) allocate with those and free through the operator delete below.
void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedTryAllocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedTryAllocate(size); }
// GCC cannot see that the replaced operator new above is malloc-based.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
