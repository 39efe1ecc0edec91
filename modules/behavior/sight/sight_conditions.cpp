/*
 * Answers questions about sight, distance and angle between two objects. Each check makes sure of
 * its objects before it reads from them. Only the first needs a Perception; the other two compare
 * transforms and take no account of obstacles.
 */
#include "modules/behavior/sight/sight_conditions.h"

#include "modules/behavior/sight/perception.h"

namespace Tessera::Behavior {

bool ConditionCanSee::Check(Ref<SceneObject> invoker) {
    const Ref<Perception> senses = Perception::FindIn(observer.GetSceneObject(invoker));
    const Ref<SceneObject> sought = target.GetSceneObject(invoker);
    // The comparison binds tighter than `&&`: unseen with CanNotSee is false == false and holds,
    // yet a missing Perception fails under both settings.
    return senses && sought && senses->Sight().CanSee(sought) == (condition == Condition::CanSee);
}

void ConditionCanSee::Describe(Fields& fields) {
    fields("observer", observer);
    fields("condition", condition);
    fields("target", target);
}

bool ConditionDistanceBelow::Check(Ref<SceneObject> invoker) {
    const Ref<Transform> a = objectA.GetTransform(invoker), b = objectB.GetTransform(invoker);
    return a && b && glm::distance(a->Position(), b->Position()) <= distance.GetValue(invoker);
}

void ConditionDistanceBelow::Describe(Fields& fields) {
    fields("objectA", objectA);
    fields("distance", distance);
    fields("objectB", objectB);
}

bool ConditionRelativeAngle::Check(Ref<SceneObject> invoker) {
    const Ref<Transform> from = observer.GetTransform(invoker), to = otherObject.GetTransform(invoker);
    // Not halved, unlike a field of view: 90 allows 90 to each side.
    return from && to && Angle(from->Forward(), to->Position() - from->Position()) <= angle.GetValue(invoker);
}

void ConditionRelativeAngle::Describe(Fields& fields) {
    fields("observer", observer);
    fields("otherObject", otherObject);
    fields("angle", angle);
}

}  // namespace Tessera::Behavior
