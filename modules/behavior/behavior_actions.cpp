/*
 * Resolves a target object to its agent in one place, so that each concrete action's Apply gets a
 * reference and needs no null check.
 */
#include "modules/behavior/behavior_actions.h"

namespace Tessera::Behavior {

void BehaviorAction::Perform(Ref<SceneObject> target) {
    if (const Ref<Behavior> agent = behavior.GetComponent<Behavior>(target)) Apply(*agent);
}

void ActionSetUpdateBehavior::Apply(Behavior& agent) {
    agent.update = update;
    // In other modes the agent keeps its earlier frequency.
    if (update == Behavior::UpdateTime::SetFrequency) agent.frequency = frequency;
}

void ActionSetUpdateBehavior::Describe(Fields& fields) {
    BehaviorAction::Describe(fields);
    fields("update", update);
    fields("frequency", frequency);
}

}  // namespace Tessera::Behavior
