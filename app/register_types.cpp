/*
 * Passes one registry to four layers in turn, Tessera, its Modules, Gunship and Console, so that
 * each adds its types.
 */
#include "app/register_types.h"

#include "console/register_types.h"
#include "core/register_types.h"
#include "game/register_types.h"
#include "modules/register_types.h"

namespace App {

void RegisterTypes(Platform::Registry& registry) {
    Tessera::RegisterTypes(registry);
    Tessera::Modules::RegisterTypes(registry);
    Gunship::RegisterTypes(registry);
    Console::RegisterTypes(registry);
}

}  // namespace App
