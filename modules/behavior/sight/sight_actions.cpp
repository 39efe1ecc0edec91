/*
 * Lets actions adjust an agent's sight and choose which targets it tracks. The settings are
 * written straight into the Perception, and since the sight test reads them each time, tracked
 * targets feel a change at the next physics step and others at the next question.
 */
#include "modules/behavior/sight/sight_actions.h"

#include "modules/behavior/sight/perception.h"

namespace Tessera::Behavior {

void ActionPerceptionDistance::Perform(Ref<SceneObject> invoker) {
    if (const auto senses = perception.GetComponent<Perception>(invoker)) {
        senses->visionDistance = distance.GetValue(invoker);
    }
}

void ActionPerceptionDistance::Describe(Fields& fields) {
    fields("perception", perception);
    fields("distance", distance);
}

void ActionPerceptionFoV::Perform(Ref<SceneObject> invoker) {
    // This is the whole opening, which the test halves: 160 reaches 80 to each side.
    if (const auto senses = perception.GetComponent<Perception>(invoker)) senses->fieldOfView = angle.GetValue(invoker);
}

void ActionPerceptionFoV::Describe(Fields& fields) {
    fields("perception", perception);
    fields("angle", angle);
}

bool ActionSightTracking::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<Perception> senses = Perception::FindIn(observer.GetSceneObject(invoker));
    const Ref<SceneObject> tracked = target.GetSceneObject(invoker);
    if (!senses || !tracked) return false;
    if (operation == Operation::StartTracking) senses->StartListenPerceptron(Perception::Type::Sight, tracked);
    // No callback is passed, so a target stays tracked while an igniter still listens to it.
    if (operation == Operation::StopTracking) senses->StopListenPerceptron(Perception::Type::Sight, tracked);
    return true;
}

void ActionSightTracking::Describe(Fields& fields) {
    fields("observer", observer);
    fields("operation", operation);
    fields("target", target);
}

}  // namespace Tessera::Behavior
