#pragma once

#include "platform/base/function_ref.h"

namespace Testing {

/// How many times `work` called `operator new` on this thread.
int CountAllocations(Platform::FunctionRef<void()> work);

}  // namespace Testing
