/*
 * Declares the module's registration function, with `Registry` only forward declared to spare an
 * include.
 */
#pragma once

namespace Platform {
class Registry;
}

namespace Tessera::Shooter {

void RegisterShooterTypes(Platform::Registry& registry);

}  // namespace Tessera::Shooter
