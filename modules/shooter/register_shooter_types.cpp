/*
 * Adds the module's components, assets, actions, conditions and igniters to a registry, in one
 * call. The types are template arguments, so the headers that define them have to be included
 * here. A new type has to be named in one of these lists to be registered by this function.
 */
#include "modules/shooter/register_shooter_types.h"

#include "modules/shooter/ammo.h"
#include "modules/shooter/ammo_ui.h"
#include "modules/shooter/character_aim_ik.h"
#include "modules/shooter/dual/ammo_clips.h"
#include "modules/shooter/dual/dual_actions.h"
#include "modules/shooter/dual/dual_shooter_ammo_ui.h"
#include "modules/shooter/logic/igniter_on_receive_shot.h"
#include "modules/shooter/logic/shooter_conditions.h"
#include "modules/shooter/logic/shooter_igniters.h"
#include "modules/shooter/logic/weapon_actions.h"
#include "modules/shooter/player_shooter.h"
#include "modules/shooter/weapon_crosshair.h"
#include "modules/shooter/weapon_muzzle.h"
#include "platform/object/registry.h"

namespace Tessera::Shooter {

void RegisterShooterTypes(Registry& registry) {
    // `PrecisionShooter` is not listed, being a base; `PlayerShooter` is the registered shooter
    // built on it.
    registry.Add<CharacterShooter, PlayerShooter, Weapon, Ammo, AmmoUI>();
    registry.Add<WeaponMuzzle, WeaponCrosshair, CharacterAimIK, TrajectoryRenderer, ShootingTrailRenderer>();

    // The bases `ShooterAction` and `InstantShooterAction` are absent, as the second has a pure
    // virtual `Perform` and the first only finds the shooter.
    registry.Add<ActionWeaponDraw, ActionWeaponHolster, ActionWeaponAim, ActionWeaponShoot, ActionWeaponReload>();
    registry.Add<ActionWeaponStartChargedShot, ActionWeaponChargedShotExecute>();
    registry.Add<ActionWeaponChangeAmmo, ActionAmmo, ActionNotifyShot>();
    registry.Add<ConditionClipIsFull, ConditionIsArmed>();
    // The igniters for single events are empty classes over one template, which gives each a type
    // of its own to register.
    registry.Add<IgniterOnShoot, IgniterOnReload, IgniterOnChargedShotStart, IgniterOnChargedShotStop>();
    registry.Add<IgniterOnAim, IgniterOnDraw, IgniterOnHolster, IgniterOnReceiveShot>();

    registry.Add<DualPlayerShooter, DualShooterWeapon, DualShooterAdjuster, AmmoClips, DualShooterAmmoUI>();
    registry.Add<ActionDualShooterDraw, ActionDualShooterHolster, ActionChangeDualShooterState>();
    registry.Add<ActionAmmoClipsAmmo, ActionChangeWeaponState>();
}

}  // namespace Tessera::Shooter
