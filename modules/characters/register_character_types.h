/*
 * Declares the one call that registers the character module's classes.
 */
#pragma once

namespace Platform {
// Passing by reference needs no more than this declaration.
class Registry;
}

namespace Tessera::Characters {

void RegisterCharacterTypes(Platform::Registry& registry);

}  // namespace Tessera::Characters
