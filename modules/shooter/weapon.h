#pragma once

#include "core/localization/loc_string.h"
#include "modules/characters/animation/character_animation.h"
#include "modules/characters/animation/character_state.h"
#include "platform/object/asset.h"
#include "platform/object/fields.h"
#include "platform/scene/transform.h"

namespace Platform {
class AudioClip;
}

namespace Tessera::Characters {
class CharacterAnimator;
}

namespace Tessera::Shooter {

using namespace Characters;

class Ammo;

/// A weapon's looks: its model, where that goes, and how a character stands with it. What it fires is its `Ammo`.
class Weapon : public Asset {
public:
    /// `Root` is the shooter's own object and `Camera` the hooked camera. The others are a `HumanBone`'s number.
    enum class AttachmentBone {
        Root = -1,
        LeftArm = 15,
        LeftHand = 17,
        RightArm = 16,
        RightHand = 18,
        Head = 10,
        Camera = 100
    };

    /// A stance.
    struct State {
        Ref<CharacterState> state;
        Ref<BodyMask> mask;
        /// Turns the spine, in Euler degrees.
        Vector3 upperBodyRotation;
        /// The yaw of the whole model.
        float lowerBodyRotation = 0;
        bool stabilizeBody = false;

        void Describe(Fields& fields);
    };

    static constexpr int STATE_LAYER_IDLE = int(CharacterAnimation::Layer::Layer1);
    static constexpr int STATE_LAYER_AIM = int(CharacterAnimation::Layer::Layer2);

    LocString weaponName{"Weapon Name"}, weaponDesc{"Weapon Description"};
    /// For when it is drawn without ammunition being named.
    Ref<Ammo> defaultAmmo;
    Ref<AudioClip> audioDraw, audioHolster;

    State ease, aiming;
    /// Degrees added to every aim angle.
    float pitchOffset = 0;

    /// Stored as "template". It needs a `WeaponMuzzle` somewhere inside.
    Ref<SceneObject> templateModel;
    AttachmentBone attachment = AttachmentBone::RightHand;
    Vector3 templatePosition, templateRotation;

    /// A copy of the model, in its place. Nothing without a model, or without that place.
    Ref<SceneObject> EquipWeapon(Transform& source, Ref<CharacterAnimator> animator) const;

    void Describe(Fields& fields) override;
};

}  // namespace Tessera::Shooter

template <>
inline constexpr int Platform::SMALLEST_ENUM_VALUE<Tessera::Shooter::Weapon::AttachmentBone> = -1;
template <>
inline constexpr int Platform::LARGEST_ENUM_VALUE<Tessera::Shooter::Weapon::AttachmentBone> = 100;
