#include "modules/register_types.h"

namespace Tessera::Modules {

void RegisterTypes(Platform::Registry&) {}

}  // namespace Tessera::Modules
