/*
 * Carries out authored actions on a DualPlayerShooter: drawing, holstering, changing its dual
 * stances and picking an ammunition clip. DualShooterAction::Execute finds the shooter and hands
 * it to the Perform of the action, which is skipped if there is none. Holstering is started as a
 * separate routine, so the action does not wait for it to end. ActionAmmoClipsAmmo and
 * ActionChangeWeaponState have entry points of their own.
 */
#include "modules/shooter/dual/dual_actions.h"

#include "modules/characters/animation/character_animator.h"
#include "modules/shooter/dual/ammo_clips.h"

namespace Tessera::Shooter {

Routine DualShooterAction::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (const auto subject = shooter.GetComponent<DualPlayerShooter>(invoker)) Perform(*subject);
    co_yield 0;
}

void ActionDualShooterDraw::Perform(DualPlayerShooter& subject) {
    // These two are set before the mode is looked at, so they apply to a switch or a holster as
    // well.
    subject.secondaryFire = secondaryFire;
    subject.isBlindFire = isBlindFire;
    const Hand other = DualPlayerShooter::OtherHand(hand);
    if (mode == Mode::Switch) return subject.DualSwitch(hand, other, false);

    // Works as a toggle: a hand already equipped is put away, and the weapon and ammunition
    // settings are ignored this time.
    if (subject.GetHand(hand).isEquip) {
        subject.StartAuthored(subject.Holster(hand, other));
        return;
    }
    if (DualWeapon) {
        DualWeapon->GiveTo(subject, hand);
    } else {
        SetUpDirectly(subject.GetHand(hand));
    }
    subject.DualSwitch(hand, other, draw);
}

// An ammunition alone changes just that and keeps the weapon; a weapon alone brings its default
// ammunition. With neither, the hand stays as it was.
void ActionDualShooterDraw::SetUpDirectly(DualShooterHand& held) const {
    if (ammo) held.ammo = ammo;
    if (!weapon) return;
    // That belonged to the weapon before.
    if (held.weapon && held.weapon != weapon) held.secondaryAmmo = {};
    // Assigned only after the comparison above, which needs the old weapon.
    held.weapon = weapon;
    if (!ammo) held.ammo = weapon->defaultAmmo;
}

void ActionDualShooterDraw::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("hand", hand);
    fields("mode", mode);
    fields("DualWeapon", DualWeapon);
    fields("weapon", weapon);
    fields("ammo", ammo);
    fields("draw", draw);
    fields("saftey", saftey);
    fields("secondaryFire", secondaryFire);
    fields("isBlindFire", isBlindFire);
}

void ActionDualShooterHolster::Perform(DualPlayerShooter& subject) {
    const auto which = hand == Hand::Left ? DualPlayerShooter::Hand::Left : DualPlayerShooter::Hand::Right;
    subject.StartAuthored(subject.Holster(which, DualPlayerShooter::OtherHand(which)));
}

void ActionDualShooterHolster::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("hand", hand);
}

void ActionChangeDualShooterState::Perform(DualPlayerShooter& subject) {
    subject.dualEase = dualEase;
    subject.dualAiming = dualAiming;
    subject.dualPitchOffset = dualPitchOffset;
    subject.DualReloadAnim = DualReloadAnim;
    subject.DualShootAnim = DualShootAnim;
    // An empty mask keeps the one the hand has, whereas the settings above are copied even when
    // empty and so clear what was there.
    if (RightMask) subject.Right.mask = RightMask;
    if (LeftMask) subject.Left.mask = LeftMask;
}

void ActionChangeDualShooterState::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("dualEase", dualEase);
    fields("dualAiming", dualAiming);
    fields("dualPitchOffset", dualPitchOffset);
    fields("DualReloadAnim", DualReloadAnim);
    fields("DualShootAnim", DualShootAnim);
    fields("RightMask", RightMask);
    fields("LeftMask", LeftMask);
}

Ref<Ammo> ActionAmmoClipsAmmo::ChooseAmmo(CharacterShooter& subject) const {
    return AmmoClips::CopyOr(subject, ammoType, ammoClips, ammo);
}

void ActionAmmoClipsAmmo::Describe(Fields& fields) {
    ActionAmmo::Describe(fields);
    fields("ammoType", ammoType);
    fields("ammoClips", ammoClips);
}

bool ActionChangeWeaponState::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<Character> subject = character.GetCharacter(invoker);
    const Ref<CharacterAnimator> animator = subject ? subject->GetCharacterAnimator() : nullptr;
    const auto wielder = shooter.GetComponent<DualPlayerShooter>(invoker);
    if (!animator || !wielder) return true;

    // The left hand is tested last and wins when both are active; with neither, stateClip is used
    // as it stands.
    if (wielder->Right.isActive) stateClip = stateClipR;
    if (wielder->Left.isActive) stateClip = stateClipL;
    if (stateClip)
        animator->SetState(stateClip, avatarMask, weight, transitionTime, speed.GetValue(invoker), int(layer));
    return true;
}

void ActionChangeWeaponState::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("character", character);
    fields("layer", layer);
    fields("avatarMask", avatarMask);
    fields("stateClip", stateClip);
    fields("stateClipL", stateClipL);
    fields("stateClipR", stateClipR);
    fields("weight", weight);
    fields("transitionTime", transitionTime);
    fields("speed", speed);
}

}  // namespace Tessera::Shooter
