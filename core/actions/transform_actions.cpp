/*
 * Moves, turns, scales and reparents objects, either over time or at once. TimedTransformAction
 * runs the timed ones: it records the start, asks the subclass's ChooseGoal for a position, a
 * rotation or both, and blends towards them each frame. ActionTransform and ActionLookAt do their
 * work in a single Apply. A goal must hold at least one of its two parts, because the closing step
 * uses the rotation whenever there is no position.
 */
#include "core/actions/transform_actions.h"

#include "core/actions/countdown.h"

namespace Tessera::Core {

void TimedTransformAction::Describe(Fields& fields) {
    fields("target", target);
    fields("duration", duration);
    fields("easing", easing);
}

Routine TimedTransformAction::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    // A stop left over from an earlier run would otherwise end this one before its first step.
    forceStop = false;
    if (const Ref<Transform> moved = target.GetTransform(invoker)) {
        const Vector3 startPosition = moved->Position();
        const Quaternion startRotation = moved->Rotation();
        // Chosen once, before the first step, so a destination that moves later is not followed.
        const Goal goal = ChooseGoal(*moved, invoker);

        const Countdown time = Countdown::InGameTime(duration.GetValue(invoker));
        // The object can be destroyed between frames, so it is tested again before each step. A
        // forced stop leaves it where it has got to, while a normal end sets the exact goal, which
        // the last frame need not have reached.
        while (time.IsRunning() && !forceStop && moved) {
            const float eased = Easing::GetEase(easing, 0, 1, time.Fraction());
            // Blends from the recorded start, not from the current position: from 0 to 10, an
            // eased value of 0.25 gives 2.5. Being unclamped, a value of 1.1 gives 11, so an
            // easing can overshoot and come back.
            if (goal.position) moved->SetPosition(LerpUnclamped(startPosition, *goal.position, eased));
            if (goal.rotation) moved->SetRotation(LerpUnclamped(startRotation, *goal.rotation, eased));
            co_yield NextFrame{};
        }

        // A turn that only goes along with a move is left as the last frame had it.
        if (!forceStop && moved)
            goal.position ? moved->SetPosition(*goal.position) : moved->SetRotation(*goal.rotation);
    }
    co_yield 0;
}

void ActionTransformMove::Describe(Fields& fields) {
    TimedTransformAction::Describe(fields);
    fields("moveTo", moveTo);
    fields("rotate", rotate);
    fields("lookAt", lookAt);
    fields("space", space);
}

auto ActionTransformMove::ChooseGoal(const Transform& moved, Ref<SceneObject> invoker) const -> Goal {
    Vector3 destination = moveTo.GetPosition(invoker);
    // Only a position typed in directly is taken as local. For an unrotated, unscaled object at
    // (5, 0, 0), a destination of (0, 0, 2) becomes (5, 0, 2) in the world.
    if (moveTo.target == TargetPosition::Target::Position && space == Space::Self) {
        destination = moved.PointToWorld(destination);
    }
    if (!rotate) return {.position = destination};

    // Invoker serves as a marker here: the object turns towards its destination, not towards the
    // invoker.
    const bool looksAhead = lookAt.target == TargetPosition::Target::Invoker;
    const Vector3 lookPoint = looksAhead ? destination : lookAt.GetPosition(invoker);
    // The direction is taken from where the object stands before it moves, and is not corrected on
    // the way.
    return {destination, LookRotation(lookPoint - moved.Position())};
}

void ActionTransformRotate::Describe(Fields& fields) {
    TimedTransformAction::Describe(fields);
    fields("space", space);
    fields("rotation", rotation);
}

auto ActionTransformRotate::ChooseGoal(const Transform& moved, Ref<SceneObject>) const -> Goal {
    switch (space) {
        case Space::World: return {.rotation = FromEuler(rotation)};
        // Multiplying on the right turns about the object's own axes, on top of its present
        // rotation: a yaw of 90 with a further 90 ends at 180. In world space the angles replace
        // the rotation instead.
        case Space::Self: return {.rotation = moved.Rotation() * FromEuler(rotation)};
    }
    // Reached only by a value that matches neither case; it keeps the goal from being without a
    // rotation.
    return {.rotation = Quaternion()};
}

void ActionTransformRotateTowards::Describe(Fields& fields) {
    TimedTransformAction::Describe(fields);
    fields("lookAt", lookAt);
}

auto ActionTransformRotateTowards::ChooseGoal(const Transform& moved, Ref<SceneObject> invoker) const -> Goal {
    return {.rotation = LookRotation(lookAt.GetPosition(invoker) - moved.Position())};
}

void ActionTransform::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("changeParent", changeParent);
    fields("newParent", newParent);
    fields("changePosition", changePosition);
    fields("positionRelativity", positionRelativity);
    fields("position", position);
    fields("changeRotation", changeRotation);
    fields("rotationRelativity", rotationRelativity);
    fields("rotation", rotation);
    fields("changeScale", changeScale);
    fields("scale", scale);
}

void ActionTransform::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    // Comes first because local values are relative to the parent: under a new, unrotated and
    // unscaled parent at (10, 0, 0), a local position of (1, 0, 0) means (11, 0, 0) in the world.
    Reparent(object, invoker);
    Transform& transform = object.GetTransform();
    if (changePosition) {
        const Vector3 point = position.GetPosition(invoker);
        positionRelativity == Relativity::Local ? transform.SetLocalPosition(point) : transform.SetPosition(point);
    }
    if (changeRotation) {
        const Quaternion turn = FromEuler(rotation);
        rotationRelativity == Relativity::Local ? transform.SetLocalRotation(turn) : transform.SetRotation(turn);
    }
    if (changeScale) transform.SetLocalScale(scale);
}

void ActionTransform::Reparent(SceneObject& object, Ref<SceneObject> invoker) const {
    if (changeParent == ParentChange::ClearParent) object.SetParent(nullptr);
    if (changeParent != ParentChange::ChangeParent) return;
    // If the new parent cannot be found, the object stays under its old one.
    if (const Ref<SceneObject> parent = newParent.GetSceneObject(invoker)) object.SetParent(parent);
}

void ActionLookAt::Describe(Fields& fields) {
    ObjectAction::Describe(fields);
    fields("lookAtPosition", lookAtPosition);
    fields("freezeRotation", freezeRotation);
}

void ActionLookAt::Apply(SceneObject& object, Ref<SceneObject> invoker) {
    Transform& transform = object.GetTransform();
    transform.LookAt(lookAtPosition.GetPosition(invoker));
    Vector3 angles = ToEuler(transform.LocalRotation());
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // Any nonzero component marks its axis, whose angle relative to the parent becomes 0. With
        // a freezeRotation of (1, 0, 1), angles of (20, 45, 0) become (0, 45, 0).
        if (!Approximately(freezeRotation[axis], 0)) angles[axis] = 0;
    }
    transform.SetLocalRotation(FromEuler(angles));
}

}  // namespace Tessera::Core
