/*
 * Names the concrete igniter classes to the registry, group by group. Shared bases such as
 * `KeyIgniter` and `HoldIgniter` are left out. Nothing here finds classes by itself, so a new one
 * is registered by this function only once it is added to a list.
 */
#include "core/igniters/register_igniter_types.h"

#include "core/igniters/event_igniters.h"
#include "core/igniters/key_igniters.h"
#include "core/igniters/lifecycle_igniters.h"
#include "core/igniters/mouse_over_igniters.h"
#include "core/igniters/pointer_igniters.h"
#include "core/igniters/volume_igniters.h"

namespace Tessera::Core {

void RegisterIgniterTypes(Registry& registry) {
    registry.Add<IgniterStart, IgniterEnabled, IgniterDisabled, IgniterVisible, IgniterInvisible>();
    registry.Add<IgniterEventReceive, IgniterVariable, IgniterOnSave, IgniterOnLoad, IgniterInvoke>();
    // The collision igniters are declared in `contact_igniters.h`, which arrives through
    // `volume_igniters.h`.
    registry.Add<IgniterCollisionEnter, IgniterCollisionExit, IgniterCollisionEnterTag, IgniterCollisionExitTag>();
    registry.Add<IgniterTriggerEnter, IgniterTriggerExit, IgniterTriggerEnterTag, IgniterTriggerExitTag,
                 IgniterTriggerStayTimeout>();
    registry.Add<IgniterPlayerEnter, IgniterPlayerExit, IgniterPlayerEnterPressKey, IgniterPlayerStayTimeout>();
    registry.Add<IgniterKeyDown, IgniterKeyUp, IgniterWhileKeyDown, IgniterKeyHold, IgniterHoverPressKey,
                 IgniterHoverHoldKey, IgniterMouseDown, IgniterMouseUp, IgniterWhileMouseDown>();
    registry.Add<IgniterMouseEnter, IgniterMouseExit, IgniterCursorRaycast>();
    registry.Add<IgniterPointerEnterUI, IgniterPointerExitUI, IgniterRaycastMousePosition>();
    // The button is fixed by each class's constructor and is not a described field, so every
    // button needs an entry of its own.
    registry.Add<IgniterMouseLeftClick, IgniterMouseMiddleClick, IgniterMouseRightClick>();
    registry.Add<IgniterMouseHoldLeft, IgniterMouseHoldMiddle, IgniterMouseHoldRight>();
}

}  // namespace Tessera::Core
