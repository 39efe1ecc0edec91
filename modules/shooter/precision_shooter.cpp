/*
 * Keeps a deviation that follows the character's movement, jumps with recoil and is smoothed at
 * each frame step, and shows a crosshair while aiming if the ammunition asks for one. The base
 * class steps first, then the target is set, and only then the smoothing time is chosen, because
 * that choice compares the current value with the new target.
 */
#include "modules/shooter/precision_shooter.h"

#include "modules/shooter/ammo.h"
#include "modules/shooter/weapon_crosshair.h"
#include "platform/scene/game_time.h"

namespace Tessera::Shooter {

void PrecisionShooter::FrameStep() {
    CharacterShooter::FrameStep();
    targPrecision = AreHandsBusy() ? 1 : FractionOfRunSpeed();
    currPrecision = SmoothDamp(currPrecision, targPrecision, veloPrecision, SmoothingTime(), Time::Delta());
}

void PrecisionShooter::OnStartAimWeapon() {
    // A listener may have stopped the aiming already, and then nothing would take the crosshair away.
    if (isAiming && UsesCrosshair()) WeaponCrosshair::Create(currentAmmo->crosshair);
}

void PrecisionShooter::OnStopAimWeapon() { WeaponCrosshair::Destroy(); }

void PrecisionShooter::OnAfterShoot() {
    // Recoil adds up to 1 at most: 0.9 and a recoil of 0.3 give 1.
    if (currentAmmo) currPrecision = Clamp01(currPrecision + currentAmmo->recoil);
    // Clearing the speed keeps the smoothing from carrying its earlier motion into the new value.
    veloPrecision = 0;
}

bool PrecisionShooter::UsesCrosshair() const {
    return currentAmmo && currentAmmo->aimingMode == Ammo::AimType::Crosshair;
}

float PrecisionShooter::FractionOfRunSpeed() const {
    if (!character) return 0;
    const Character::State& state = character->characterState;
    const float speed = glm::length(state.forwardSpeed + UP * state.verticalSpeed);
    // A speed of 2 with a run speed of 4 gives 0.5.
    return DivideOr(speed, character->characterLocomotion.runSpeed, 0);
}

float PrecisionShooter::SmoothingTime() const {
    // Aim spoils at one fixed rate. It settles at the ammunition's own rate if that uses a
    // crosshair, even while not aiming.
    if (currPrecision <= targPrecision) return WeaponCrosshair::SMOOTH_TIME_UP;
    return UsesCrosshair() ? currentAmmo->crosshairFocusTime : WeaponCrosshair::SMOOTH_TIME_DN;
}

}  // namespace Tessera::Shooter
