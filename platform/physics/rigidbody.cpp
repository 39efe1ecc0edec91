/*
 * Ties the component's fields to a simulated `Body` that exists only from `Enabled` to `Disabled`.
 * A change to a field just invalidates the body, and `Simulated` refreshes it before it is used.
 * Forces and velocities must pass `Accepts` and then `Simulated`, whose null for a kinematic or
 * switched-off body turns the call into nothing.
 */
#include "platform/physics/rigidbody.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/content/assets.h"
#include "platform/object/methods.h"
#include "platform/physics/internal/physics_world.h"

namespace Platform {

using namespace Physics;

// Defined here, where `Body` is a complete type: the header only declares it, and `unique_ptr`
// could not destroy it there.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

Body* Rigidbody::Simulated() const {
    if (!body || isKinematic) return nullptr;
    PhysicsWorld::Current().Refresh(*body);
    return body.get();
}

bool Rigidbody::Accepts(Vector3 value) const {
    // One test covers x, y and z, since an infinity or a NaN in one carries into the sum. It also
    // refuses finite values whose square overflows a float, such as 1e20.
    const bool finite = std::isfinite(SquaredLength(value));
    if (!finite) Log::Error("A force or a velocity that is not finite was refused", Path());
    return finite;
}

void Rigidbody::SetMass(float newMass) {
    if (!std::isfinite(newMass)) return Log::Error("A mass that is not finite was refused", Path());
    if (std::exchange(mass, newMass) != newMass) FieldsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // The flag is stored even without a body, and only a real change goes further.
    if (std::exchange(isKinematic, kinematic) == kinematic || !body) return;
    body->Halt();
    body->Invalidate();
}

Vector3 Rigidbody::Velocity() const { return body && !isKinematic ? body->Velocity() : Vector3(); }

Vector3 Rigidbody::AngularVelocity() const { return body && !isKinematic ? body->AngularVelocity() : Vector3(); }

void Rigidbody::SetVelocity(Vector3 velocity) {
    // The body takes both velocities together, so the spin is read back and passed on unchanged.
    // `Simulated` has to come first, so that it is read from a refreshed body.
    if (Accepts(velocity) && Simulated()) body->SetVelocities(velocity, body->AngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (Accepts(velocity) && Simulated()) body->SetVelocities(body->Velocity(), velocity);
}

Vector3 Rigidbody::CenterOfMass() const { return Simulated() ? body->CenterOfMass() : GetTransform().Position(); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { AddForceAtPosition(force, CenterOfMass(), mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    if (Accepts(force) && Accepts(point) && Simulated()) body->Push(force, point, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardModifier, ForceMode mode) {
    if (!Accepts(center) || !Simulated()) return;
    const float distance = glm::distance(center, body->ClosestPoint(center));
    if (radius > 0 && distance >= radius) return;
    // Falls off evenly with the distance from the true centre, not the lowered one: a force of 100
    // with radius 10 is 60 at distance 4.
    const float strength = radius > 0 ? force * (1 - distance / radius) : force;

    const Vector3 source = center - UP * upwardModifier;
    Vector3 point = body->ClosestPoint(source);
    // A source inside the body is its own closest point and gives no direction, so the push goes
    // through the centre of mass instead. If that is at the source too, it goes straight up.
    if (Approximately(point, source)) point = body->CenterOfMass();
    AddForceAtPosition((Approximately(point, source) ? UP : Normalized(point - source)) * strength, point, mode);
}

bool Rigidbody::IsSleeping() const { return !body || body->IsSleeping(); }

void Rigidbody::WakeUp() {
    if (body) body->Wake();
}

void Rigidbody::AfterReading() const {
    if (!(mass > 0))
        Assets::TellAuthor(fmt::format("mass is {}, not more than 0: the body weighs next to nothing", mass));
}

void Rigidbody::Describe(Fields& fields) {
    fields("mass", mass);
    fields("useGravity", useGravity);
    fields("isKinematic", isKinematic);
    fields("interpolate", interpolate);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields.Copied("forVolumesOnly", forVolumesOnly);
}

void Rigidbody::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("SetKinematic", &Rigidbody::SetKinematic);
    methods("SetVelocity", &Rigidbody::SetVelocity);
}

void Rigidbody::FieldsChanged() {
    if (body) body->Invalidate();
}

void Rigidbody::Enabled() {
    body = std::make_unique<Body>(*this);
    PhysicsWorld::Current().Add(*body);
}

void Rigidbody::Disabled() {
    // The world was given a reference to this body, so it must let go before the body is
    // destroyed.
    PhysicsWorld::Current().Remove(*body);
    body.reset();
}

void Rigidbody::ParentChanged() { FieldsChanged(); }

}  // namespace Platform
