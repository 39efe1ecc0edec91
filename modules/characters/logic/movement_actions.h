#pragma once

#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"
#include "modules/characters/logic/character_action.h"
#include "modules/characters/navigation_marker.h"
#include "platform/animation/animation_clip.h"

// Actions that move and turn a character.
namespace Tessera::Characters {

/// Sends a character somewhere. While the list waits for it, it cannot be controlled. A walk that never arrives,
/// because another order replaced it or the character was switched off or has gone, ends the wait as a cancel does.
class ActionCharacterMoveTo : public StoppableAction {
public:
    enum class MOVE_TO { Position, Transform, Marker, Variable };

    TargetCharacter target;
    MOVE_TO moveTo = MOVE_TO::Position;
    bool waitUntilArrives = true;

    Vector3 position;
    Ref<Transform> transform;
    Ref<NavigationMarker> marker;
    /// Holds a point, a marker or any other object.
    VariableProperty variable{Variable::VarType::LocalVariable};

    /// After `cancelDelay` seconds, any key gives control back and ends the list. The character walks on.
    bool cancelable = false;
    float cancelDelay = 1;
    float stopThreshold = 0;

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Stop() override;
    void Describe(Fields& fields) override;

private:
    struct Destination {
        Vector3 position;
        TargetRotation rotation;
        float stopDistance = 0;

        static Destination At(const NavigationMarker& place);
    };

    std::optional<Destination> GetTarget(const Character& walker, Ref<SceneObject> invoker) const;
    Destination ReadVariable(const Character& walker, Ref<SceneObject> invoker) const;
    void Send(Character& walker, const Destination& destination, Listener<> callback) const;
    void OnArrive() { isCharacterMoving = false; }

    Ref<Character> character;
    bool wasControllable = false, isCharacterMoving = false;
};

/// Has a character keep up with something, or stop doing so.
class ActionCharacterFollow : public CharacterAction {
public:
    enum class ActionType { Follow, StopFollow };

    ActionType actionType = ActionType::Follow;
    TargetSceneObject followTarget;
    float followMinRadius = 2, followMaxRadius = 4;

    void ActOn(Character& subject, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Makes a character jump, if it may.
class ActionCharacterJump : public InstantAction {
public:
    TargetCharacter target;
    bool overrideJumpForce = false;
    NumberProperty jumpForce{10};

    void Perform(Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

/// Makes a character dash, with the clip for the side it goes to.
class ActionCharacterDash : public CharacterAction {
public:
    enum class Direction {
        CharacterMovement3D,
        TowardsTarget,
        TowardsPosition,
        MovementSidescrollXY,
        MovementSidescrollZY
    };

    Direction direction = Direction::CharacterMovement3D;
    TargetSceneObject target;
    TargetPosition position;
    NumberProperty impulse{5}, duration{0};
    float drag = 10;
    Ref<AnimationClip> dashClipForward, dashClipBackward, dashClipRight, dashClipLeft;

    ActionCharacterDash() : CharacterAction(Who::Player) {}

    void ActOn(Character& subject, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;

private:
    Vector3 WayFor(const Character& subject, Ref<SceneObject> invoker) const;
    Ref<AnimationClip> ClipFor(const Character& subject, Vector3 way) const;
};

/// Puts a character somewhere else, a frame later. With `rotate` it also walks off the way it then faces.
class ActionCharacterTeleport : public IAction {
public:
    TargetCharacter character{TargetCharacter::Target::Player};
    TargetPosition position;
    bool rotate = false;

    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
    void Describe(Fields& fields) override;
};

/// Turns a character on the spot toward a point, and waits as long as that takes. Meanwhile it cannot be controlled.
class ActionCharacterRotateTowards : public IAction {
public:
    TargetCharacter character;
    TargetPosition target;

    bool InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;
    void Describe(Fields& fields) override;

private:
    Ref<Character> cacheCharacter;
    bool wasControllable = false;
    float duration = 0;
};

/// Sets which way a character faces from now on.
class ActionCharacterDirection : public CharacterAction {
public:
    CharacterLocomotion::FACE_DIRECTION direction = CharacterLocomotion::FACE_DIRECTION::MovementDirection;
    /// `Invoker` stands for the first invoker, in later runs too.
    TargetPosition directionTarget{TargetPosition::Target::Transform};

    void ActOn(Character& subject, Ref<SceneObject> invoker) override;
    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Characters
