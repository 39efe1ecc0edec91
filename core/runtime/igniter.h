#pragma once

#include "core/runtime/parameters.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Tessera::Core {

class Trigger;

/// Executes its trigger when something happens. A derived class only notices that something, and calls
/// `ExecuteTrigger`.
class Igniter : public Component {
public:
    Ref<Trigger> trigger;

    /// A trigger calls this on each of its igniters as it is read or copied.
    virtual void Setup(Ref<Trigger> newTrigger) { trigger = newTrigger; }

    /// Without a target, the igniter's own object is the invoker. Without a trigger, nothing happens.
    virtual void ExecuteTrigger(Ref<SceneObject> target = {}, Parameters parameters = {});

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void ApplicationQuitting() override { isExitingApplication = true; }

protected:
    static bool IsColliderPlayer(Ref<Component> collider);

    /// The services may be gone by now, so there is nothing to unsubscribe from.
    bool isExitingApplication = false;
};

}  // namespace Tessera::Core
