#pragma once

#include "core/runtime/igniter.h"
#include "core/variables/variable_property.h"
#include "platform/input/key_code.h"
#include "platform/ui/pointer_events.h"

namespace Tessera::Core {

// These look for the object's collider under the mouse, through any canvas.

/// Fires when the mouse comes over it.
class IgniterMouseEnter : public Igniter, public MouseOverHandler {
public:
    void OnMouseEnter() override { ExecuteTrigger(); }
};

/// Fires when the mouse leaves it.
class IgniterMouseExit : public Igniter, public MouseOverHandler {
public:
    void OnMouseExit() override { ExecuteTrigger(); }
};

/// Fires when a key goes up while the hooked camera shows it under the mouse.
class IgniterCursorRaycast : public Igniter {
public:
    KeyCode key = KeyCode::Mouse0;
    VariableProperty storeCollider;

    void Describe(Fields& fields) override;
    void FrameStep() override;
};

}  // namespace Tessera::Core
