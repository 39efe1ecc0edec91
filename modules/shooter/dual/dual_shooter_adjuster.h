#pragma once

#include "modules/shooter/weapon.h"

namespace Tessera::Shooter {

/// How one hand holds a weapon that was made for the other. Every field counts, even one that is left empty.
class DualShooterAdjuster : public Asset {
public:
    /// How the hand fires and reloads one ammunition, and where that is shown.
    struct Handling {
        Ref<AnimationClip> shootAnimation, reloadAnimation;
        Ref<BodyMask> shootMask, reloadMask;
        Weapon::AttachmentBone templateAmmoBone = Weapon::AttachmentBone::RightHand;
        Vector3 templateAmmoPosition, templateAmmoRotation;

        void ApplyTo(Ammo& ammo) const;
        void Describe(Fields& fields);
    };

    Weapon::State ease, aiming;
    float pitchOffset = 0;

    Weapon::AttachmentBone attachment = Weapon::AttachmentBone::RightHand;
    Vector3 templatePosition, templateRotation, templateScale{1};

    /// The fields of `primary` are stored as the adjuster's own.
    Handling primary, secondary;

    void ApplyStancesTo(Weapon& weapon) const;
    void ApplyPlacementTo(Weapon& weapon) const;

    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Shooter
