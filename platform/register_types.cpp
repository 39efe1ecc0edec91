#include "platform/register_types.h"

namespace Platform {

void RegisterTypes(Registry&) {}

}  // namespace Platform
