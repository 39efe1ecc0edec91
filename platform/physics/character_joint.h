#pragma once

#include <memory>

#include "platform/physics/rigidbody.h"

namespace Platform {

namespace Physics {
class Link;
}

/// A ragdoll's ball joint between the body on its object and another, with limits on twist and swing.
///
/// The limits are degrees from the pose that the two had when the joint was created or last connected. They and the
/// axes are read whenever one of the bodies begins to be simulated; `FieldsChanged` has them read again.
class CharacterJoint : public Component {
public:
    // In this object's space.
    Vector3 anchor;
    Vector3 axis = RIGHT, swingAxis = UP;

    /// How far the connected body may turn about `axis`, seen from this one. With the axis to the right, a positive
    /// twist swings a hanging limb forward.
    float lowTwistLimit = -20, highTwistLimit = 70;
    /// Either way: about `swingAxis`, and about the third axis.
    float swing1Limit = 40, swing2Limit = 40;

    CharacterJoint();
    ~CharacterJoint() override;

    /// Without one the joint holds nothing.
    void Connect(Ref<Rigidbody> body);

    void Describe(Fields& fields) override;
    void FieldsChanged() override;
    void Created() override { Connect(connectedBody); }
    void Enabled() override;
    void Disabled() override;

private:
    friend class Physics::Link;

    Ref<Rigidbody> connectedBody;
    /// This object's pose at rest, in the connected body's space.
    Vector3 restPosition;
    Quaternion restRotation;
    std::unique_ptr<Physics::Link> link;
};

}  // namespace Platform
