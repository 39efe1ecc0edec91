#include "tests/support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

#ifdef GUNSHIP_SANITIZE
// The sanitizer's own operator new does checks that we want to keep, so listen in on it. This counts malloc too.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }
#else
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

int Testing::CountAllocations(Platform::FunctionRef<void()> work) {
    const long before = allocations;
    work();
    return int(allocations - before);
}
