#pragma once

#include "platform/base/engine_local.h"
#include "platform/scene/component.h"

namespace Platform {

/// The base of a service that an author places in a scene. The one created last is the instance.
template <class Self>
class PlacedService : public Component {
public:
    /// Nothing while no scene holds one.
    static Ref<Self> Instance() { return *instance; }

    void Created() override { *instance = static_cast<Self*>(this); }

private:
    static inline EngineLocal<Ref<Self>> instance;
};

}  // namespace Platform
