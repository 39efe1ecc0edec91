#pragma once

#include "core/actions/object_actions.h"
#include "platform/physics/rigidbody.h"

namespace Tessera::Core {

/// Pushes an object's body.
class ActionPhysics : public ObjectAction {
public:
    Vector3 force;
    ForceMode forceMode = ForceMode::Impulse;
    Space spaceMode = Space::Self;

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject>) override;
};

/// Changes those settings of an object's body whose flags are set.
class ActionRigidbody : public ObjectAction {
public:
    bool changeMass = false, changeUseGravity = false, changeIsKinematic = false;
    NumberProperty mass{1};
    BoolProperty useGravity{true}, isKinematic{true};

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject> invoker) override;
};

/// Throws the bodies around a point away from it, once for each of their colliders in range.
class ActionExplosion : public InstantAction {
public:
    /// Around the action's own object, in place of `position`.
    bool useActionPosition = true;
    TargetPosition position{TargetPosition::Target::Invoker};
    NumberProperty radius{5}, force{10};

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Sets the world's gravity.
class ActionGravity : public InstantAction {
public:
    Vector3Property gravity{Vector3(0, -9.81f, 0)};

    void Describe(Fields& fields) override { fields("gravity", gravity); }
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
