/*
 * Lets authored actions draw, holster, aim, fire, reload and count rounds by passing their
 * settings to a `CharacterShooter`. Those that take time are routines that yield until the shooter
 * is done; the others finish inside `InstantExecute`. Shooting and reloading can do either:
 * returning false from `InstantExecute` leaves the work to `Execute`. Notifying a shot goes past
 * the shooter's weapon and delivers the hit directly.
 */
#include "modules/shooter/logic/weapon_actions.h"

#include "core/services/coroutines_manager.h"
#include "modules/shooter/ammo.h"
#include "modules/shooter/shot_delivery.h"

namespace Tessera::Shooter {
namespace {

template <class Strategy>
void AimWith(CharacterShooter& shooter, const auto&... parameters) {
    // The strategy is set up in full before the shooter gets it. Each parameter goes to its own
    // `Setup` call, in order, and with no parameters there is no such call.
    const auto strategy = std::make_shared<Strategy>(shooter);
    (strategy->Setup(parameters), ...);
    shooter.StartAiming(strategy);
}

}  // namespace

Routine ActionWeaponDraw::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    // Yielding the routine of the change makes this action last as long as the change does. A
    // missing shooter is skipped without a log entry.
    if (const Ref<CharacterShooter> subject = FindShooter(invoker)) co_yield subject->ChangeWeapon(weapon, ammo);
    co_yield 0;
}

void ActionWeaponDraw::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("weapon", weapon);
    fields("ammo", ammo);
}

Routine ActionWeaponHolster::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    // An empty weapon stands for having none.
    if (const Ref<CharacterShooter> subject = FindShooter(invoker)) co_yield subject->ChangeWeapon({});
    co_yield 0;
}

void ActionWeaponAim::Perform(CharacterShooter& subject, Ref<SceneObject>) {
    // There is no default case, so a compiler can warn when a new direction is not handled. Target
    // and position share the `target` field and differ only in the strategy that reads it.
    switch (aim) {
        case AimDirection::StopAiming: return subject.StopAiming();
        case AimDirection::AimCameraDirection: return AimWith<AimingCameraDirection>(subject);
        case AimDirection::AimAtTarget: return AimWith<AimingAtTarget>(subject, target);
        case AimDirection::AimAtPosition: return AimWith<AimingAtPosition>(subject, target);
        case AimDirection::AimMuzzleForward: return AimWith<AimingMuzzleForward>(subject);
        case AimDirection::AimTopDownPlane: return AimWith<AimingGroundPlane>(subject);
        case AimDirection::AimTopDownFloor: return AimWith<AimingGroundFloor>(subject);
        case AimDirection::AimSideScroll: return AimWith<AimingSideScrollPlane>(subject, axis);
    }
}

void ActionWeaponAim::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("aim", aim);
    fields("target", target);
    fields("axis", axis);
}

bool ActionWeaponShoot::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<CharacterShooter> subject = RequireShooter(invoker);
    // A burst spans several frames, so it is left to `Execute`. Without a shooter the action ends
    // here even in burst mode, with the error already logged; that is why `Execute` can look the
    // shooter up quietly.
    if (subject && mode == Mode::Burst) return false;
    if (subject) subject->Shoot();
    return true;
}

Routine ActionWeaponShoot::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<CharacterShooter> subject = FindShooter(invoker);
    if (subject && subject->IsArmed()) {
        // The ID and the fire rate are copied once, after `IsArmed` and before any wait, so the
        // whole burst keeps the rate it began with even if the ammunition changes between frames.
        const std::string ammoID = subject->currentAmmo->ammoID;
        const float fireRate = subject->currentAmmo->fireRate.GetValue(invoker);
        // An empty clip is still tried once, which reloads it or clicks.
        const int count = std::max(1, std::min(subject->GetAmmoInClip(ammoID), burstAmount.GetInt(invoker)));
        // With 3 rounds in the clip, a burst of 5 makes 3 tries. An empty clip or a burst of 0
        // makes 1.
        for (int i = 0; i < count && subject; ++i) {
            while (subject && !subject->CanShootFireRate(ammoID, fireRate)) co_yield NextFrame{};
            // Frames may have passed in the wait above, and the shooter may be gone by now, so it
            // is checked again before use.
            if (subject) subject->Shoot();
        }
    }
    co_yield 0;
}

void ActionWeaponShoot::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("mode", mode);
    fields("burstAmount", burstAmount);
}

bool ActionWeaponReload::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (waitTillComplete) return false;
    // The reload runs as a routine of its own, so this action is done at once while the reload
    // goes on. With `waitTillComplete`, `Execute` yields the same routine instead and lasts until
    // it ends.
    if (const Ref<CharacterShooter> subject = FindShooter(invoker)) CoroutinesManager::RunAuthored(subject->Reload());
    return true;
}

Routine ActionWeaponReload::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    if (const Ref<CharacterShooter> subject = FindShooter(invoker)) co_yield subject->Reload();
    co_yield 0;
}

void ActionWeaponReload::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("waitTillComplete", waitTillComplete);
}

void ActionWeaponChangeAmmo::Perform(CharacterShooter& subject, Ref<SceneObject>) {
    // With no ammunition set, the shooter keeps what it has.
    if (ammo) subject.ChangeAmmo(ammo);
}

void ActionWeaponChangeAmmo::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("ammo", ammo);
}

void ActionAmmo::Perform(CharacterShooter& subject, Ref<SceneObject> invoker) {
    // The choice is virtual and is given the shooter, so a derived action can pick by what that
    // shooter carries. No choice means no change.
    const Ref<Ammo> chosen = ChooseAmmo(subject);
    if (!chosen) return;
    // The amount is read for the invoker, which need not be the shooter whose rounds change.
    const int rounds = amount.GetInt(invoker);
    switch (operation) {
        case Operation::AddToStorage: return subject.AddAmmoToStorage(chosen->ammoID, rounds);
        case Operation::SetStorage: return subject.SetAmmoToStorage(chosen->ammoID, rounds);
        case Operation::AddToMagazine: return subject.AddAmmoToClip(chosen->ammoID, rounds);
        case Operation::SetMagazine: return subject.SetAmmoToClip(chosen->ammoID, rounds);
    }
}

void ActionAmmo::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("ammo", ammo);
    fields("operation", operation);
    fields("amount", amount);
}

bool ActionNotifyShot::InstantExecute(Ref<SceneObject> invoker, ActionSpan, int) {
    const Ref<CharacterShooter> subject = FindShooter(invoker);
    // A hit needs a shooter to its name, so without one nothing is delivered, and nothing is
    // logged either.
    if (!subject) return true;
    if (targetType == TargetType::AreaOfEffect) {
        // Neither call passes an impact, so each igniter takes its own position as the place of
        // the hit. The area covers all layers, by default.
        DeliverAreaShot(position.GetPosition(invoker), radius.GetValue(invoker), subject, shotType);
    } else if (const Ref<SceneObject> object = target.GetSceneObject(invoker)) {
        DeliverShot(*object, subject, shotType);
    }
    return true;
}

void ActionNotifyShot::Describe(Fields& fields) {
    ShooterAction::Describe(fields);
    fields("targetType", targetType);
    fields("target", target);
    fields("position", position);
    fields("radius", radius);
    fields("shotType", shotType);
}

}  // namespace Tessera::Shooter
