#include "core/igniters/register_igniter_types.h"

#include "core/igniters/event_igniters.h"
#include "core/igniters/igniter_start.h"
#include "core/igniters/lifecycle_igniters.h"
#include "core/igniters/volume_igniters.h"

namespace Tessera::Core {

void RegisterIgniterTypes(Registry& registry) {
    registry.Add<IgniterStart, IgniterEnabled, IgniterDisabled, IgniterVisible, IgniterInvisible>();
    registry.Add<IgniterEventReceive, IgniterVariable, IgniterOnSave, IgniterOnLoad, IgniterInvoke>();
    registry.Add<IgniterCollisionEnter, IgniterCollisionExit, IgniterCollisionEnterTag, IgniterCollisionExitTag>();
    registry.Add<IgniterTriggerEnter, IgniterTriggerExit, IgniterTriggerEnterTag, IgniterTriggerExitTag,
                 IgniterTriggerStayTimeout>();
    registry.Add<IgniterPlayerEnter, IgniterPlayerExit, IgniterPlayerEnterPressKey, IgniterPlayerStayTimeout>();
}

}  // namespace Tessera::Core
