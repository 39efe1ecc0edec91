#include "platform/physics/internal/link.h"

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include "platform/base/log.h"
#include "platform/physics/internal/bullet_maths.h"

namespace Platform::Physics {
namespace {

/// The solver numbers the three ways to slide before the three ways to turn.
constexpr int FIRST_TURN = 3;
/// In degrees. The middle one of three Euler angles has to keep clear of a right angle.
constexpr Vector3 WIDEST{177, 80, 177};
constexpr int SOLVER_ITERATIONS = 32;
/// Radians a second at which a limb that starts beyond its limits is brought back. All at once, it would kick.
constexpr float RETURN_SPEED = 2;
/// The torque with which a joint resists turning, for each unit of its limb's mass. Without it limbs flail and swing
/// on.
constexpr float STIFFNESS = 0.25f;

/// Turns X onto the twist axis, and Y toward the swing axis.
Quaternion AxesOf(const CharacterJoint& joint) {
    const Vector3 twist = IsZero(joint.axis) ? RIGHT : Normalized(joint.axis);
    const Vector3 third = glm::cross(twist, Normalized(joint.swingAxis));
    return IsZero(third) ? FromToRotation(RIGHT, twist) : LookRotation(third, glm::cross(third, twist));
}

}  // namespace

std::optional<std::array<Body*, 2>> Link::Ends() const {
    Body* connected = Body::Of(joint->connectedBody);
    Body* own = Body::Of(joint->GetComponent<Rigidbody>());
    if (!connected || !own || connected == own || !(connected->IsDynamic() || own->IsDynamic())) return {};
    return std::array{connected, own};
}

bool Link::IsTiedTo(const Body& body) const {
    return constraint && (&constraint->getRigidBodyA() == &body.solver || &constraint->getRigidBodyB() == &body.solver);
}

void Link::Tie(btDynamicsWorld& world, Body& connected, Body& own) {
    const Vector3 swing(0, std::abs(joint->swing1Limit), std::abs(joint->swing2Limit));
    const auto [lowTwist, highTwist] = std::minmax(joint->lowTwistLimit, joint->highTwistLimit);
    low = glm::radians(glm::clamp(RIGHT * lowTwist - swing, -WIDEST, WIDEST));
    high = glm::radians(glm::clamp(RIGHT * highTwist + swing, -WIDEST, WIDEST));
    if (!IsFinite(low + high + joint->anchor + joint->axis + joint->swingAxis)) {
        return Log::Error("A joint that is not finite was refused", joint->Path());
    }

    const Quaternion axes = AxesOf(*joint);
    const Vector3 anchor = joint->anchor * joint->GetTransform().WorldScale();
    const Pose rest{joint->restPosition * connected.owner->GetTransform().WorldScale(), joint->restRotation};
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        connected.solver, own.solver,
        ToBullet(Pose{rest.ToWorld(anchor) - connected.LocalCenterOfMass(), rest.rotation * axes}),
        ToBullet(Pose{anchor - own.LocalCenterOfMass(), axes}));
    constraint->setOverrideNumSolverIterations(SOLVER_ITERATIONS);

    for (int axis = 0; axis < 3; ++axis) {
        const float angle = constraint->getAngle(axis);
        constraint->setLimit(FIRST_TURN + axis, std::min(low[axis], angle), std::max(high[axis], angle));
        constraint->enableMotor(FIRST_TURN + axis, low[axis] < high[axis]);
        constraint->setMaxMotorForce(FIRST_TURN + axis, STIFFNESS * own.owner->Mass());
    }
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void Link::Untie(btDynamicsWorld& world) {
    if (!constraint) return;
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
    world.removeConstraint(constraint.get());
    constraint.reset();
}

void Link::BeforeStep(float seconds) {
    if (!constraint) return;
    // The solver does not wake a body that hangs from a kinematic one.
    btRigidBody &connected = constraint->getRigidBodyA(), &own = constraint->getRigidBodyB();
    if (connected.isKinematicObject() && connected.isActive()) own.activate();
    if (own.isKinematicObject() && own.isActive()) connected.activate();

    for (int axis = 0; axis < 3; ++axis) {
        btRotationalLimitMotor2& turn = *constraint->getRotationalLimitMotor(axis);
        turn.m_loLimit = MoveTowards(turn.m_loLimit, low[axis], RETURN_SPEED * seconds);
        turn.m_hiLimit = MoveTowards(turn.m_hiLimit, high[axis], RETURN_SPEED * seconds);
    }
}

}  // namespace Platform::Physics
