#include "core/register_types.h"

namespace Tessera {

void RegisterTypes(Platform::Registry&) {}

}  // namespace Tessera
