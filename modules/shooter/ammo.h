#pragma once

#include "core/variables/properties.h"
#include "core/variables/variable_property.h"
#include "modules/shooter/character_shooter.h"
#include "modules/shooter/lines/shooting_trail_renderer.h"
#include "modules/shooter/lines/trajectory_renderer.h"

namespace Tessera::Core {
class IActionsList;
}

namespace Tessera::Shooter {

/// One kind of ammunition: when it may be fired, how its shots travel and what they look like. It keeps nothing about
/// any shooter, so one asset serves them all. Every template, sound, animation and action list is optional.
class Ammo : public Asset {
public:
    using ShotType = CharacterShooter::ShotType;

    enum class AimType { None, Crosshair, Trajectory };
    /// A filter of `ShotType`s.
    enum class TriggerType { DisableCharge = 1, RequireCharge, OptionalCharge };
    /// Those that end in `All` go on through what they hit.
    enum class ShootType { Projectile, Raycast, RaycastAll, TrajectoryCast, SphereCast, SphereCastAll };

    /// How many colliders one cast can hit.
    static constexpr int MAX_CAST_HITS = 100;

    /// What shooters count its rounds under.
    std::string ammoID;
    LocString ammoName{"Ammo Name"}, ammoDesc{"Ammo Description"};

    /// Shots a second.
    NumberProperty fireRate{5};
    bool infiniteAmmo = false;
    int clipSize = 10;
    /// Whether trying to fire an empty clip starts a reload.
    bool autoReload = true;
    float reloadDuration = 1;

    AimType aimingMode = AimType::Crosshair;
    TrajectoryRenderer::Trajectory trajectory;
    Ref<SceneObject> crosshair;
    /// How long a `PrecisionShooter`'s aim takes to settle.
    float crosshairFocusTime = 0.25f;
    float projectileVelocity = 10;

    TriggerType chargeType = TriggerType::DisableCharge;
    /// A charge that is released sooner fires nothing.
    float minChargeTime = 0.25f;
    NumberProperty chargeTime{1};
    /// Receives the charge, from 0 to 1, as it is released.
    VariableProperty chargeValue;

    ShootType shootType = ShootType::Raycast;
    float distance = 50;
    /// Of sphere casts.
    float radius = 0.5f;
    LayerMask layerMask = ALL_LAYERS;
    TriggerRule triggersMask = TriggerRule::Ignore;
    /// The impulse on a body that is hit.
    float pushForce = 0;
    ShootingTrailRenderer::ShootingTrail shootTrail;

    /// These come from the pool.
    Ref<SceneObject> templateProjectile, templateImpactEffect, templateMuzzleFlash;
    /// What each shot adds to a `PrecisionShooter`'s deviation.
    float recoil = 0.2f;
    /// From the flash and the sound to the cast or the projectile.
    float delay = 0;
    /// The standard error for each unit of distance, at a deviation of 0 and of 1.
    NumberProperty minSpread{0.01f}, maxSpread{0.15f};

    /// Shown on the character while the clip holds rounds.
    Ref<SceneObject> templateAmmo;
    Weapon::AttachmentBone templateAmmoBone = Weapon::AttachmentBone::RightHand;
    Vector3 templateAmmoPosition, templateAmmoRotation;

    Ref<AudioClip> audioShoot, audioEmpty, audioReload;
    Ref<AnimationClip> animationShoot, animationReload;
    Ref<BodyMask> maskShoot, maskReload;

    /// Each time, the list's object is copied and the copy's `Actions` run. It is up to the copy to remove itself.
    Ref<IActionsList> actionsOnStartCharge, actionsOnEndCharge, actionsOnShoot;

    /// The shooter is armed and aiming, and the fire rate allows a shot.
    bool ShootingRequirements(CharacterShooter& shooter) const;
    /// The clip holds a round, which `subtract` takes. If not, this starts the automatic reload or clicks.
    bool ClipRequirements(CharacterShooter& shooter, bool subtract) const;
    bool CanShoot(CharacterShooter& shooter, ShotType shotType, bool subtract) const;
    /// True when it fired.
    bool Shoot(CharacterShooter& shooter, float deviation, ShotType shotType);

    bool CanStartChargedShoot(CharacterShooter& shooter) const;
    bool CanExecuteChargedShoot(CharacterShooter& shooter) const;
    bool StartChargedShot(CharacterShooter& shooter);
    /// True when the charge was good to release, whatever came of its shot.
    bool ExecuteChargedShot(CharacterShooter& shooter, float deviation);
    void StopCharge(CharacterShooter& shooter);

    /// The show of a reload, `reloadDuration` long. The shooter moves the rounds.
    Routine Reload(Ref<CharacterShooter> shooter);

    void AddAmmoTemplate(const CharacterShooter& shooter) const;
    /// Takes away everything that is attached to `templateAmmoBone`.
    void RemoveAmmoTemplate(const CharacterShooter& shooter) const;

    /// By how much one shot misses `destination`: a normal draw along each axis.
    Vector3 CalculateError(Ref<SceneObject> invoker, Vector3 origin, Vector3 destination, float deviation) const;

    void Describe(Fields& fields) override;

private:
    enum class CastType { RaycastOne, RaycastAll, SphereCastOne, SphereCastAll };

    /// The aim at one moment.
    struct ShootData {
        Vector3 originRaycast, originWeapon, destination;
    };

    static ShootData GetShootData(const CharacterShooter& shooter);
    static void RunCopy(Ref<IActionsList> list, Ref<SceneObject> target, Vector3 position, Quaternion rotation);
    static void RunChargeActions(Ref<IActionsList> list, const CharacterShooter& shooter);
    TrajectoryRenderer::Trajectory TrajectoryFor(CharacterShooter& shooter) const;

    // How a shot travels; see ammo_shots.cpp.
    void ShootGeneric(CharacterShooter& shooter, float deviation, ShotType shotType);
    Routine ShootSelectionDelayed(Ref<CharacterShooter> shooter, float deviation, ShotType shotType);
    void ShootSelection(CharacterShooter& shooter, float deviation, ShotType shotType) const;
    void ShootProjectile(CharacterShooter& shooter, float deviation) const;
    void LaunchProjectile(Vector3 origin, Vector3 direction, float speed) const;
    void ShootGenericCast(CharacterShooter& shooter, float deviation, ShotType shotType, CastType castType) const;
    void ShootTrajectoryCast(CharacterShooter& shooter, ShotType shotType) const;
    void Strike(CharacterShooter& shooter, ShotType shotType, Collider& collider, Vector3 point, Vector3 back) const;
    void ExecuteShootActions(Ref<SceneObject> target, Vector3 position, Quaternion rotation) const;
};

}  // namespace Tessera::Shooter
