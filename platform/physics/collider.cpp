/*
 * Represents each collider in the physics world by a proxy, which the first `Enabled` makes and
 * `Disabled` takes out of the world but keeps. Changes to fields, parent or layer only invalidate
 * the proxy, and queries go through `Placed`, which refreshes the world's colliders before it
 * hands the proxy out. The subclasses turn their measures and the object's scale into a shape, or
 * into null when a measure cannot be used.
 */
#include "platform/physics/collider.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/content/assets.h"
#include "platform/object/fields.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace Platform {

using namespace Physics;

// Defined here because the header only declares `ColliderProxy`, and destroying the `unique_ptr`
// needs the whole class.
Collider::Collider() = default;
Collider::~Collider() = default;

// The search starts at the collider's own object. A body that is switched off is passed over, so
// one further up takes its place.
Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled()) return body;
    }
    return {};
}

const ColliderProxy* Collider::Placed() const {
    PhysicsWorld::Current().RefreshColliders();
    return proxy && proxy->IsPlaced() ? proxy.get() : nullptr;
}

BoundingBox Collider::WorldBounds() const {
    const ColliderProxy* placed = Placed();
    return placed ? placed->bounds : BoundingBox{GetTransform().Position(), GetTransform().Position()};
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    const ColliderProxy* placed = Placed();
    if (!placed) return GetTransform().Position();
    // A segment whose ends coincide stands for the point. A gap of 0 or less means that the point
    // touches the shape or is inside it, and is its own answer.
    const Approach gap = placed->GapTo({point, point}, INFINITE);
    return gap.distance > 0 ? gap.point : point;
}

void Collider::ForEachTriangle(FunctionRef<void(const Triangle&)> visit) const {
    const ColliderProxy* placed = Placed();
    if (!placed) return;
    // The shape's triangles are in its own space, so each corner goes through the pose.
    const Pose pose = placed->pose;
    placed->shape->ForEachTriangle([&](const Triangle& local) {
        visit({pose.ToWorld(local[0]), pose.ToWorld(local[1]), pose.ToWorld(local[2])});
    });
}

bool Collider::CheckSize(Vector3 lengths) const {
    const bool sound = IsFinite(lengths) && Smallest(lengths) > 0;
    if (!sound) Log::Error("A collider's size must be a positive number", Path());
    return sound;
}

void Collider::TellIfNegative(std::string_view field, Vector3 lengths) {
    if (Smallest(lengths) >= 0) return;
    const Vector3 read = glm::abs(lengths);
    Assets::TellAuthor(fmt::format("{} is [{}, {}, {}], and a length is never negative: it counts as [{}, {}, {}]",
                                   field, lengths.x, lengths.y, lengths.z, read.x, read.y, read.z));
}

void Collider::TellIfNegative(std::string_view field, float length) {
    if (length < 0)
        Assets::TellAuthor(
            fmt::format("{} is {}, and a length is never negative: it counts as {}", field, length, -length));
}

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("center", center);
}

// There is no proxy before the first `Enabled`. One that is kept while switched off is still
// marked, so it does not come back with an old shape.
void Collider::FieldsChanged() {
    if (proxy) proxy->Invalidate(ColliderProxy::SHAPE);
}

void Collider::Enabled() {
    if (!proxy) proxy = std::make_unique<ColliderProxy>(*this);
    PhysicsWorld::Current().Add(*proxy);
}

void Collider::Disabled() { PhysicsWorld::Current().Remove(*proxy); }

// Under a new parent, `AttachedBody` may find another body.
void Collider::ParentChanged() {
    if (proxy) proxy->Invalidate(ColliderProxy::ROLE);
}

void Collider::LayerChanged() {
    if (proxy) proxy->Invalidate(ColliderProxy::ROLE);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

// The shape is made from half lengths: a size of (2, -4, 1) under a scale of (1, 1, 3) gives (1,
// 2, 1.5).
std::shared_ptr<Shape> BoxCollider::MakeShape(Vector3 scale) const {
    // A box that is measured from corner to corner may come out inside out, and is the same box.
    return CheckSize(glm::abs(size)) ? MakeBoxShape(glm::abs(size * scale) / 2.0f) : nullptr;
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

std::shared_ptr<Shape> SphereCollider::MakeShape(Vector3 scale) const {
    const float length = std::abs(radius);
    // A round shape with no straight part is a sphere. A radius of 0.5 under a scale of (1, 3, 2)
    // becomes 1.5.
    return CheckSize(Vector3(length)) ? MakeRoundShape(length * Largest(glm::abs(scale)), 0) : nullptr;
}

void CapsuleShapedCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields("height", height);
}

std::shared_ptr<Shape> CapsuleShapedCollider::MakeShape(Vector3 scale) const {
    const float round = std::abs(radius), length = std::abs(height);
    // A height below the radius is raised to it for the check, so a height of 0 passes and gives a
    // sphere. The order of the arguments matters: `std::max` returns its first when that is not a
    // number, so such a height is still refused.
    if (!CheckSize({round, std::max(length, round), round})) return nullptr;
    const float scaledRadius = round * std::max(std::abs(scale.x), std::abs(scale.z));
    // Half the straight part, without the round ends. Radius 0.5 and height 2 give 0.5 unscaled;
    // with x scaled by 2 the radius is 1, nothing straight is left, and the capsule is a sphere.
    return MakeRoundShape(scaledRadius, std::max(length * std::abs(scale.y) / 2 - scaledRadius, 0.0f));
}

void CapsuleCollider::Describe(Fields& fields) {
    CapsuleShapedCollider::Describe(fields);
    fields("direction", direction);
}

std::shared_ptr<Shape> CapsuleCollider::MakeShape(Vector3 scale) const {
    // The base class takes y as the length, so the scale of the chosen axis is moved there: along
    // X, (3, 1, 1) becomes (1, 3, 1).
    if (direction != Axis::Y) std::swap(scale.y, direction == Axis::X ? scale.x : scale.z);
    return CapsuleShapedCollider::MakeShape(scale);
}

Quaternion CapsuleCollider::ShapeRotation() const {
    const Quaternion rotation = GetTransform().Rotation();
    // The quarter turn is on the right, so it applies first, in the object's space, and lays the
    // shape's Y axis along X or Z. Both ends are alike, so it does not matter which way it turns.
    return direction == Axis::Y ? rotation : rotation * AngleAxis(90, direction == Axis::X ? FORWARD : RIGHT);
}

}  // namespace Platform
