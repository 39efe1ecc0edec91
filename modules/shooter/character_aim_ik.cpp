/*
 * Poses a character's upper body in stages. The setters only store targets, `FrameStep` eases the
 * current values towards them, and the bones are turned later: `IkPass` applies the stance's turn,
 * and `LateStep` adds the pitch on top of the pose it finds.
 */
#include "modules/shooter/character_aim_ik.h"

#include "modules/characters/animation/character_animator.h"
#include "platform/animation/animator.h"
#include "platform/scene/game_time.h"

namespace Tessera::Shooter {
namespace {

struct BoneWeight {
    HumanBone bone;
    float weight;
};

/// The first of these that the model has takes the stance's turn.
constexpr BoneWeight STABILIZERS[] = {{HumanBone::Spine, 1}, {HumanBone::Chest, 0}, {HumanBone::UpperChest, 0}};
/// From the hips to either arm, the shares of the pitch add up to all of it.
constexpr BoneWeight AIMING[] = {{HumanBone::Spine, 0.2f},
                                 {HumanBone::Chest, 0.3f},
                                 {HumanBone::LeftShoulder, 0.5f},
                                 {HumanBone::RightShoulder, 0.5f}};

}  // namespace

void CharacterAimIK::Created() { animator = GetComponent<Animator>(); }

void CharacterAimIK::SetWeapon(Ref<Weapon> newWeapon, Ref<Ammo> newAmmo) {
    weapon = newWeapon;
    ammo = newAmmo;
    SetState(weapon ? weapon->ease : Weapon::State());
    // Comes after `weapon` is set, because the new weapon's `pitchOffset` is added to the 0.
    SetAimAngle(0);
}

void CharacterAimIK::SetState(const Weapon::State& newState) {
    state = newState;
    // `SetStability` reads `state`, so the new one has to be stored first.
    SetStability(false, smoothStability);
}

void CharacterAimIK::SetStability(bool on, float smoothTime) {
    targetStability = on || (state && state->stabilizeBody) ? 1 : 0;
    smoothStability = smoothTime;
}

void CharacterAimIK::SetAimAngle(float angle) {
    // The limit applies after the offset: an angle of 85 with an offset of 10 gives 90, not 95.
    pitchTarget = Clamp(angle + (weapon ? weapon->pitchOffset : 0), MIN_ANGLE, MAX_ANGLE);
}

void CharacterAimIK::FrameStep() {
    if (!shooter) return;
    const float delta = Time::Delta();
    // Lowering the weapon eases the pitch to 0 but keeps `pitchTarget` for the next aim.
    const float pitch = shooter->isAiming ? pitchTarget : 0;
    pitchCurrent = SmoothDampAngle(pitchCurrent, pitch, pitchVelocity, PITCH_SMOOTH, delta);
    currentRotationOffset =
        SmoothDamp(currentRotationOffset, targetRotationOffset, velocityRotationOffset, DEFAULT_SMOOTH, delta);
    currentStability = SmoothDamp(currentStability, targetStability, velocityStability, smoothStability, delta);
    if (state && shooter->animator) shooter->animator->SetRotationYaw(state->lowerBodyRotation);
}

void CharacterAimIK::IkPass(int) {
    // Set even when no bone may be turned, so that `FrameStep` goes on easing towards the right
    // stance.
    targetRotationOffset = weapon && state ? state->upperBodyRotation : Vector3();
    if (!IsPosed()) return;
    for (const auto& [which, weight] : STABILIZERS) {
        const Ref<Transform> bone = animator->Bone(which);
        if (!bone) continue;
        // The offset is given in the shooter's axes, so it goes through world space into the
        // bone's own, whichever way the bone points.
        const Vector3 turn = shooter->GetTransform().DirectionToWorld(currentRotationOffset * weight);
        bone->SetLocalRotation(bone->LocalRotation() * FromEuler(bone->DirectionToLocal(turn)));
        return;
    }
}

void CharacterAimIK::LateStep() {
    if (!IsPosed()) return;
    const Vector3 right = shooter->GetTransform().Right();
    for (const auto& [which, weight] : AIMING) {
        if (const Ref<Transform> bone = animator->Bone(which)) {
            // At a pitch of 40 the spine turns 8 degrees, the chest 12 and each shoulder 20. A
            // bone the model lacks loses its share: without a chest, the arms reach 28.
            bone->SetRotation(AngleAxis(pitchCurrent * weight, right) * bone->Rotation());
        }
    }
}

/// Only bones that are posed afresh each frame may be turned. On a ragdoll the turns would add up.
bool CharacterAimIK::IsPosed() const {
    return shooter && animator && animator->IsEnabled() && !(shooter->character && shooter->character->IsRagdoll());
}

}  // namespace Tessera::Shooter
