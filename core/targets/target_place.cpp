/*
 * Turns a configured target into a position, a rotation or a direction. A switch over `target`
 * picks the source: a hooked object, a set transform, the invoker, a fixed point or a variable.
 * Variables are read through `PointIn` and `ObjectIn`, and `OffsetFrom` adds the offset to hooked
 * objects and transforms. A source that is missing travels as an empty optional or reference until
 * a getter settles it: `GetPosition` and `GetDirection` with a zero vector, `GetRotation` with the
 * invoker's rotation.
 */
#include "core/targets/target_place.h"

#include "core/services/hooks.h"
#include "platform/base/format.h"

namespace Tessera::Core {
namespace {

using DataType = Variable::DataType;

// A missing object counts as standing at the origin. Callers that must tell the two apart check
// the object first.
Vector3 PositionOf(Ref<SceneObject> object) { return object ? object->GetTransform().Position() : Vector3(); }

Quaternion RotationOf(Ref<SceneObject> object) { return object ? object->GetTransform().Rotation() : Quaternion(); }

// These two go by the type first: a list that is missing or of another type is then neither read nor moved.

Ref<SceneObject> ObjectIn(const auto& variable, Ref<SceneObject> invoker) {
    if (variable.GetDataType(invoker) != DataType::SceneObject) return {};
    return variable.Get(invoker).template IfRef<SceneObject>();
}

// An object in the variable stands for its position, and a flat vector gets a depth of zero: (3,
// 4) becomes (3, 4, 0).
std::optional<Vector3> PointIn(const auto& variable, Ref<SceneObject> invoker) {
    const DataType type = variable.GetDataType(invoker);
    if (type != DataType::Vector2 && type != DataType::Vector3) {
        const Ref<SceneObject> object = ObjectIn(variable, invoker);
        return object ? std::optional(PositionOf(object)) : std::nullopt;
    }
    const Value value = variable.Get(invoker);
    if (const Vector2* flat = value.If<Vector2>()) return Vector3(*flat, 0);
    return value.If<Vector3>() ? std::optional(value.As<Vector3>()) : std::nullopt;
}

}  // namespace

std::optional<Vector3> TargetPlace::OffsetFrom(Ref<SceneObject> object, Space offsetSpace) const {
    if (!object) return {};
    // With `Self` the offset turns with the object: after half a turn about the y axis, (0, 0, 2)
    // is added as (0, 0, -2). The object's scale plays no part.
    return PositionOf(object) + (offsetSpace == Space::Self ? RotationOf(object) * offset : offset);
}

void TargetPlace::Describe(Fields& fields) {
    fields("offset", offset);
    fields("targetTransform", targetTransform);
    VariableReferences::Describe(fields);
}

Vector3 TargetPosition::GetPosition(Ref<SceneObject> invoker, Space offsetSpace) const {
    // A missing target looks like the origin here; `FindPosition` keeps the two apart.
    return FindPosition(invoker, offsetSpace).value_or(Vector3());
}

std::optional<Vector3> TargetPosition::FindPosition(Ref<SceneObject> invoker, Space offsetSpace) const {
    switch (target) {
        case Target::Player: return OffsetFrom(HookPlayer::HookedObject(), offsetSpace);
        case Target::Camera: return OffsetFrom(HookCamera::HookedObject(), offsetSpace);
        case Target::Transform: return OffsetFrom(TransformObject(), offsetSpace);
        // This case gives a point even without an invoker, namely the offset itself. The offset is
        // added along the world's axes, whatever `offsetSpace` says.
        case Target::Invoker: return PositionOf(invoker) + offset;
        // A fixed point and the points from variables are taken as they are, without the offset.
        case Target::Position: return targetPosition;
        case Target::LocalVariable: return PointIn(local, invoker);
        case Target::GlobalVariable: return PointIn(global, invoker);
        case Target::ListVariable: return PointIn(list, invoker);
    }
    return {};
}

Quaternion TargetPosition::GetRotation(Ref<SceneObject> invoker) const {
    const Ref<SceneObject> object = ObjectToTurnLike(invoker);
    // Two fallbacks in a row: no object means the invoker's rotation, and no invoker means the
    // default one.
    return RotationOf(object ? object : invoker);
}

// A target without a case here gives nothing, and so does a variable that holds a vector.
// `GetRotation` then goes by the invoker.
Ref<SceneObject> TargetPosition::ObjectToTurnLike(Ref<SceneObject> invoker) const {
    switch (target) {
        case Target::Player: return HookPlayer::HookedObject();
        case Target::Transform: return TransformObject();
        case Target::LocalVariable: return ObjectIn(local, invoker);
        case Target::GlobalVariable: return ObjectIn(global, invoker);
        case Target::ListVariable: return ObjectIn(list, invoker);
        default: return {};
    }
}

std::string TargetPosition::ToString() const {
    switch (target) {
        case Target::Player:
        case Target::Camera:
        case Target::Invoker: return std::string(EnumName(target));
        case Target::Transform: return TransformName();
        case Target::Position: return ToText(targetPosition);
        case Target::LocalVariable: return local.ToString();
        case Target::GlobalVariable: return global.ToString();
        case Target::ListVariable: return list.ToString();
    }
    return "(unknown)";
}

void TargetPosition::Describe(Fields& fields) {
    fields.Short("target", target);
    fields("targetPosition", targetPosition);
    TargetPlace::Describe(fields);
}

Vector3 TargetDirection::GetDirection(Ref<SceneObject> invoker, Space offsetSpace) const {
    // Answered first, because it needs no point and `PointToFace` would give nothing for it.
    if (target == Target::CurrentDirection) return Normalized(RotationOf(invoker) * FORWARD);
    const std::optional<Vector3> point = PointToFace(invoker, offsetSpace);
    // An invoker at (1, 0, 0) and a point at (4, 0, 4) are (3, 0, 4) apart, a length of 5, which
    // gives (0.6, 0, 0.8).
    return point ? Normalized(*point - PositionOf(invoker)) : Vector3();
}

std::optional<Vector3> TargetDirection::PointToFace(Ref<SceneObject> invoker, Space offsetSpace) const {
    switch (target) {
        case Target::Player: return OffsetFrom(HookPlayer::HookedObject(), offsetSpace);
        case Target::Camera: return OffsetFrom(HookCamera::HookedObject(), offsetSpace);
        case Target::Transform: return OffsetFrom(TransformObject(), offsetSpace);
        case Target::Point: return targetPoint;
        // A variable without a point counts as the origin, so the direction then leads there. A
        // missing hooked object or transform gives no direction at all.
        case Target::LocalVariable: return PointIn(local, invoker).value_or(Vector3());
        case Target::GlobalVariable: return PointIn(global, invoker).value_or(Vector3());
        case Target::ListVariable: return PointIn(list, invoker).value_or(Vector3());
        default: return {};
    }
}

std::string TargetDirection::ToString() const {
    switch (target) {
        case Target::Player:
        case Target::Camera: return std::string(EnumName(target));
        case Target::CurrentDirection: return "Current Direction";
        case Target::Transform: return TransformName();
        case Target::Point: return ToText(targetPoint);
        case Target::LocalVariable: return local.ToString();
        case Target::GlobalVariable: return global.ToString();
        case Target::ListVariable: return list.ToString();
    }
    return "(unknown)";
}

void TargetDirection::Describe(Fields& fields) {
    fields.Short("target", target);
    fields("targetPoint", targetPoint);
    TargetPlace::Describe(fields);
}

}  // namespace Tessera::Core
