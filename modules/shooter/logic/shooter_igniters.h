#pragma once

#include "core/runtime/igniter.h"
#include "core/targets/target_scene_object.h"
#include "modules/shooter/character_shooter.h"

namespace Tessera::Shooter {

/// The base of igniters that fire when a shooter does something, with that shooter's object as the invoker. They
/// listen from their first frame until they are destroyed.
class IgniterShooterBase : public Igniter {
public:
    TargetSceneObject shooter{TargetSceneObject::Target::Player};

    void Describe(Fields& fields) override;
    void FirstFrame() override;

protected:
    Ref<CharacterShooter> GetShooter() const { return shooter.GetComponent<CharacterShooter>(Owner()); }
    virtual void ListenTo(CharacterShooter& source) = 0;
    void Callback();
};

/// One that fires whenever that event of the shooter is raised.
template <auto EVENT>
class IgniterOnShooterEvent : public IgniterShooterBase {
    void ListenTo(CharacterShooter& source) override {
        (source.*EVENT).Add(this, [this](auto...) { Callback(); });
    }
};

class IgniterOnShoot : public IgniterOnShooterEvent<&CharacterShooter::eventShoot> {};
class IgniterOnChargedShotStart : public IgniterOnShooterEvent<&CharacterShooter::eventChargedShotStart> {};
class IgniterOnChargedShotStop : public IgniterOnShooterEvent<&CharacterShooter::eventChargedShotStop> {};
/// Half way through, before the rounds have moved.
class IgniterOnReload : public IgniterOnShooterEvent<&CharacterShooter::eventReload> {};
/// Half way through, while the shooter is still busy.
class IgniterOnDraw : public IgniterOnShooterEvent<&CharacterShooter::eventEquipWeapon> {};
/// At every change of weapon, even from none.
class IgniterOnHolster : public IgniterOnShooterEvent<&CharacterShooter::eventUnequipWeapon> {};

/// Fires when a shooter starts aiming, or when it stops.
class IgniterOnAim : public IgniterShooterBase {
public:
    enum class Aim { OnStartAiming, OnStopAiming };

    Aim aim = Aim::OnStartAiming;

    void Describe(Fields& fields) override;

private:
    void ListenTo(CharacterShooter& source) override { source.eventOnAim.Add(this, &IgniterOnAim::OnAim); }
    void OnAim(bool started);
};

}  // namespace Tessera::Shooter
