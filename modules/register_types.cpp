#include "modules/register_types.h"

#include "modules/characters/register_character_types.h"

namespace Tessera::Modules {

void RegisterTypes(Platform::Registry& registry) { Characters::RegisterCharacterTypes(registry); }

}  // namespace Tessera::Modules
