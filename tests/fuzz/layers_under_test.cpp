/*
 * Hands the registry to the application layer's own type registration.
 */
#include "app/register_types.h"
#include "tests/support/world.h"

void Testing::RegisterLayersUnderTest(Platform::Registry& registry) { App::RegisterTypes(registry); }
