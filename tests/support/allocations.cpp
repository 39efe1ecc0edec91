/*
 * Counts the memory taken and given back on each thread, by replacing the global `operator new`
 * and `delete` or, under the sanitizer, through its hooks. Both ways feed the same thread-local
 * counters, and the two functions at the end compare those before and after some work.
 */
#include "tests/support/allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;
// Can go below zero on a thread that frees what another took, so only differences mean anything.
thread_local std::int64_t bytesInUse = 0, mostBytesInUse = 0;

void Taken(std::size_t bytes) {
    ++allocations;
    mostBytesInUse = std::max(mostBytesInUse, bytesInUse += std::int64_t(bytes));
}

}  // namespace

#ifdef GUNSHIP_SANITIZE
// The sanitizer's own operator new does checks that we want to keep, so listen in on it. This counts malloc too.
extern "C" {
std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
void __sanitizer_malloc_hook(const volatile void*, std::size_t size) { Taken(size); }
void __sanitizer_free_hook(const volatile void* memory) {
    if (memory) bytesInUse -= std::int64_t(__sanitizer_get_allocated_size(memory));
}
}
#else
void* operator new(std::size_t size) {
    // `malloc(0)` may give null, which would look like a failure here.
    if (void* memory = std::malloc(size ? size : 1)) {
        // The usable size, not the requested one, because `delete` can look up the same figure
        // again.
        Taken(malloc_usable_size(memory));
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    if (memory) bytesInUse -= std::int64_t(malloc_usable_size(memory));
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
#endif

int Testing::CountAllocations(Platform::FunctionRef<void()> work) {
    const long before = allocations;
    work();
    return int(allocations - before);
}

std::int64_t Testing::MostBytesInUse(Platform::FunctionRef<void()> work) {
    const std::int64_t before = bytesInUse;
    // Forgets earlier peaks. Taking 50, freeing it and taking 30 gives 50.
    mostBytesInUse = before;
    work();
    return mostBytesInUse - before;
}
