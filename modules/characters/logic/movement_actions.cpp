/*
 * Sends characters walking, following, jumping, dashing, teleporting and turning, mostly through
 * calls on their locomotion. Walking and turning can take two steps: InstantExecute returns true
 * when there is nothing to wait for, or false to leave the wait to Execute, a routine whose last
 * yield says how many later actions to skip. While they wait, they hold control of the character
 * under the action's InstanceId, so each hold needs its release. The subject is kept in a member
 * between those calls, which means that one action object keeps track of one run at a time.
 */
#include "modules/characters/logic/movement_actions.h"

#include "modules/characters/animation/character_animator.h"
#include "modules/characters/locomotion/locomotion_system.h"
#include "platform/input/input.h"

namespace Tessera::Characters {
namespace {

/// More actions than any list has.
constexpr int SKIP_THE_REST = 999999;

/// A dash up to the first angle from straight ahead is forward, and one from the second on is backward.
constexpr float FORWARD_ANGLE = 45, BACKWARD_ANGLE = 135;
// In seconds. The dash gesture comes in quickly and fades out slowly.
constexpr float DASH_FADE_IN = 0.05f, DASH_FADE_OUT = 0.5f;

// Drops the height difference but keeps the horizontal length, so callers that need a direction
// must normalize it. From (0, 0, 0) to (3, 2, 4) it gives (3, 0, 4).
Vector3 LevelWay(const Character& from, Vector3 to) { return (to - from.GetTransform().Position()) * HORIZONTAL_PLANE; }

}  // namespace

// A marker is the one kind of goal that also sets which way to face on arrival and its own stop
// distance. The others leave both at their defaults.
ActionCharacterMoveTo::Destination ActionCharacterMoveTo::Destination::At(const NavigationMarker& place) {
    return {place.GetTransform().Position(), {true, place.GetTransform().Forward()}, place.stopThreshold};
}

// Empty when the chosen transform or marker is not set. Callers treat that like a missing walker
// and send nobody.
std::optional<ActionCharacterMoveTo::Destination> ActionCharacterMoveTo::GetTarget(const Character& walker,
                                                                                   Ref<SceneObject> invoker) const {
    if (moveTo == MOVE_TO::Position) return Destination{position};
    if (moveTo == MOVE_TO::Transform && transform) return Destination{transform->Position()};
    if (moveTo == MOVE_TO::Marker && marker) return Destination::At(*marker);
    if (moveTo == MOVE_TO::Variable) return ReadVariable(walker, invoker);
    return {};
}

ActionCharacterMoveTo::Destination ActionCharacterMoveTo::ReadVariable(const Character& walker,
                                                                       Ref<SceneObject> invoker) const {
    const Value value = variable.Get(invoker);
    // An absent variable yields the spot where the walker already stands, so it is not sent
    // elsewhere.
    if (value.IsAbsent()) return {walker.GetTransform().Position()};
    // A point is used as it is. Otherwise the value is tried as an object, whose marker, if it has
    // one, takes precedence over its bare position.
    if (const Vector3* point = value.If<Vector3>()) return {*point};

    const Ref<SceneObject> object = value.IfRef<SceneObject>();
    if (!object) return {};
    const Ref<NavigationMarker> place = object->GetComponent<NavigationMarker>();
    return place ? Destination::At(*place) : Destination{object->GetTransform().Position()};
}

void ActionCharacterMoveTo::Send(Character& walker, const Destination& destination, Listener<> callback) const {
    // The larger distance wins: a marker with 1.5 and an action with 0.5 stop the walker at 1.5.
    const float stopDistance = std::max(destination.stopDistance, stopThreshold);
    walker.characterLocomotion.SetTarget(destination.position, destination.rotation, stopDistance, std::move(callback));
}

bool ActionCharacterMoveTo::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    // Nothing is sent yet in this case, because Execute resolves the goal and starts the walk
    // itself. Sending here as well would start it twice.
    if (waitUntilArrives) return false;
    const Ref<Character> walker = target.GetCharacter(invoker);
    // The empty callback means that nobody hears of the arrival.
    if (const auto destination = walker ? GetTarget(*walker, invoker) : std::nullopt) Send(*walker, *destination, {});
    return true;
}

Routine ActionCharacterMoveTo::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    // Left set by an earlier stop, this would end the loop below before its first frame.
    forceStop = false;
    const Ref<Character> walker = target.GetCharacter(invoker);
    const auto destination = walker ? GetTarget(*walker, invoker) : std::nullopt;
    // Stop works on this member, so it is cleared when there is nowhere to go; a later Stop then
    // leaves the character of an earlier run alone.
    character = destination ? walker : nullptr;
    if (!character) {
        co_yield 0;
        co_return;
    }

    // Set before the walk is sent, so that an arrival reported during Send is not overwritten.
    isCharacterMoving = true;
    wasControllable = character->characterLocomotion.HoldControl(InstanceId());
    Send(*character, *destination, {this, &ActionCharacterMoveTo::OnArrive});
    // Read after Send, which starts the new walk. A number taken earlier would differ at once, and
    // the walk would look replaced.
    const int walk = character->characterLocomotion.CurrentWalk();

    bool canceled = false;
    // The arrival flag is tested before the walk's number is compared, so a walk that has arrived
    // is not taken for a replaced one. The character is tested on each pass because it can go away
    // between frames.
    for (const float start = Time::Now(); isCharacterMoving && !canceled && !forceStop && character;) {
        // A walk that another order has replaced, or that was ended some other way, will never arrive.
        const bool hasEnded = character->characterLocomotion.CurrentWalk() != walk;
        // Once this action has been destroyed it cannot hear of the arrival, and its work is done when the walk is.
        if (hasEnded && !Exists()) break;
        // With a cancelDelay of 1, a key held at 0.4 seconds is ignored, but one still held at 1
        // second cancels.
        canceled = hasEnded || (cancelable && Time::Now() - start >= cancelDelay && Input::IsAnyKeyHeld());
        co_yield NextFrame{};
    }
    // Nor will one that has gone.
    canceled = canceled || (isCharacterMoving && !character && !forceStop);
    // After a stop, control has been given back already, and another action may have taken it since.
    if (character && !forceStop) character->characterLocomotion.ReleaseControl(InstanceId());
    // An arrival or a stop skips nothing, while a canceled walk skips the remaining actions in the
    // list.
    const int skipped = canceled ? SKIP_THE_REST : 0;
    co_yield skipped;
}

void ActionCharacterMoveTo::Stop() {
    StoppableAction::Stop();
    // Null if nothing has been sent by Execute, or if the character has gone since.
    if (!character) return;
    // Control is given back here and not in Execute, which sees forceStop and leaves it alone.
    character->characterLocomotion.ReleaseControl(InstanceId());
    character->characterLocomotion.Stop();
}

void ActionCharacterMoveTo::Describe(Fields& fields) {
    fields("target", target);
    fields("moveTo", moveTo);
    fields("waitUntilArrives", waitUntilArrives);
    fields("position", position);
    fields("transform", transform);
    fields("marker", marker);
    fields("variable", variable);
    fields("cancelable", cancelable);
    fields("cancelDelay", cancelDelay);
    fields("stopThreshold", stopThreshold);
}

void ActionCharacterFollow::ActOn(Character& subject, Ref<SceneObject> invoker) {
    // Any type other than Follow passes a null leader, and followTarget is then not resolved.
    const Ref<Transform> leader = actionType == ActionType::Follow ? followTarget.GetTransform(invoker) : nullptr;
    subject.characterLocomotion.FollowTarget(leader, followMinRadius, followMaxRadius);
}

void ActionCharacterFollow::Describe(Fields& fields) {
    CharacterAction::Describe(fields);
    fields("actionType", actionType);
    fields("followTarget", followTarget);
    fields("followMinRadius", followMinRadius);
    fields("followMaxRadius", followMaxRadius);
}

void ActionCharacterJump::Perform(Ref<SceneObject> invoker) {
    const Ref<Character> jumper = target.GetCharacter(invoker);
    // Without the override no force is passed, and jumpForce is not read.
    if (jumper) overrideJumpForce ? jumper->Jump(jumpForce.GetValue(invoker)) : jumper->Jump();
}

void ActionCharacterJump::Describe(Fields& fields) {
    fields("target", target);
    fields("overrideJumpForce", overrideJumpForce);
    fields("jumpForce", jumpForce);
}

// Gives a way of any length, since ActOn normalizes it before the dash. The target and position
// cases are level; a target that cannot be found gives a zero vector.
Vector3 ActionCharacterDash::WayFor(const Character& subject, Ref<SceneObject> invoker) const {
    const Vector3 movement = subject.characterLocomotion.GetMovementDirection();
    switch (direction) {
        case Direction::CharacterMovement3D: return movement;
        case Direction::TowardsTarget: {
            const Ref<Transform> goal = target.GetTransform(invoker);
            return goal ? LevelWay(subject, goal->Position()) : Vector3();
        }
        case Direction::TowardsPosition: return LevelWay(subject, position.GetPosition(invoker));
        // The sidescroll cases keep the vertical part and drop one horizontal axis: a movement of
        // (1, 2, 3) becomes (1, 2, 0) here and (0, 2, 3) below.
        case Direction::MovementSidescrollXY: return {movement.x, movement.y, 0};
        case Direction::MovementSidescrollZY: return {0, movement.y, movement.z};
    }
    return {};
}

Ref<AnimationClip> ActionCharacterDash::ClipFor(const Character& subject, Vector3 way) const {
    // Measured from the dash to the character's forward, not the reverse, which is why a positive
    // angle means left below. Swapping the first two arguments would swap the side clips.
    const float angle = SignedAngle(way, subject.GetTransform().Forward() * HORIZONTAL_PLANE, UP);
    // Both limits are inclusive: 45 is still forward and 135 already backward. What lies between
    // is a side dash, so -90 plays the right clip.
    if (std::abs(angle) <= FORWARD_ANGLE) return dashClipForward;
    if (std::abs(angle) >= BACKWARD_ANGLE) return dashClipBackward;
    return angle > 0 ? dashClipLeft : dashClipRight;
}

void ActionCharacterDash::ActOn(Character& subject, Ref<SceneObject> invoker) {
    const Vector3 way = WayFor(subject, invoker);
    // A refused dash must not play its gesture, so the animator is reached only after Dash has
    // agreed.
    if (!subject.Dash(Normalized(way), impulse.GetValue(invoker), duration.GetValue(invoker), drag)) return;
    if (const Ref<CharacterAnimator> animator = subject.GetCharacterAnimator()) {
        // Normal speed and no mask. The clip follows from where the dash goes relative to where
        // the character faces.
        animator->CrossFadeGesture(ClipFor(subject, way), 1, {}, DASH_FADE_IN, DASH_FADE_OUT);
    }
}

void ActionCharacterDash::Describe(Fields& fields) {
    CharacterAction::Describe(fields);
    fields("direction", direction);
    fields("target", target);
    fields("position", position);
    fields("impulse", impulse);
    fields("duration", duration);
    fields("drag", drag);
    fields("dashClipForward", dashClipForward);
    fields("dashClipBackward", dashClipBackward);
    fields("dashClipRight", dashClipRight);
    fields("dashClipLeft", dashClipLeft);
}

Routine ActionCharacterTeleport::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<Character> traveller = character.GetCharacter(invoker);
    // The position is resolved after this frame, so a goal that moves in the meantime is used
    // where it is then. The character is tested again below because it may have gone while
    // waiting.
    if (traveller) co_yield NextFrame{};
    if (traveller && rotate) {
        traveller->characterLocomotion.Teleport(position.GetPosition(invoker), position.GetRotation(invoker));
    } else if (traveller) {
        // No rotation is passed on in this case, and that of the target is not read.
        traveller->characterLocomotion.Teleport(position.GetPosition(invoker));
    }
    co_yield 0;
}

void ActionCharacterTeleport::Describe(Fields& fields) {
    fields("character", character);
    fields("position", position);
    fields("rotate", rotate);
}

// Starts the turn and works out how long it should last; Execute only waits and gives control
// back. With no character it returns true, so no control is taken and nothing is waited for.
bool ActionCharacterRotateTowards::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    cacheCharacter = character.GetCharacter(invoker);
    if (!cacheCharacter) return true;

    CharacterLocomotion& locomotion = cacheCharacter->characterLocomotion;
    // Only the horizontal direction counts, so a target overhead or below does not tilt the
    // character. With 90 degrees to go and an angular speed of 180, the wait is half a second.
    const Vector3 way = Normalized(LevelWay(*cacheCharacter, target.GetPosition(invoker)));
    // One that cannot turn is not waited for.
    duration = DivideOr(Angle(cacheCharacter->GetTransform().Forward(), way), locomotion.angularSpeed, 0);
    // Held under this action's id, which Execute must use again for the release.
    wasControllable = locomotion.HoldControl(InstanceId());
    locomotion.SetRotation(way);
    return false;
}

Routine ActionCharacterRotateTowards::Execute(Ref<SceneObject>, ActionSpan, int) {
    co_yield WaitSeconds{duration};
    // The character may have gone during the wait, and then there is nothing to release.
    if (cacheCharacter) cacheCharacter->characterLocomotion.ReleaseControl(InstanceId());
    co_yield 0;
}

void ActionCharacterRotateTowards::Describe(Fields& fields) {
    fields("character", character);
    fields("target", target);
}

void ActionCharacterDirection::ActOn(Character& subject, Ref<SceneObject> invoker) {
    subject.characterLocomotion.faceDirection = direction;
    // The locomotion resolves it with the character as the invoker, so ours has to be pinned down here.
    const bool isTarget = direction == CharacterLocomotion::FACE_DIRECTION::Target;
    if (isTarget && directionTarget.target == TargetPosition::Target::Invoker && invoker) {
        directionTarget.target = TargetPosition::Target::Transform;
        directionTarget.targetTransform = invoker->GetTransform();
    }
    // Passed on whatever the direction is, not just for Target.
    subject.characterLocomotion.faceDirectionTarget = directionTarget;
}

void ActionCharacterDirection::Describe(Fields& fields) {
    CharacterAction::Describe(fields);
    fields("direction", direction);
    fields("directionTarget", directionTarget);
}

}  // namespace Tessera::Characters
