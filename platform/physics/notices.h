#pragma once

#include "platform/physics/collider.h"

// A component hears of physics by also deriving from one of these. Volume and contact notices come after a physics
// step, to the objects of both colliders and of their bodies. A collider that is switched off leaves; one that is
// destroyed goes without a notice.
namespace Platform {

/// Hears of a trigger collider meeting another collider. One of the two must have a body or be a character controller.
class VolumeListener {
public:
    virtual void VolumeEntered(Collider& /*other*/) {}
    /// In every later physics step.
    virtual void VolumeStayed(Collider& /*other*/) {}
    virtual void VolumeLeft(Collider& /*other*/) {}

protected:
    ~VolumeListener() = default;
};

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    Ref<Collider> own, other;
    Vector3 point;
    /// Points away from `other`.
    Vector3 normal;
    /// How `other` was moving relative to us, before the step.
    Vector3 relativeVelocity;
};

/// Hears of solid colliders touching. One of the two must have a body that is not kinematic.
class ContactListener {
public:
    virtual void ContactBegan(const Contact&) {}
    /// In every later physics step.
    virtual void ContactStayed(const Contact&) {}
    virtual void ContactEnded(const Contact&) {}

protected:
    ~ContactListener() = default;
};

/// Something that a character controller ran into or stood on.
struct ControllerHit {
    Ref<Collider> collider;
    Vector3 point;
    /// Points away from `collider`.
    Vector3 normal;
};

/// Hears from the character controller on its own object, at the end of each `Move`.
class ControllerListener {
public:
    virtual void ControllerTouched(const ControllerHit& hit) = 0;

protected:
    ~ControllerListener() = default;
};

}  // namespace Platform
