/*
 * Holds the nodes that do work: one runs a list of actions, the other a whole nested graph. A task
 * copies its template at the agent's object, records the copy with the agent and starts it one
 * frame later. Later ticks learn how it stands from two things together, whether the copy still
 * exists and what the task last answered.
 */
#include "modules/behavior/graph/nodes.h"

#include "core/services/coroutines_manager.h"
#include "modules/behavior/behavior.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Behavior {

Node::Return NodeTask::UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) {
    if (!CheckConditionsOrAbort(invoker, behavior)) return Return::Fail;
    if (!useActionsList || !templateActionsList) return Return::Success;
    // This comes before the stored answer is read, so a copy that outlived a reset is waited for
    // and no second one is made beside it.
    if (behavior.GetActions(InstanceId())) return Return::Running;

    const Return state = StoredState(behavior);
    // With no copy left, a stored Running means that the list has finished. Success is then
    // repeated until a reset or an abort clears it; None or Fail goes on to start a new copy.
    if (state == Return::Running || state == Return::Success) return Return::Success;
    // A copy without an `Actions` could neither be started nor remove itself, so none is made.
    if (!templateActionsList->GetComponent<Actions>()) return Return::Running;
    CopyActions(invoker, behavior);
    if (CoroutinesManager::RunOwn(DeferStartActions(invoker, behavior)).WasRefused()) {
        // Never started, it would never finish and remove itself; the next tick tries again.
        const Ref<Actions> copy = behavior.GetActions(InstanceId());
        behavior.SetActions(InstanceId(), {});
        if (copy) Destroy(copy->Owner());
    }
    return Return::Running;
}

void NodeTask::CopyActions(Ref<SceneObject> invoker, Behavior& behavior) {
    const Transform& place = invoker->GetTransform();
    const Ref<IActionsList> copy = Instantiate(templateActionsList, place.Position(), place.Rotation());
    behavior.SetActions(InstanceId(), copy->GetComponent<Actions>());
}

Routine NodeTask::DeferStartActions(Ref<SceneObject> invoker, Ref<Behavior> behavior) {
    // The copy is noted before the wait, so that it can be compared afterwards with the one the
    // agent holds by then.
    const Ref<Actions> copy = behavior->GetActions(InstanceId());
    co_yield NextFrame{};
    if (!copy) co_return;

    // During the wait the agent may have gone, or the task may have been aborted or reset. A reset
    // leaves the copy recorded but clears the answer, so both are tested.
    const bool isStillOurs = behavior && behavior->GetActions(InstanceId()) == copy;
    if (isStillOurs && StoredState(*behavior) == Return::Running) {
        copy->Execute(invoker);
    } else {
        // Having never started, it would never finish and remove itself.
        if (isStillOurs) behavior->SetActions(InstanceId(), {});
        Destroy(copy->Owner());
    }
}

void NodeTask::AbortNode(Ref<SceneObject>, Behavior& behavior) {
    if (StoredState(behavior) == Return::None) return;
    // The answer is cleared as well, since a stored Running without a copy would read as finished
    // at the next tick.
    behavior.StopActions(InstanceId());
    behavior.SetState(InstanceId(), Return::None);
}

Node::Return NodeBehaviorGraph::UpdateNode(Ref<SceneObject> invoker, Behavior& behavior) {
    // Conditions are tested at each tick before the nested graph runs, and failing them while it
    // is running aborts it through AbortNode.
    if (!behaviorGraph || !CheckConditionsOrAbort(invoker, behavior)) return Return::Fail;
    return behaviorGraph->Execute(invoker, behavior);
}

void NodeBehaviorGraph::AbortNode(Ref<SceneObject> invoker, Behavior& behavior) {
    if (behaviorGraph && StoredState(behavior) != Return::None) behaviorGraph->Abort(invoker, behavior);
}

void NodeBehaviorGraph::Describe(Fields& fields) {
    Node::Describe(fields);
    fields("behaviorGraph", behaviorGraph);
}

}  // namespace Tessera::Behavior
