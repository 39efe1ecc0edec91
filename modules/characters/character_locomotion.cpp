/*
 * Steers a character by giving each order to one locomotion system at a time, and keeps the rules
 * for gravity, jumps and control that hold whichever system runs. `Setup` has to come first, since
 * it finds the controller and starts the system that `Update` relies on. In each frame the running
 * system moves the body and answers what moved it. That answer decides where ground contact and
 * velocity are read from, and these give first the vertical speed and then the character's state.
 */
#include "modules/characters/character_locomotion.h"

#include "modules/characters/character.h"
#include "modules/characters/locomotion/follow_system.h"
#include "modules/characters/locomotion/steered_systems.h"
#include "modules/characters/locomotion/target_system.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/scene/game_time.h"

namespace Tessera::Characters {

// A repeated order, such as a new direction in every frame, reaches the same object and so does
// not cut short a dash it is carrying out. The reference is good only until the next switch, which
// may destroy the system.
template <class System>
System& CharacterLocomotion::ChangeLocomotionSystem() {
    if (auto* running = dynamic_cast<System*>(currentLocomotionSystem.get())) return *running;
    currentLocomotionSystem = std::make_shared<System>(*this);
    return static_cast<System&>(*currentLocomotionSystem);
}

void CharacterLocomotion::Setup(Character& owner) {
    // With both clocks at the present, a body set down on the ground does not announce a landing,
    // and the first jump has to wait for `timeBetweenJumps`.
    lastGroundTime = lastJumpTime = Time::Now();
    character = owner;
    characterController = owner.GetComponent<CharacterController>();
    currentLocomotionType = LOCOMOTION_SYSTEM::CharacterController;
    // Reads `character` and `characterController`, so both must be set by now.
    GenerateNavmeshAgent();
    SetDirectionalDirection({});
}

void CharacterLocomotion::GenerateNavmeshAgent() {
    if (!canUseNavigationMesh || !characterController) return;
    navmeshAgent = character->Owner().GetOrAddComponent<NavigationAgent>();
    // The agent must not write the transform itself, or it would compete with the system that
    // moves the body.
    navmeshAgent->updatePosition = navmeshAgent->updateRotation = navmeshAgent->updateUpAxis = false;
    navmeshAgent->radius = characterController->Radius();
    navmeshAgent->height = characterController->Height();
    navmeshAgent->acceleration = ACCELERATION;
}

void CharacterLocomotion::Update() {
    if (!characterController) return;
    // This copy keeps the system alive to the end of its step, even if the step puts another in
    // its place. The character's state is then read from the new one.
    const auto running = currentLocomotionSystem;
    currentLocomotionType = running->Update();
    UpdateVerticalSpeed(TouchesGround());
    UpdateCharacterState();
}

bool CharacterLocomotion::TouchesGround() const {
    const bool byAgent = currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent;
    return byAgent ? !navmeshAgent->IsOnOffMeshLink() : characterController->IsGrounded();
}

void CharacterLocomotion::UpdateVerticalSpeed(bool isGrounded) {
    if (useGravity) verticalSpeed += gravity * Time::Delta();
    if (isGrounded) {
        // While it stands, `lastGroundTime` is one frame old, so the frame's length is added to
        // the grace time: at 0.02 s a frame, only contact after more than 0.32 s counts as a
        // landing. The event comes before the clamp below, so a fall at -15 is reported as -15 and
        // not as -9.8.
        if (Time::Now() - lastGroundTime > Time::Delta() + JUMP_COYOTE_TIME) character->onLand.Invoke(verticalSpeed);
        jumpChain = 0;
        lastGroundTime = Time::Now();
        // Only the downward side is limited. The speed of a jump just made, such as 6, outlasts a
        // frame that still touches the ground.
        verticalSpeed = std::max(verticalSpeed, MAX_GROUND_VSPEED);
    }
    const float fastest = std::abs(maxFallSpeed);
    // Limits the speed only in the direction gravity pulls, so a jump against it is not held back.
    // The sign of `maxFallSpeed` does not matter.
    verticalSpeed = gravity > 0 ? std::min(verticalSpeed, fastest) : std::max(verticalSpeed, -fastest);
}

void CharacterLocomotion::UpdateCharacterState() {
    const bool byAgent = currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent;
    const Vector3 velocity =
        byAgent && !IsZero(navmeshAgent->Velocity()) ? navmeshAgent->Velocity() : characterController->Velocity();
    const Vector3 local = character->GetTransform().DirectionToLocal(velocity);

    Character::State& state = character->characterState;
    state.forwardSpeed = local;
    // Straight ahead gives 0, and equal parts forward and right give about 0.79, an eighth of a
    // turn. At rest it is 0 too.
    state.sidesSpeed = std::atan2(local.x, local.z);
    state.verticalSpeed = velocity.y;
    state.pivotSpeed = currentLocomotionSystem->pivotSpeed;
    // Bridges brief gaps in contact, as on steps or bumps, so that the flag does not flicker.
    state.isGrounded = TouchesGround() || Time::Now() - lastGroundTime < GROUND_TIME_OFFSET;
    state.isSliding = currentLocomotionSystem->isSliding;
    state.isDashing = currentLocomotionSystem->isDashing;
    state.normal = terrainNormal;
}

Vector3 CharacterLocomotion::GetAimDirection() const {
    return currentLocomotionSystem ? currentLocomotionSystem->aimDirection : Vector3();
}

Vector3 CharacterLocomotion::GetMovementDirection() const {
    return currentLocomotionSystem ? currentLocomotionSystem->movementDirection : Vector3();
}

bool CharacterLocomotion::IsDashing() const { return currentLocomotionSystem && currentLocomotionSystem->isDashing; }

int CharacterLocomotion::Jump(float force) {
    if (!characterController) return -1;
    const bool isGrounded = characterController->IsGrounded() || Time::Now() < lastGroundTime + JUMP_COYOTE_TIME;
    const bool isRested = lastJumpTime + timeBetweenJumps < Time::Now();
    // Near the ground the chain is not looked at. In the air it is: with `jumpTimes` at 2, the
    // jump from the ground leaves it at 1, one more is granted, and a third is refused. At the
    // default settings the wait between jumps outlasts the coyote time, which keeps one take-off
    // from counting as grounded twice.
    if (!canJump || !isRested || !(isGrounded || jumpChain < jumpTimes)) return -1;

    verticalSpeed = force;
    lastJumpTime = Time::Now();
    character->onJump.Invoke(jumpChain);
    return ++jumpChain;
}

/// The system that carries out a dash or a root movement, standing still otherwise.
ILocomotionSystem& CharacterLocomotion::SystemForBurst() {
    // Tank input would switch straight back, and the burst would be lost with the system it was given to.
    if (dynamic_cast<LocomotionSystemTank*>(currentLocomotionSystem.get())) {
        SetTankDirection({}, 0);
    } else {
        SetDirectionalDirection({});
    }
    return *currentLocomotionSystem;
}

void CharacterLocomotion::Dash(Vector3 direction, float impulse, float duration, float drag) {
    SystemForBurst().Dash(direction, impulse, duration, drag);
}

void CharacterLocomotion::RootMovement(float impulse, float duration, float gravityInfluence, const Curve& acForward,
                                       const Curve& acSides, const Curve& acVertical) {
    SystemForBurst().RootMovement(impulse, duration, gravityInfluence, acForward, acSides, acVertical);
}

void CharacterLocomotion::Teleport(Vector3 position) {
    if (!character) return;
    character->GetTransform().SetPosition(position);
    // The agent keeps a position of its own, which has to follow the jump or it would go on from
    // the old place.
    if (currentLocomotionType == LOCOMOTION_SYSTEM::NavigationMeshAgent) navmeshAgent->Warp(position);
}

void CharacterLocomotion::Teleport(Vector3 position, Quaternion rotation) {
    if (!character) return;
    Teleport(position);
    character->GetTransform().SetRotation(rotation);
    SetDirectionalDirection(rotation * FORWARD);
    // Set directly, so that `GetMovementDirection` gives the new heading at once and not only
    // after the next step.
    currentLocomotionSystem->movementDirection = rotation * FORWARD;
}

void CharacterLocomotion::SetDirectionalDirection(Vector3 direction) {
    ChangeLocomotionSystem<LocomotionSystemDirectional>().SetDirection(direction);
}

void CharacterLocomotion::SetTankDirection(Vector3 direction, float rotationY) {
    ChangeLocomotionSystem<LocomotionSystemTank>().SetDirection(direction, rotationY);
}

void CharacterLocomotion::SetRotation(Vector3 direction) {
    ChangeLocomotionSystem<LocomotionSystemRotation>().SetDirection(direction);
}

void CharacterLocomotion::SetTarget(Vector3 position, TargetRotation rotation, float stopThreshold,
                                    Listener<> callback) {
    ChangeLocomotionSystem<LocomotionSystemTarget>().SetTarget(position, rotation, stopThreshold, std::move(callback));
}

void CharacterLocomotion::SetTarget(const Ray& ray, LayerMask layerMask, TargetRotation rotation, float stopThreshold,
                                    Listener<> callback) {
    ChangeLocomotionSystem<LocomotionSystemTarget>().SetTarget(ray, layerMask, rotation, stopThreshold,
                                                               std::move(callback));
}

void CharacterLocomotion::Stop(TargetRotation rotation, Listener<> callback) {
    if (character) ChangeLocomotionSystem<LocomotionSystemTarget>().Stop(rotation, std::move(callback));
}

void CharacterLocomotion::FollowTarget(Ref<Transform> target, float minRadius, float maxRadius) {
    ChangeLocomotionSystem<LocomotionSystemFollow>().SetFollow(target, minRadius, maxRadius);
}

int CharacterLocomotion::CurrentWalk() const {
    const auto* walk = dynamic_cast<const LocomotionSystemTarget*>(currentLocomotionSystem.get());
    return walk ? walk->CurrentWalk() : 0;
}

// The system stays in place and only its walk ends. When another kind of system is running,
// nothing happens.
void CharacterLocomotion::AbandonWalk() {
    if (auto* walk = dynamic_cast<LocomotionSystemTarget*>(currentLocomotionSystem.get())) walk->Abandon();
}

void CharacterLocomotion::ForgetFall() {
    // Contact in the next moments is then no landing, however long it was off the ground before.
    lastGroundTime = Time::Now();
    verticalSpeed = 0;
    terrainNormal = UP;
    currentLocomotionType = LOCOMOTION_SYSTEM::CharacterController;
}

void CharacterLocomotion::SetIsControllable(bool controllable) {
    // Setting the value it already has neither stops the character nor tells the listeners.
    if (std::exchange(isControllable, controllable) == controllable) return;
    if (!controllable) SetDirectionalDirection({});
    if (character) character->onIsControllable.Invoke(controllable);
}

// If action 7 finds control on and action 9 takes over, 9 also gets true, although control is off
// by then. Releasing 7 then does nothing, and releasing 9 turns control on. An id must not be 0,
// which stands for no holder.
bool CharacterLocomotion::HoldControl(int holder) {
    // Otherwise the one taken over would give control back while this one waits, and this one would take it away
    // for good at its end.
    const bool found = controlHold.holder != 0 ? controlHold.wasControllable : isControllable;
    controlHold = {holder, found};
    SetIsControllable(false);
    return found;
}

void CharacterLocomotion::ReleaseControl(int holder) {
    if (controlHold.holder != holder) return;
    // The hold is cleared before the listeners are told, so one that takes a new hold in answer
    // does not have it wiped.
    SetIsControllable(std::exchange(controlHold, {}).wasControllable);
}

void CharacterLocomotion::ChangeHeight(float height) {
    if (characterController) {
        characterController->SetHeight(height);
        // Half the height up keeps the bottom of the capsule at the character's origin: at a
        // height of 1.2 the centre is at 0.6.
        characterController->SetCenter(UP * (height / 2));
    }
    if (navmeshAgent) navmeshAgent->height = height;
}

// Besides the settings, this covers the current ground normal and vertical speed. The clocks, the
// jump count and the control hold are left out.
void CharacterLocomotion::Describe(Fields& fields) {
    fields("isControllable", isControllable);
    fields("isBusy", isBusy);
    fields("runSpeed", runSpeed);
    fields("angularSpeed", angularSpeed);
    fields("gravity", gravity);
    fields("maxFallSpeed", maxFallSpeed);
    fields("canRun", canRun);
    fields("canJump", canJump);
    fields("jumpForce", jumpForce);
    fields("jumpTimes", jumpTimes);
    fields("timeBetweenJumps", timeBetweenJumps);
    fields("pushForce", pushForce);
    fields("terrainNormal", terrainNormal);
    fields("verticalSpeed", verticalSpeed);
    fields("overrideFaceDirection", overrideFaceDirection);
    fields("overrideFaceDirectionTarget", overrideFaceDirectionTarget);
    fields("faceDirection", faceDirection);
    fields("faceDirectionTarget", faceDirectionTarget);
    fields("canUseNavigationMesh", canUseNavigationMesh);
    fields("useGravity", useGravity);
}

}  // namespace Tessera::Characters
