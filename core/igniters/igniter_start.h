#pragma once

#include "core/runtime/igniter.h"

namespace Tessera::Core {

/// Fires once, before its first frame.
class IgniterStart : public Igniter {
public:
    void FirstFrame() override { ExecuteTrigger(); }
};

}  // namespace Tessera::Core
