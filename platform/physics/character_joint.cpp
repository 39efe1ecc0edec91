/*
 * Ties the joint's settings to a `Link` in the simulation, which exists only from `Enabled` to
 * `Disabled`. Connecting a body or changing fields remakes that link.
 */
#include "platform/physics/character_joint.h"

#include "platform/object/fields.h"
#include "platform/physics/internal/physics_world.h"

namespace Platform {

using namespace Physics;

CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::Connect(Ref<Rigidbody> body) {
    connectedBody = body;
    if (body) {
        restPosition = body->GetTransform().PointToLocal(GetTransform().Position());
        // The conjugate of a unit quaternion is its inverse. With the body at 30 degrees and this
        // object at 50 about the same axis, the rest is 20.
        restRotation = glm::conjugate(body->GetTransform().Rotation()) * GetTransform().Rotation();
    }
    FieldsChanged();
}

void CharacterJoint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("axis", axis);
    fields("swingAxis", swingAxis);
    fields("lowTwistLimit", lowTwistLimit);
    fields("highTwistLimit", highTwistLimit);
    fields("swing1Limit", swing1Limit);
    fields("swing2Limit", swing2Limit);
}

void CharacterJoint::FieldsChanged() {
    // Without a link there is nothing to remake; `Enabled` makes a new one.
    if (link) PhysicsWorld::Current().simulation.Remake(*link);
}

void CharacterJoint::Enabled() {
    link = std::make_unique<Link>(*this);
    PhysicsWorld::Current().simulation.Add(*link);
}

void CharacterJoint::Disabled() {
    // The simulation was given a reference to the link, so it must let go before the link is
    // destroyed.
    PhysicsWorld::Current().simulation.Remove(*link);
    link.reset();
}

}  // namespace Platform
