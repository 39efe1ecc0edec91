/*
 * Worlds in these tests know the core, module and game types, registered in that order.
 */
#include "core/register_types.h"
#include "game/register_types.h"
#include "modules/register_types.h"
#include "tests/support/world.h"

void Testing::RegisterLayersUnderTest(Platform::Registry& registry) {
    Tessera::RegisterTypes(registry);
    Tessera::Modules::RegisterTypes(registry);
    Gunship::RegisterTypes(registry);
}
