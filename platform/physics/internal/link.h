#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/character_joint.h"
#include "platform/physics/internal/body.h"

class btDynamicsWorld;

namespace Platform::Physics {

/// The solver's side of a `CharacterJoint` that is switched on. It holds only while one of its bodies is dynamic.
class Link {
public:
    explicit Link(CharacterJoint& joint) : joint(joint) {}

    /// The connected body and the joint's own; or nothing, when there is nothing to hold.
    std::optional<std::array<Body*, 2>> Ends() const;

    bool IsTied() const { return constraint != nullptr; }
    bool IsTiedTo(const Body& body) const;
    void Tie(btDynamicsWorld& world, Body& connected, Body& own);
    void Untie(btDynamicsWorld& world);
    void BeforeStep(float seconds);

private:
    const Ref<CharacterJoint> joint;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    /// The authored limits about each axis, in radians.
    Vector3 low, high;
};

}  // namespace Platform::Physics
