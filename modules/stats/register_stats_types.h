/*
 * Declares the registration call, for which a forward-declared registry is enough.
 */
#pragma once

namespace Platform {
class Registry;
}

namespace Tessera {

void RegisterStatsTypes(Platform::Registry& registry);

}  // namespace Tessera
