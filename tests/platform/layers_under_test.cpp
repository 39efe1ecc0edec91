/*
 * Defines the registration hook with an empty body, so it registers nothing.
 */
#include "tests/support/world.h"

void Testing::RegisterLayersUnderTest(Platform::Registry&) {}
