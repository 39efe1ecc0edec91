#pragma once

#include "core/runtime/igniter.h"
#include "platform/render/visibility.h"

namespace Tessera::Core {

/// Fires once, before its first frame.
class IgniterStart : public Igniter {
public:
    void FirstFrame() override { ExecuteTrigger(); }
};

/// Fires each time it is enabled.
class IgniterEnabled : public Igniter {
public:
    void Enabled() override { ExecuteTrigger(); }
};

/// Fires each time it is disabled.
class IgniterDisabled : public Igniter {
public:
    void Disabled() override { ExecuteTrigger(); }
};

/// Fires when its object's renderer comes into the view of some camera.
class IgniterVisible : public Igniter, public VisibilityListener {
public:
    void BecameVisible() override { ExecuteTrigger(); }
};

/// Fires when its object's renderer has left the view of every camera.
class IgniterInvisible : public Igniter, public VisibilityListener {
public:
    void BecameInvisible() override { ExecuteTrigger(); }
};

}  // namespace Tessera::Core
