/*
 * Puts a weapon's model into the scene, attached to the character or the camera, and lists the
 * weapon's fields. The mount is found first, so without one, or without a model, nothing is
 * created and the result is empty. The weapon keeps no reference to the model, so the caller needs
 * the returned one to remove it later.
 */
#include "modules/shooter/weapon.h"

#include "core/services/hooks.h"
#include "modules/characters/animation/character_animator.h"
#include "modules/shooter/ammo.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Shooter {
namespace {

Ref<SceneObject> FindMount(Weapon::AttachmentBone attachment, Transform& source, Ref<CharacterAnimator> animator) {
    if (attachment == Weapon::AttachmentBone::Root) return source.Owner();
    if (attachment == Weapon::AttachmentBone::Camera) return HookCamera::HookedObject();
    // Root and camera are dealt with above because they are not bones. The other values are
    // converted directly, so they have to match those of `HumanBone`.
    const Ref<Transform> bone = animator ? animator->Bone(HumanBone(attachment)) : nullptr;
    return bone ? &bone->Owner() : nullptr;
}

}  // namespace

Ref<SceneObject> Weapon::EquipWeapon(Transform& source, Ref<CharacterAnimator> animator) const {
    const Ref<SceneObject> mount = FindMount(attachment, source, animator);
    if (!templateModel || !mount) return {};

    const Ref<SceneObject> model = Instantiate(templateModel, {.parent = mount});
    Transform& transform = model->GetTransform();
    // A weapon is the same size in every hand.
    transform.SetWorldScale(templateModel->GetTransform().LocalScale());
    // Position and rotation are relative to the mount, so the model follows it as it moves. Scale
    // is the exception: a template of size 1 under a hand scaled by 2 ends up with a local scale
    // of 0.5.
    transform.SetLocalPosition(templatePosition);
    transform.SetLocalRotation(FromEuler(templateRotation));
    return model;
}

void Weapon::State::Describe(Fields& fields) {
    fields("state", state);
    fields("mask", mask);
    fields("upperBodyRotation", upperBodyRotation);
    fields("lowerBodyRotation", lowerBodyRotation);
    fields("stabilizeBody", stabilizeBody);
}

void Weapon::Describe(Fields& fields) {
    fields("weaponName", weaponName);
    fields("weaponDesc", weaponDesc);
    fields("defaultAmmo", defaultAmmo);
    fields("audioDraw", audioDraw);
    fields("audioHolster", audioHolster);
    fields("ease", ease);
    fields("pitchOffset", pitchOffset);
    fields("aiming", aiming);
    // The name differs from the member's because `template` is a reserved word in C++.
    fields("template", templateModel);
    fields("attachment", attachment);
    fields("templatePosition", templatePosition);
    fields("templateRotation", templateRotation);
}

}  // namespace Tessera::Shooter
