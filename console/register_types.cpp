#include "console/register_types.h"

namespace Console {

void RegisterTypes(Platform::Registry&) {}

}  // namespace Console
