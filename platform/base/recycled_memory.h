#pragma once

#include <cstddef>

/// Small blocks that come and go every frame, such as a routine's. Once warm it never calls the allocator.
namespace Platform::RecycledMemory {

void* Take(std::size_t size);
void Give(void* memory, std::size_t size);

}  // namespace Platform::RecycledMemory
