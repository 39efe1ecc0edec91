/*
 * Registers the console's two object types, `DebugController` and `Localization`, in one call.
 */
#include "console/register_types.h"

#include "console/debug_controller.h"
#include "platform/object/registry.h"

namespace Console {

void RegisterTypes(Platform::Registry& registry) {
    registry.Add<Orla::DEBUG::DebugController, Orla::DEBUG::Localization>();
}

}  // namespace Console
