/*
 * Fires a weapon slot and, for a laser, runs a pooled beam next to the ordinary shot. `Shoot`
 * turns the beam, asks the base for a shot, opens or shows the beam and then finishes the shot;
 * `StopShoot` gives the beam back. While it is open, the beam reports its hits to `OnHit`, which
 * spawns an impact effect and deals damage over an area. The augments are looked up through
 * `GameManager` and kept until the weapon or ammunition changes.
 */
#include "game/combat/aircraft_shooter.h"

#include "game/flow/game_manager.h"
#include "game/tools/tools_ex.h"
#include "modules/shooter/aiming_base.h"
#include "modules/shooter/shot_delivery.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_time.h"
#include "platform/scene/transform.h"

namespace Gunship {
namespace {

constexpr std::string_view BUILDING_TAG = "Builder";

Ref<CharacterShooter> OrPlayers(Ref<CharacterShooter> shooter) {
    return shooter ? shooter : CharacterShooter::OfPlayer();
}

}  // namespace

const std::optional<WeaponAugment>& AircraftShooter::GetWeaponAugment() {
    // The lookup runs only when the kept entry is missing or belongs to another weapon. Without a
    // `GameManager` the old entry stays.
    if (currentWeapon && (!weaponAugment || weaponAugment->weapon != currentWeapon) && GameManager::Instance()) {
        weaponAugment = GameManager::Instance()->PickWeaponAugment(currentWeapon);
    }
    return weaponAugment;
}

const std::optional<AmmoAugment>& AircraftShooter::GetAmmoAugment() {
    if (currentAmmo && (!ammoAugment || ammoAugment->ammo != currentAmmo) && GameManager::Instance()) {
        ammoAugment = GameManager::Instance()->PickAmmoAugment(currentAmmo);
    }
    return ammoAugment;
}

float AircraftShooter::RemainReloadTime() const {
    // A reload of 2 seconds begun at 10 has 0.5 left at 11.5; from 12 on the result stays 0
    // instead of going negative.
    return std::max(ReloadDuration() - (Time::Now() - startTimeReload), 0.0f);
}

void AircraftShooter::OnBeforeReload() {
    startTimeReload = Time::Now();
    onBeforeReload.Invoke();
}

void AircraftShooter::Shoot() {
    if (beamBehaviour && aiming) {
        // Points the beam from the origin of the aiming raycast to the aimed position, so it
        // follows the aim on each call, even if no shot comes of it.
        beamBehaviour->GetTransform().SetRotation(
            LookRotation(aiming->GetAimingPosition() - aiming->pointShootingRaycast));
    }
    // Has to come before `BeginShot`, since a refusal there ends the method and would leave the
    // beam visible during the reload. `LaserShoot` shows it again.
    if (beamBehaviour && IsArmed() && isReloading) beamBehaviour->Owner().SetActive(false);
    if (!BeginShot()) return;
    if (IsLaser() && currentAmmo->CanShoot(*this, ShotType::Normal, true)) LaserShoot();
    FinishShot();
}

void AircraftShooter::LaserShoot() {
    // `GetAmmoAugment` brings `ammoAugment` up to date, which makes the dereference valid. A beam
    // that is already open is kept, so the opening clip is not played again.
    if (GetAmmoAugment() && !beamBehaviour) OpenBeam(*ammoAugment);
    if (beamBehaviour) beamBehaviour->Owner().SetActive(true);
}

void AircraftShooter::OpenBeam(const AmmoAugment& extras) {
    PlayAudio(extras.OpenClip);
    if (!extras.OverrideTemplate || !currentAmmo) return;
    // The beam becomes a child of this shooter's object and so moves along with it.
    const ToolsEx::Spot atMuzzle{MuzzleTransform().Position(), MuzzleTransform().Rotation(), Owner()};
    beamBehaviour = ToolsEx::Spawn<Beam>(Ref<SceneObject>(extras.OverrideTemplate->Owner()), atMuzzle);
    if (!beamBehaviour) return;
    beamBehaviour->layerMask = currentAmmo->layerMask;
    beamBehaviour->maxBeamLength = currentAmmo->distance;
    // Removing first keeps the listener single: a pooled beam that still had it would otherwise
    // report each hit twice.
    beamBehaviour->onHit.Remove(this, &AircraftShooter::OnHit);
    beamBehaviour->onHit.Add(this, &AircraftShooter::OnHit);
    beamBehaviour->OnSpawned();
}

void AircraftShooter::StopShoot() {
    if (!IsLaser()) return;
    // The member is emptied before anything else happens, so a second call finds no beam and
    // neither plays the closing clip nor releases the beam again.
    const Ref<Beam> beam = std::exchange(beamBehaviour, {});
    if (!beam) return;
    if (GetAmmoAugment()) PlayAudio(ammoAugment->CloseClip);
    beam->OnDespawned();
    beam->onHit.Remove(this, &AircraftShooter::OnHit);
    // A copy bears its template's name, and so does its pool.
    ToolsEx::Release(beam);
}

void AircraftShooter::OnHit(const CastHit& hit) {
    if (GetAmmoAugment() && IsLaser()) {
        // A building is about to be switched off, and would take an effect below it along.
        const bool isBuilding = hit.collider->Owner().Tag() == BUILDING_TAG;
        // On a building the effect hangs from the root of this shooter's own object, which stays
        // active; on anything else it hangs from the object that was hit.
        SurfaceImpact(hit.point, hit.normal, (isBuilding ? Owner().Root() : hit.collider->Owner()).GetTransform(),
                      isBuilding ? ammoAugment->ImpactEvapEffect : ammoAugment->ImpactDamageEffect);
    }
    // Comes after the effect, because this call is what switches a tagged building off. The damage
    // needs only ammunition, not an augment.
    if (currentAmmo) HitAreaOfEffect(hit.point, LASER_RADIUS, ShotType::Laser, currentAmmo->layerMask, this);
}

Ref<SceneObject> AircraftShooter::SurfaceImpact(Vector3 point, Vector3 normal, Ref<Transform> hitTransform,
                                                Ref<SceneObject> impactObject) {
    return ToolsEx::Spawn(impactObject, {point, LookRotation(normal), hitTransform ? &hitTransform->Owner() : nullptr});
}

void AircraftShooter::HitAreaOfEffect(Vector3 pos, float radius, ShotType shotType, LayerMask layerMask,
                                      Ref<CharacterShooter> shooter) {
    // The callback receives the colliders of the shot and deactivates those whose object has the
    // building tag.
    DeliverAreaShot(pos, radius, OrPlayers(shooter), shotType, layerMask, [](Collider& collider) {
        if (collider.Owner().Tag() == BUILDING_TAG) collider.Owner().SetActive(false);
    });
}

void AircraftShooter::Describe(Fields& fields) {
    PrecisionShooter::Describe(fields);
    fields("UniqueID", UniqueID);
}

void TesseraExtensionTools::HitAreaOfEffect(Vector3 pos, float radius, CharacterShooter::ShotType shotType,
                                            Ref<CharacterShooter> shooter) {
    DeliverAreaShot(pos, radius, OrPlayers(shooter), shotType);
}

void TesseraExtensionTools::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("HitAreaOfEffect", &HitAreaOfEffect);
}

}  // namespace Gunship
