#pragma once

#include <span>

#include "core/tessera.h"
#include "platform/object/value.h"

namespace Tessera::Core {

/// The extra values that whoever starts some logic passes along with the invoker. Usually there are none.
using Parameters = std::span<const Value>;

}  // namespace Tessera::Core
