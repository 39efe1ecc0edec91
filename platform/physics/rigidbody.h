#pragma once

#include <memory>

#include "platform/scene/transform.h"

namespace Platform {

namespace Physics {
class Body;
}

/// `Force` and `Acceleration` act through the next physics step, the other two at once. `VelocityChange` and
/// `Acceleration` take no account of mass.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Makes one body of the colliders on and below its object, and lets the simulation move it. Setting its transform
/// puts it there without changing its speed.
///
/// A kinematic body is moved only through its transform, and pushes the others aside. It takes no notice of forces or
/// of a velocity that is set, and neither does a body that is switched off.
class Rigidbody : public Component {
public:
    bool useGravity = true;
    /// Shows it between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolate = false;
    /// How fast it loses speed and spin, per second.
    float drag = 0, angularDrag = 0.05f;
    /// Set on a body that is there only so that its object's volumes are heard, as a volume igniter adds one. Such a
    /// volume hears solid colliders, even those without a body, but not a volume that has no body of its own. Authored
    /// files cannot set it; a copy of the object has it as the object copied does.
    bool forVolumesOnly = false;

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float newMass);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// Both are zero again once it has been switched off or made kinematic. The spin is in radians a second.
    Vector3 Velocity() const;
    Vector3 AngularVelocity() const;
    void SetVelocity(Vector3 velocity);
    void SetAngularVelocity(Vector3 velocity);

    // In the world.
    Vector3 CenterOfMass() const;
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    /// Pushes its nearest point away from `center`, less and less out to `radius`; a radius of 0 has no end. The push
    /// comes from `upwardModifier` below the centre, which throws things upward.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// A body that has come to rest is not simulated until something disturbs it.
    bool IsSleeping() const;
    void WakeUp();

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void AfterReading() const override;
    void FieldsChanged() override;
    void Enabled() override;
    void Disabled() override;
    void ParentChanged() override;

private:
    friend class Physics::Body;

    /// Up to date, or null while it is kinematic or switched off.
    Physics::Body* Simulated() const;
    bool Accepts(Vector3 value) const;

    float mass = 1;
    bool isKinematic = false;
    std::unique_ptr<Physics::Body> body;
};

}  // namespace Platform
