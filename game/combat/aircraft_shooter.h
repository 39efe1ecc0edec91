#pragma once

#include "game/combat/game_settings.h"
#include "modules/shooter/precision_shooter.h"
#include "platform/services/beam.h"

namespace Gunship {

/// Fires one slot of the aircraft's loadout. For a laser it also holds a pooled beam, whose hits spread over an area.
class AircraftShooter : public PrecisionShooter {
public:
    static constexpr float LASER_RADIUS = 1.5f;

    /// What its rounds are saved under.
    std::string UniqueID;
    Event<> onBeforeReload, onAfterReload;

    /// Those of the current weapon and ammunition; without one, those of the last.
    const std::optional<WeaponAugment>& GetWeaponAugment();
    const std::optional<AmmoAugment>& GetAmmoAugment();

    float ReloadDuration() const { return currentAmmo ? currentAmmo->reloadDuration : 0; }
    /// It means something only during a reload.
    float RemainReloadTime() const;
    int AmmoCount() const { return currentAmmo ? GetAmmoInClip(currentAmmo->ammoID) : 0; }
    int MaxAmmoCount() const { return currentAmmo ? currentAmmo->clipSize : 0; }
    bool AutoReload() const { return currentAmmo && currentAmmo->autoReload; }
    /// Ammunition that never runs out but still has to be reloaded does not count.
    bool AmmoIsInfinite() const { return currentAmmo && currentAmmo->infiniteAmmo && ReloadDuration() <= 0; }

    /// In place of the base's. A laser's shot takes two rounds: one for the beam, and one for the ammunition's own
    /// shot.
    void Shoot();
    /// Opens the beam, or shows it again after a reload.
    void LaserShoot();
    /// Closes it.
    void StopShoot();

    /// A pooled effect at the point, facing along the normal.
    static Ref<SceneObject> SurfaceImpact(Vector3 point, Vector3 normal, Ref<Transform> hitTransform,
                                          Ref<SceneObject> impactObject);
    /// A shot at everything in a sphere, which also switches off whatever is tagged "Builder" there. No shooter stands
    /// for the player's.
    static void HitAreaOfEffect(Vector3 pos, float radius, ShotType shotType, LayerMask layerMask,
                                Ref<CharacterShooter> shooter);

    void Describe(Fields& fields) override;

protected:
    void OnAfterEquipWeapon() override { GetWeaponAugment(); }
    void OnBeforeReload() override;
    void OnAfterReload() override { onAfterReload.Invoke(); }
    std::string GetUniqueID() const override { return UniqueID; }

private:
    bool IsLaser() { return GetWeaponAugment() && weaponAugment->IsLaser; }
    void OpenBeam(const AmmoAugment& extras);
    void OnHit(const CastHit& hit);

    float startTimeReload = 0;
    std::optional<WeaponAugment> weaponAugment;
    std::optional<AmmoAugment> ammoAugment;
    Ref<Beam> beamBehaviour;
};

/// Offers the area shot to graphs, which find it by its class.
class TesseraExtensionTools : public Component {
public:
    /// Over all layers, and it switches nothing off. No shooter stands for the player's.
    static void HitAreaOfEffect(Vector3 pos, float radius, CharacterShooter::ShotType shotType,
                                Ref<CharacterShooter> shooter);

    static void DescribeMethods(Methods& methods);
};

}  // namespace Gunship
