#pragma once

#include <cstdint>

#include "platform/base/function_ref.h"

namespace Testing {

/// How many times `work` called `operator new` on this thread.
int CountAllocations(Platform::FunctionRef<void()> work);
/// How far `work` raised the memory that `operator new` had handed out on this thread, at its highest.
std::int64_t MostBytesInUse(Platform::FunctionRef<void()> work);

}  // namespace Testing
