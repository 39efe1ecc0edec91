/*
 * Copies one hand's stances, placement and ammunition handling onto a weapon or ammunition that
 * the caller has already filled. The shooter first copies the hand's own assets into its shells,
 * then lets these methods overwrite part of them, so the order matters.
 */
#include "modules/shooter/dual/dual_shooter_adjuster.h"

#include "modules/shooter/ammo.h"

namespace Tessera::Shooter {

// Every assignment is unconditional: a clip or mask left unset here clears the one that came with
// the ammunition.
void DualShooterAdjuster::Handling::ApplyTo(Ammo& ammo) const {
    ammo.animationShoot = shootAnimation;
    ammo.maskShoot = shootMask;
    ammo.animationReload = reloadAnimation;
    ammo.maskReload = reloadMask;
    ammo.templateAmmoBone = templateAmmoBone;
    ammo.templateAmmoPosition = templateAmmoPosition;
    ammo.templateAmmoRotation = templateAmmoRotation;
}

void DualShooterAdjuster::Handling::Describe(Fields& fields) {
    fields("shootAnimation", shootAnimation);
    fields("shootMask", shootMask);
    fields("reloadAnimation", reloadAnimation);
    fields("reloadMask", reloadMask);
    fields("templateAmmoBone", templateAmmoBone);
    fields("templateAmmoPosition", templateAmmoPosition);
    fields("templateAmmoRotation", templateAmmoRotation);
}

// With both hands full, the shooter replaces these three again with its dual values, whereas the
// placement stays.
void DualShooterAdjuster::ApplyStancesTo(Weapon& weapon) const {
    weapon.ease = ease;
    weapon.aiming = aiming;
    weapon.pitchOffset = pitchOffset;
}

void DualShooterAdjuster::ApplyPlacementTo(Weapon& weapon) const {
    weapon.attachment = attachment;
    weapon.templatePosition = templatePosition;
    weapon.templateRotation = templateRotation;
}

void DualShooterAdjuster::Describe(Fields& fields) {
    fields("ease", ease);
    fields("aiming", aiming);
    fields("pitchOffset", pitchOffset);
    fields("attachment", attachment);
    fields("templatePosition", templatePosition);
    fields("templateRotation", templateRotation);
    // Neither Apply method passes the scale on; the shooter sets it on the hand's model after
    // equipping.
    fields("templateScale", templateScale);
    // Written without a nested name, so a new field of `Handling` must not share its name with one
    // listed here.
    primary.Describe(fields);
    fields("secondary", secondary);
}

}  // namespace Tessera::Shooter
