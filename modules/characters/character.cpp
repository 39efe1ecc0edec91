/*
 * Ties a character's parts together: locomotion moves it, the animator is told of jumps and dashes
 * that went ahead, and an optional ragdoll takes over from locomotion while it is not in its
 * normal state. Created runs SetUp, which finds the animator before anything that relies on it.
 * Disabled and Enabled work as a pair through wasSwitchedOff, so that a return from a pool starts
 * from rest.
 */
#include "modules/characters/character.h"

#include "core/saveload/save_load_manager.h"
#include "modules/characters/animation/character_animator.h"
#include "modules/characters/ragdoll/character_ragdoll.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_time.h"

namespace Tessera::Characters {
namespace {

/// A contact flatter than this is the floor, which is stood on and never pushed.
constexpr float LEAST_PUSH_ANGLE = 5;
constexpr float WALL_ANGLE = 90;

}  // namespace

Character::Character() = default;
Character::~Character() = default;

void Character::Created() {
    GlobalID::Created();
    SetUp(false);
}

void Character::SetUp(bool limitOnLoad) {
    animator = GetComponent<CharacterAnimator>();
    characterLocomotion.Setup(*this);
    if (animator && animator->autoInitializeRagdoll) InitializeRagdoll();

    // Recorded before registering for saves, so it is the starting pose even if loading then moves
    // the character.
    initSaveData = CurrentPose();
    if (const auto saves = save ? SaveLoadManager::Instance() : nullptr) {
        saves->Initialize(*this, SaveLoadManager::Priority::Normal, limitOnLoad);
    }
}

void Character::Enabled() {
    // Reads the flag and clears it in one go. On the first enabling, or after only the component
    // was off, the movement state is left alone.
    if (!std::exchange(wasSwitchedOff, false)) return;
    // Back from a pool, it starts at rest, whatever it was doing when it went.
    characterLocomotion.ForgetFall();
    characterState = {};
}

void Character::FrameStep() {
    if (!IsRagdoll()) characterLocomotion.Update();
}

void Character::LateStep() {
    if (ragdoll) ragdoll->Update();
}

void Character::Disabled() {
    // Only the component is off, as on a mount; or else the model is going too, with the whole scene.
    if (Owner().IsActiveInScene() || IsLeavingWithScene()) return;
    wasSwitchedOff = true;
    if (ragdoll) ragdoll->Reassemble();
    characterLocomotion.AbandonWalk();
}

void Character::Destroyed() {
    // The manager is not asked for while the application exits, nor for a character that is not
    // saved.
    if (const auto saves = save && !exitingApplication ? SaveLoadManager::Instance() : nullptr) {
        saves->OnDestroyIGameSave(*this);
    }
}

void Character::ControllerTouched(const ControllerHit& hit) {
    CharacterLocomotion& locomotion = characterLocomotion;
    if (locomotion.pushForce <= 0) return;

    const float angle = Angle(hit.normal, UP);
    // The ground's slope is noted even where nothing is pushed. A contact at 3 degrees only sets
    // the normal, one at 45 sets it and pushes, one at exactly 90 only pushes, and one at 120 does
    // neither.
    if (angle < WALL_ANGLE) locomotion.terrainNormal = hit.normal;
    if (angle < LEAST_PUSH_ANGLE || angle > WALL_ANGLE) return;

    if (const Ref<Rigidbody> body = hit.collider->AttachedBody(); body && !body->IsKinematic()) {
        // A force acts for one physics step, so dividing by the step keeps the push the same at
        // any step length. With a pushForce of 1 and a step of 0.02, the velocity is multiplied by
        // 50. A step of 0 gives no push.
        const float strength = DivideOr(locomotion.pushForce, Time::PhysicsStep(), 0);
        body->AddForceAtPosition(locomotion.characterController->Velocity() * strength, hit.point);
    }
}

// Gives 0 at rest, 1 for walking and 2 for running. Exactly walking speed is still 1, as is any
// faster speed while canRun is off.
int Character::GetCharacterMotion() const {
    const float speed = glm::length(characterState.forwardSpeed);
    if (Approximately(speed, 0)) return 0;
    return characterLocomotion.canRun && speed > characterLocomotion.WalkSpeed() ? 2 : 1;
}

Ref<CharacterHeadTrack> Character::GetHeadTracker() const { return animator ? animator->GetHeadTracker() : nullptr; }

bool Character::Dash(Vector3 direction, float impulse, float duration, float drag) {
    // A refused dash leaves the animator and the onDash listeners untouched.
    if (characterLocomotion.isBusy) return false;
    characterLocomotion.Dash(direction, impulse, duration, drag);
    if (animator) animator->Dash();
    onDash.Invoke();
    return true;
}

void Character::RootMovement(float impulse, float duration, float gravityInfluence, const Curve& acForward,
                             const Curve& acSides, const Curve& acVertical) {
    characterLocomotion.RootMovement(impulse, duration, gravityInfluence, acForward, acSides, acVertical);
}

void Character::Jump() {
    // A negative number means that no jump took place. Otherwise it tells the animator which jump
    // of the chain this is.
    const int jumpChain = characterLocomotion.Jump();
    if (jumpChain >= 0 && animator) animator->Jump(jumpChain);
}

void Character::Jump(float force) {
    // A jump with a given force is shown as number 0, wherever it falls in the chain.
    if (characterLocomotion.Jump(force) >= 0 && animator) animator->Jump(0);
}

bool Character::IsRagdoll() const { return ragdoll && ragdoll->GetState() != CharacterRagdoll::State::Normal; }

void Character::SetRagdoll(bool active, bool autoStand) {
    // One that is switched off would leave its model behind, lying in the scene.
    if (ragdoll && active != IsRagdoll() && Owner().IsActiveInScene()) ragdoll->Ragdoll(active, autoStand);
}

void Character::InitializeRagdoll() {
    // Any earlier ragdoll has to put the model back together before a new one is built on the same
    // character.
    DiscardRagdoll();
    ragdoll = std::make_unique<CharacterRagdoll>(*this);
    ragdoll->Initialize();
}

void Character::DiscardRagdoll() {
    if (ragdoll) ragdoll->Reassemble();
    ragdoll.reset();
}

std::string Character::GetUniqueName() const { return "character:" + GetUniqueCharacterID(); }

void Character::OnLoad(const Core::SaveData& data) {
    // Data of another type is ignored, and the character stays where it is.
    if (const SaveData* pose = data.If<SaveData>()) TakePose(*pose);
}

void Character::SaveData::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
}

void Character::Describe(Fields& fields) {
    GlobalID::Describe(fields);
    fields("characterLocomotion", characterLocomotion);
    fields("onJump", onJump);
    fields("onLand", onLand);
    fields("onDash", onDash);
    fields("onStep", onStep);
    fields("onIsControllable", onIsControllable);
    fields("save", save);
}

}  // namespace Tessera::Characters
