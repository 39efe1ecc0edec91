#pragma once

#include "core/actions/object_actions.h"
#include "core/services/easing.h"

namespace Tessera::Core {

/// Eases an object to another pose over game time. Stopped, it leaves the object where it has got to.
class TimedTransformAction : public StoppableAction {
public:
    TargetSceneObject target{TargetSceneObject::Target::Player};
    NumberProperty duration{1};
    Easing::EaseType easing = Easing::EaseType::QuadInOut;

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) final;

protected:
    /// In the world. What is left out is not touched.
    struct Goal {
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
    };

    virtual Goal ChooseGoal(const Transform& moved, Ref<SceneObject> invoker) const = 0;
};

/// Moves an object, and perhaps turns it on the way. It ends exactly on its destination, but only nearly turned.
class ActionTransformMove : public TimedTransformAction {
public:
    TargetPosition moveTo;
    bool rotate = true;
    /// Here `Invoker` stands for the destination.
    TargetPosition lookAt{TargetPosition::Target::Invoker};
    /// With `Self`, a fixed destination is a point in the moving object's own space.
    Space space = Space::World;

    void Describe(Fields& fields) override;
    Goal ChooseGoal(const Transform& moved, Ref<SceneObject> invoker) const override;
};

/// Turns an object by `rotation`, or in `World` space to it.
class ActionTransformRotate : public TimedTransformAction {
public:
    Space space = Space::Self;
    Vector3 rotation{90, 0, 0};

    void Describe(Fields& fields) override;
    Goal ChooseGoal(const Transform& moved, Ref<SceneObject>) const override;
};

/// Turns an object to face a point.
class ActionTransformRotateTowards : public TimedTransformAction {
public:
    TargetPosition lookAt{TargetPosition::Target::Invoker};

    void Describe(Fields& fields) override;
    Goal ChooseGoal(const Transform& moved, Ref<SceneObject> invoker) const override;
};

/// Sets an object's parent, position, rotation and scale at once, in that order.
class ActionTransform : public ObjectAction {
public:
    enum class ParentChange { DontChange, ChangeParent, ClearParent };
    enum class Relativity { Local, Global };

    ActionTransform() { target.target = TargetSceneObject::Target::Player; }

    ParentChange changeParent = ParentChange::DontChange;
    TargetSceneObject newParent;

    bool changePosition = false;
    Relativity positionRelativity = Relativity::Global;
    TargetPosition position;

    bool changeRotation = false;
    Relativity rotationRelativity = Relativity::Global;
    Vector3 rotation;

    bool changeScale = false;
    Vector3 scale{1};

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject> invoker) override;

private:
    void Reparent(SceneObject& object, Ref<SceneObject> invoker) const;
};

/// Turns an object to face a point at once.
class ActionLookAt : public ObjectAction {
public:
    TargetPosition lookAtPosition;
    /// Each local angle for which this is not 0 ends as 0. The default keeps only the yaw.
    Vector3 freezeRotation{1, 0, 1};

    void Describe(Fields& fields) override;
    void Apply(SceneObject& object, Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
