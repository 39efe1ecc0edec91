#pragma once

#include "core/tessera.h"
#include "platform/animation/animator_parameters.h"
#include "platform/scene/transform.h"

namespace Platform {
class Animator;
}

namespace Tessera::Shooter {

class CharacterShooter;

/// Marks where shots leave a weapon's model, and which way: along its object's forward axis.
class WeaponMuzzle : public Component {
public:
    static constexpr int ANIM_CHARGE = ParameterId("Charge");

    /// For the editing tools only.
    float radius = 0.015f;
    /// If its controller has a "Charge" parameter, that follows the shooter's charge.
    Ref<Animator> animator;
    Ref<CharacterShooter> shooter;

    void Setup(Ref<CharacterShooter> holder) { shooter = holder; }

    Vector3 GetPosition() const { return GetTransform().Position(); }
    Quaternion GetRotation() const { return GetTransform().Rotation(); }
    Vector3 GetDirection() const { return GetTransform().Forward(); }
    bool HasCharge() const;

    void Describe(Fields& fields) override;
    void FirstFrame() override { useCharge = HasCharge(); }
    void FrameStep() override;

private:
    bool useCharge = false;
};

}  // namespace Tessera::Shooter
