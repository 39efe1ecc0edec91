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

// Carve gives a block never used before. Blocks taken one after another lie one after another, however worn the heap
// is: the routines that a scene starts together then run in the order of their memory, each task beside its frame.
#ifdef __SANITIZE_ADDRESS__
// The sanitizer is to see each block as an allocation of its own.
void* Carve(std::size_t size) { return ::operator new(size); }
#else
constexpr std::size_t SLAB = 64 * 1024;
constinit char *slabNext = nullptr, *slabEnd = nullptr;

void* Carve(std::size_t size) {
    if (std::size_t(slabEnd - slabNext) < size) {
        slabNext = static_cast<char*>(::operator new(SLAB));
        slabEnd = slabNext + SLAB;
    }
    return std::exchange(slabNext, slabNext + size);
}
#endif

}  // namespace

void* RecycledMemory::Take(std::size_t size) {
    if (size > LARGEST) return ::operator new(size);
    FreeBlock*& first = freeBlocks[size / GRAIN];
    if (first) ASAN_UNPOISON_MEMORY_REGION(first, size);
    return first ? std::exchange(first, first->next) : Carve((size / GRAIN + 1) * GRAIN);
}

void RecycledMemory::Give(void* memory, std::size_t size) {
    if (size > LARGEST) return ::operator delete(memory);
    FreeBlock*& first = freeBlocks[size / GRAIN];
    first = new (memory) FreeBlock{first};
    // Or recycling would hide a use after free from the sanitizer.
    ASAN_POISON_MEMORY_REGION(first + 1, size - sizeof(FreeBlock));
}

}  // namespace Platform
