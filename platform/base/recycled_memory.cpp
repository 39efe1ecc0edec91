#include "platform/base/recycled_memory.h"

#include <sanitizer/asan_interface.h>

#include <new>
#include <utility>

namespace Platform {
namespace {

constexpr std::size_t GRAIN = 32;
constexpr std::size_t LARGEST = 4096;

struct FreeBlock {
    FreeBlock* next;
};

constinit FreeBlock* freeBlocks[LARGEST / GRAIN + 1] = {};

}  // namespace

void* RecycledMemory::Take(std::size_t size) {
    if (size > LARGEST) return ::operator new(size);
    FreeBlock*& first = freeBlocks[size / GRAIN];
    if (first) ASAN_UNPOISON_MEMORY_REGION(first, size);
    return first ? std::exchange(first, first->next) : ::operator new((size / GRAIN + 1) * GRAIN);
}

void RecycledMemory::Give(void* memory, std::size_t size) {
    if (size > LARGEST) return ::operator delete(memory);
    FreeBlock*& first = freeBlocks[size / GRAIN];
    first = new (memory) FreeBlock{first};
    // Or recycling would hide a use after free from the sanitizer.
    ASAN_POISON_MEMORY_REGION(first + 1, size - sizeof(FreeBlock));
}

}  // namespace Platform
