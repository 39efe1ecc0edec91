#pragma once

#include "modules/shooter/character_shooter.h"
#include "platform/animation/inverse_kinematics.h"

namespace Tessera::Shooter {

/// Bends a humanoid's upper body to the pitch of its aim, and turns it as its stance asks. A shooter puts one on its
/// character's model.
class CharacterAimIK : public Component, public IkPassListener {
public:
    static constexpr float PITCH_SMOOTH = 0.05f, DEFAULT_SMOOTH = 0.1f;
    static constexpr float MIN_ANGLE = -90, MAX_ANGLE = 90;

    void Setup(Ref<CharacterShooter> owner) { shooter = owner; }

    /// Takes up the weapon's stance at ease, and aims level.
    void SetWeapon(Ref<Weapon> newWeapon, Ref<Ammo> newAmmo);
    void SetState(const Weapon::State& newState);
    /// When not `on`, the stance decides.
    void SetStability(bool on, float smoothTime);
    /// How steady the body is asked to be, from 0 to 1. It is only a reading: no bone is moved by it.
    float GetStability() const { return currentStability; }

    /// Degrees down. Each call adds the weapon's `pitchOffset`.
    void SetAimAngle(float angle);
    void AddAimAngle(float angle) { SetAimAngle(pitchTarget + angle); }
    float GetAimAngle() const { return pitchTarget; }

    void Created() override;
    void FrameStep() override;
    void IkPass(int layer) override;
    void LateStep() override;

private:
    bool IsPosed() const;

    Ref<Animator> animator;
    Ref<CharacterShooter> shooter;
    Ref<Weapon> weapon;
    Ref<Ammo> ammo;
    std::optional<Weapon::State> state;

    float pitchCurrent = 0, pitchTarget = 0, pitchVelocity = 0;
    Vector3 currentRotationOffset, targetRotationOffset, velocityRotationOffset;
    float currentStability = 0, targetStability = 0, velocityStability = 0, smoothStability = DEFAULT_SMOOTH;
};

}  // namespace Tessera::Shooter
