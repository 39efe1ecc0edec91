#pragma once

#include "platform/base/ref.h"

// Inside Tessera, the platform and the core's own vocabulary need no prefix.
namespace Tessera {

namespace Core::Hooks {}
namespace Localization {}
namespace Pool {}
namespace Variables {}

using namespace Platform;
using namespace Core;
using namespace Core::Hooks;
using namespace Localization;
using namespace Pool;
using namespace Variables;

}  // namespace Tessera
