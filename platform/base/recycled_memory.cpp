#include "platform/base/recycled_memory.h"

#include <new>
#include <utility>

namespace Platform {
namespace {

constexpr std::size_t GRAIN = 32;
#ifdef GUNSHIP_SANITIZE
constexpr std::size_t LARGEST = 0;  // Recycling would hide a use after free.
#else
constexpr std::size_t LARGEST = 4096;
#endif

struct FreeBlock {
    FreeBlock* next;
};

constinit FreeBlock* freeBlocks[LARGEST / GRAIN + 1] = {};

}  // namespace

void* RecycledMemory::Take(std::size_t size) {
    if (size > LARGEST) return ::operator new(size);
    FreeBlock*& first = freeBlocks[size / GRAIN];
    return first ? std::exchange(first, first->next) : ::operator new((size / GRAIN + 1) * GRAIN);
}

void RecycledMemory::Give(void* memory, std::size_t size) {
    if (size > LARGEST) return ::operator delete(memory);
    FreeBlock*& first = freeBlocks[size / GRAIN];
    first = new (memory) FreeBlock{first};
}

}  // namespace Platform
