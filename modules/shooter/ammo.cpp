/*
 * Carries a kind of ammunition through its shots, charges and reloads, while the changing state
 * (rounds, charge, trajectory line) lives on the shooter passed in. `Shoot` checks the
 * requirements, takes a round and fires. A charge runs from `StartChargedShot` to
 * `ExecuteChargedShot`, which fires through `Shoot` if held long enough and then calls
 * `StopCharge` either way. `Reload` is a routine spread over time that handles the animation, the
 * sound and the ammunition's model.
 */
#include "modules/shooter/ammo.h"

#include "core/runtime/actions.h"
#include "modules/characters/animation/character_animator.h"
#include "modules/characters/animation/character_attachments.h"
#include "modules/shooter/character_aim_ik.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Shooter {
namespace {

// Seconds for both the fade in and the fade out of the reload gesture.
constexpr float RELOAD_FADE = 0.2f;

Ref<CharacterAttachments> GetCharacterAttachments(const CharacterShooter& shooter) {
    return shooter.animator ? shooter.animator->GetCharacterAttachments() : nullptr;
}

// Does nothing unless the shooter has an aim IK and holds a weapon that asks for a stabilised
// body.
void Stabilize(const CharacterShooter& shooter, bool on, float smoothTime) {
    if (shooter.aimIK && shooter.currentWeapon && shooter.currentWeapon->aiming.stabilizeBody) {
        shooter.aimIK->SetStability(on, smoothTime);
    }
}

}  // namespace

// Shots

bool Ammo::ShootingRequirements(CharacterShooter& shooter) const {
    return shooter.isAiming && shooter.IsArmed() &&
           shooter.CanShootFireRate(ammoID, fireRate.GetValue(shooter.Owner()));
}

// More than a test: an empty clip starts a reload, or plays the empty sound when `autoReload` is
// off or the storage has run out. With `subtract` a success also costs one round.
bool Ammo::ClipRequirements(CharacterShooter& shooter, bool subtract) const {
    if (shooter.GetAmmoInClip(ammoID) > 0) {
        if (subtract) shooter.AddAmmoToClip(ammoID, -1);
        return true;
    }
    if (autoReload && shooter.GetAmmoInStorage(ammoID) > 0) {
        shooter.StartOwn(shooter.Reload());
    } else {
        shooter.PlayAudio(audioEmpty);
    }
    return false;
}

bool Ammo::CanShoot(CharacterShooter& shooter, ShotType shotType, bool subtract) const {
    // The clip comes last because checking it has effects. A shot refused by the fire rate or the
    // trigger type thus takes no round, starts no reload and makes no sound.
    return ShootingRequirements(shooter) && LetsThrough(chargeType, shotType) && ClipRequirements(shooter, subtract);
}

bool Ammo::Shoot(CharacterShooter& shooter, float deviation, ShotType shotType) {
    if (!CanShoot(shooter, shotType, true)) return false;
    ShootGeneric(shooter, deviation, shotType);
    shooter.eventShoot.Invoke(shooter.currentWeapon, this);
    // The round was taken in `CanShoot`, so firing the last one leaves 0 here and the ammunition's
    // model comes off the hand.
    if (shooter.GetAmmoInClip(ammoID) <= 0) RemoveAmmoTemplate(shooter);
    return true;
}

// Charges

bool Ammo::CanStartChargedShoot(CharacterShooter& shooter) const {
    // Passing false keeps the round in the clip; it is taken when the charge is fired. An empty
    // clip can still start a reload from here.
    return ShootingRequirements(shooter) && chargeType != TriggerType::DisableCharge &&
           ClipRequirements(shooter, false);
}

bool Ammo::CanExecuteChargedShoot(CharacterShooter& shooter) const {
    return ShootingRequirements(shooter) && shooter.isChargingShot && chargeType != TriggerType::DisableCharge;
}

bool Ammo::StartChargedShot(CharacterShooter& shooter) {
    if (!CanStartChargedShoot(shooter)) return false;
    shooter.chargeShotStartTime = Time::Now();
    // Set before the actions run, so that one of them can end the charge: `StopCharge` returns at
    // once while this is false.
    shooter.isChargingShot = true;
    RunChargeActions(actionsOnStartCharge, shooter);

    // Those actions may have ended the charge, and then nothing would take the line away.
    if (aimingMode == AimType::Trajectory && shooter.isChargingShot) {
        // A line left from before is destroyed first, since the assignment below would lose the
        // reference to it.
        if (shooter.trajectoryRenderer) Destroy(shooter.trajectoryRenderer->Owner());
        shooter.trajectoryRenderer = TrajectoryRenderer::Create(TrajectoryFor(shooter), shooter.MuzzleTransform());
    }
    shooter.eventChargedShotStart.Invoke(shooter.currentWeapon, this);
    return true;
}

bool Ammo::ExecuteChargedShot(CharacterShooter& shooter, float deviation) {
    if (!CanExecuteChargedShoot(shooter)) return false;
    const float held = Time::Now() - shooter.chargeShotStartTime;
    // The time is tested first, so letting go early doesn't touch the clip. With a `minChargeTime`
    // of 0.5, a hold of 0.3 fires nothing and returns false, yet the charge still ends below.
    const bool isReleased = held >= minChargeTime && ClipRequirements(shooter, false);
    if (isReleased) {
        // Stored before the shot, so that whatever the shot runs can read how far this charge got.
        chargeValue.Set(Progress(held, chargeTime.GetValue(shooter.Owner())), shooter.Owner());
        Shoot(shooter, deviation, ShotType::Charge);
    }
    // Comes after `Shoot`, so the shooter still counts as charging while the shot is made.
    StopCharge(shooter);
    return isReleased;
}

void Ammo::StopCharge(CharacterShooter& shooter) {
    if (!shooter.isChargingShot || chargeType == TriggerType::DisableCharge) return;
    // Cleared before the actions and the event, so a further `StopCharge` made from either returns
    // at once and they don't run twice for one charge.
    shooter.isChargingShot = false;
    if (shooter.trajectoryRenderer) Destroy(shooter.trajectoryRenderer->Owner());
    RunChargeActions(actionsOnEndCharge, shooter);
    shooter.eventChargedShotStop.Invoke(shooter.currentWeapon, this);
}

void Ammo::RunChargeActions(Ref<IActionsList> list, const CharacterShooter& shooter) {
    if (!list || !shooter.aiming) return;
    const ShootData data = GetShootData(shooter);
    // The copy appears at the weapon's shooting point with its up axis turned toward the
    // destination.
    RunCopy(list, shooter.Owner(), data.originWeapon, FromToRotation(UP, data.destination - data.originWeapon));
}

void Ammo::RunCopy(Ref<IActionsList> list, Ref<SceneObject> target, Vector3 position, Quaternion rotation) {
    // The actions run on a fresh instance, which leaves the list that the ammunition refers to
    // unexecuted.
    const Ref<Actions> actions = list ? Instantiate(list, position, rotation)->GetComponent<Actions>() : nullptr;
    if (actions) actions->Execute(target);
}

TrajectoryRenderer::Trajectory Ammo::TrajectoryFor(CharacterShooter& shooter) const {
    // Works on a copy, so filling in the mask, range and shooter leaves the `trajectory` setting
    // as it was.
    TrajectoryRenderer::Trajectory own = trajectory;
    own.layerMask = layerMask;
    own.maxDistance = distance;
    own.shooter = shooter;
    return own;
}

// Reloads

Routine Ammo::Reload(Ref<CharacterShooter> shooter) {
    const float half = reloadDuration / 2;
    if (shooter->animator && animationReload && reloadDuration > 0) {
        // Fits the clip to the reload: a 3 second animation in a 2 second reload plays at 1.5. The
        // test above for a positive duration keeps this from dividing by zero.
        const float speed = animationReload->length / reloadDuration;
        shooter->animator->CrossFadeGesture(animationReload, speed, maskReload, RELOAD_FADE, RELOAD_FADE);
    }
    shooter->PlayAudio(audioReload);
    Stabilize(*shooter, true, half);
    co_yield WaitSeconds{half};
    // The shooter may have been destroyed during the wait, and everything below uses it.
    if (!shooter) co_return;

    Stabilize(*shooter, false, half);
    AddAmmoTemplate(*shooter);
    shooter->eventReload.Invoke(shooter->currentWeapon, this);
    // Keeps the routine running for the full `reloadDuration`: of 2 seconds, 1 goes before the new
    // model appears and 1 after. Whoever waits on the routine resumes at the end.
    co_yield WaitSeconds{half};
}

void Ammo::AddAmmoTemplate(const CharacterShooter& shooter) const {
    const Ref<CharacterAttachments> attachments = GetCharacterAttachments(shooter);
    const auto bone = HumanBone(templateAmmoBone);
    // `shooter.animator` can be used here without a test of its own, because attachments are found
    // through it and are empty when it is.
    if (!templateAmmo || !attachments || !shooter.animator->Bone(bone)) return;

    const Ref<SceneObject> model = Instantiate(templateAmmo, Vector3(), Quaternion());
    model->GetTransform().SetLocalScale(Vector3(1));
    attachments->Attach(bone, model, templateAmmoPosition, FromEuler(templateAmmoRotation), Space::Self);
}

void Ammo::RemoveAmmoTemplate(const CharacterShooter& shooter) const {
    const Ref<CharacterAttachments> attachments = GetCharacterAttachments(shooter);
    // Removal goes by bone, so it has to name the same `templateAmmoBone` that the model was
    // attached to.
    if (templateAmmo && attachments) attachments->Remove(HumanBone(templateAmmoBone));
}

// Pairs each setting with its name. A new member has to be listed here as well, or `fields` is not
// told of it.
void Ammo::Describe(Fields& fields) {
    fields("ammoID", ammoID);
    fields("ammoName", ammoName);
    fields("ammoDesc", ammoDesc);
    fields("fireRate", fireRate);
    fields("infiniteAmmo", infiniteAmmo);
    fields("clipSize", clipSize);
    fields("autoReload", autoReload);
    fields("reloadDuration", reloadDuration);
    fields("aimingMode", aimingMode);
    fields("trajectory", trajectory);
    fields("crosshair", crosshair);
    fields("crosshairFocusTime", crosshairFocusTime);
    fields("projectileVelocity", projectileVelocity);
    fields("chargeType", chargeType);
    fields("minChargeTime", minChargeTime);
    fields("chargeTime", chargeTime);
    fields("chargeValue", chargeValue);
    fields("shootType", shootType);
    fields("distance", distance);
    fields("radius", radius);
    fields("layerMask", layerMask);
    fields("triggersMask", triggersMask);
    fields("pushForce", pushForce);
    fields("shootTrail", shootTrail);
    fields("templateProjectile", templateProjectile);
    fields("templateImpactEffect", templateImpactEffect);
    fields("templateMuzzleFlash", templateMuzzleFlash);
    fields("recoil", recoil);
    fields("delay", delay);
    fields("minSpread", minSpread);
    fields("maxSpread", maxSpread);
    fields("templateAmmo", templateAmmo);
    fields("templateAmmoBone", templateAmmoBone);
    fields("templateAmmoPosition", templateAmmoPosition);
    fields("templateAmmoRotation", templateAmmoRotation);
    fields("audioShoot", audioShoot);
    fields("audioEmpty", audioEmpty);
    fields("audioReload", audioReload);
    fields("animationShoot", animationShoot);
    fields("maskShoot", maskShoot);
    fields("animationReload", animationReload);
    fields("maskReload", maskReload);
    fields("actionsOnStartCharge", actionsOnStartCharge);
    fields("actionsOnEndCharge", actionsOnEndCharge);
    fields("actionsOnShoot", actionsOnShoot);
}

}  // namespace Tessera::Shooter
