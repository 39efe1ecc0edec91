#include "game/register_types.h"

namespace Gunship {

void RegisterTypes(Platform::Registry&) {}

}  // namespace Gunship
