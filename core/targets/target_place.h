#pragma once

#include "core/variables/helper_variables.h"
#include "platform/scene/transform.h"

// Fields that name a place or a direction. An absent invoker counts as standing at the origin, facing forward.
namespace Tessera::Core {

/// What `TargetPosition` and `TargetDirection` have in common.
struct TargetPlace : VariableReferences {
    /// Added to the place of the player, the camera or `targetTransform`, in the space that the caller asks for.
    Vector3 offset;
    Ref<Transform> targetTransform;

    void Describe(Fields& fields);

protected:
    /// Nothing without that object.
    std::optional<Vector3> OffsetFrom(Ref<SceneObject> object, Space offsetSpace) const;
    Ref<SceneObject> TransformObject() const { return targetTransform ? &targetTransform->Owner() : nullptr; }
    std::string TransformName() const { return targetTransform ? targetTransform->Name() : "(none)"; }
};

/// A position in the world, and a rotation to go with it.
struct TargetPosition : TargetPlace {
    enum class Target { Player, Camera, Invoker, Transform, Position, LocalVariable, GlobalVariable, ListVariable };

    TargetPosition() = default;
    explicit TargetPosition(Target target) : target(target) {}

    Target target = Target::Position;
    Vector3 targetPosition;

    /// Nothing when it names nothing just now. The invoker's offset is always in world space.
    std::optional<Vector3> FindPosition(Ref<SceneObject> invoker, Space offsetSpace = Space::World) const;
    /// The same, with zero for nothing.
    Vector3 GetPosition(Ref<SceneObject> invoker, Space offsetSpace = Space::World) const;
    /// That of the player, the transform or the object in a variable. In every other case the invoker's.
    Quaternion GetRotation(Ref<SceneObject> invoker) const;

    std::string ToString() const;

    void Describe(Fields& fields);
    void AfterReading() const {
        if (target == Target::LocalVariable) TellOfUndefined(Variable::VarType::LocalVariable);
        if (target == Target::GlobalVariable) TellOfUndefined(Variable::VarType::GlobalVariable);
        if (target == Target::ListVariable) TellOfUndefined(Variable::VarType::ListVariable);
    }

private:
    Ref<SceneObject> ObjectToTurnLike(Ref<SceneObject> invoker) const;
};

/// A direction, as seen from the invoker.
struct TargetDirection : TargetPlace {
    enum class Target {
        Player,
        Camera,
        CurrentDirection,
        Transform,
        Point,
        LocalVariable,
        GlobalVariable,
        ListVariable
    };

    TargetDirection() = default;
    explicit TargetDirection(Target target) : target(target) {}

    Target target = Target::CurrentDirection;
    Vector3 targetPoint;

    /// Of length one; or zero, when there is nothing to look toward or the invoker stands right on it.
    Vector3 GetDirection(Ref<SceneObject> invoker, Space offsetSpace = Space::World) const;

    std::string ToString() const;

    void Describe(Fields& fields);
    void AfterReading() const {
        if (target == Target::LocalVariable) TellOfUndefined(Variable::VarType::LocalVariable);
        if (target == Target::GlobalVariable) TellOfUndefined(Variable::VarType::GlobalVariable);
        if (target == Target::ListVariable) TellOfUndefined(Variable::VarType::ListVariable);
    }

private:
    std::optional<Vector3> PointToFace(Ref<SceneObject> invoker, Space offsetSpace) const;
};

}  // namespace Tessera::Core
