#pragma once

#include "core/runtime/actions_list.h"
#include "platform/base/engine_local.h"
#include "platform/scene/method_call.h"

namespace Tessera::Core {

/// Starts one list of actions. A start that cannot go ahead is refused, quietly, and never queued.
class Actions : public Component {
public:
    using ExecuteEvent = AuthoredEvent<Ref<SceneObject>>;

    /// Of all the lists that do not run in the background, only one runs at a time.
    static inline EngineLocal<bool> IS_BLOCKING_ACTION_RUNNING;

    Ref<IActionsList> actionsList;
    bool runInBackground = true;
    /// Destroys the whole object.
    bool destroyAfterFinishing = false;
    ExecuteEvent onExecute;
    AuthoredEvent<> onFinish;

    virtual void Execute(Ref<SceneObject> target = {}, Parameters parameters = {});
    void ExecuteWithTarget(Ref<SceneObject> target) { Execute(target); }
    virtual void Stop();

    bool IsExecuting() const { return actionsList && actionsList->IsExecuting(); }

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Created() override { RequireList(); }
    void Enabled() override { RequireList(); }
    void Destroyed() override;

protected:
    virtual void OnFinish();

private:
    void RequireList();
    void StopBlocking();

    bool isBlocking = false;
    bool isDestroyed = false;
};

}  // namespace Tessera::Core
