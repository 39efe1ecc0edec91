/*
 * Applies physics to the scene: a push, a change of body settings, a blast around a point and the
 * world's gravity. The first two get their object through ObjectAction and do nothing if it has no
 * Rigidbody. The other two work straight from Perform, one on the bodies within reach, the other
 * on the whole world.
 */
#include "core/actions/physics_actions.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace Tessera::Core {

void ActionPhysics::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("force", force);
    fields("forceMode", forceMode);
    fields("spaceMode", spaceMode);
}

void ActionPhysics::Apply(SceneObject& object, Ref<SceneObject>) {
    const Ref<Rigidbody> body = object.GetComponent<Rigidbody>();
    if (!body) return;
    // With Self the force turns with the object, so the same values push it another way once it
    // has turned; otherwise they are a world direction.
    body->AddForce(spaceMode == Space::Self ? object.GetTransform().DirectionToWorld(force) : force, forceMode);
}

void ActionRigidbody::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("changeMass", changeMass);
    fields("changeUseGravity", changeUseGravity);
    fields("changeIsKinematic", changeIsKinematic);
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
}

void ActionRigidbody::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    const Ref<Rigidbody> body = object.GetComponent<Rigidbody>();
    if (!body) return;
    if (changeMass) body->SetMass(mass.GetValue(invoker));
    if (changeUseGravity) {
        body->useGravity = useGravity.GetValue(invoker);
        // A sleeping body is not simulated, so without this the new setting would not show until
        // something else woke it.
        body->WakeUp();
    }
    if (changeIsKinematic) body->SetKinematic(isKinematic.GetValue(invoker));
}

void ActionExplosion::Describe(Fields& fields) {
    fields("useActionPosition", useActionPosition);
    fields("position", position);
    fields("radius", radius);
    fields("force", force);
}

void ActionExplosion::Perform(Ref<SceneObject> invoker) {
    const Vector3 center = useActionPosition ? GetTransform().Position() : position.GetPosition(invoker);
    const float reach = radius.GetValue(invoker), strength = force.GetValue(invoker);
    for (const Ref<Collider> collider : Physics::OverlapSphere(center, reach, {ALL_LAYERS, TriggerRule::Ignore})) {
        // A collider without a body, such as fixed scenery, has nothing to push.
        const Ref<Rigidbody> body = collider->AttachedBody();
        if (body) body->AddExplosionForce(strength, center, reach, 0, ForceMode::Impulse);
    }
}

void ActionGravity::Perform(Ref<SceneObject> invoker) { Physics::SetGravity(gravity.GetValue(invoker)); }

}  // namespace Tessera::Core
