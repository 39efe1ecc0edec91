/*
 * Hangs objects on the model's bones and keeps a list for each bone of what was put there. Setup
 * has to supply the animator first, or no bone is found and Attach does nothing. Both ways of
 * letting go take the entry off the list and then go through Release, so onDetach listeners see
 * the list without it.
 */
#include "modules/characters/animation/character_attachments.h"

#include "platform/scene/instantiate.h"
#include "platform/scene/transform.h"

namespace Tessera::Characters {

void CharacterAttachments::Attach(HumanBone bone, Ref<SceneObject> object, Vector3 position, Quaternion rotation,
                                  Space space) {
    const Ref<Transform> holder = animator ? animator->Bone(bone) : nullptr;
    if (!object || !holder) return;

    const Ref<SceneObject> instance = object->IsTemplate() ? Instantiate(object, {}, {}) : object;
    instance->SetParent(holder->Owner());
    Transform& transform = instance->GetTransform();
    if (space == Space::World) {
        transform.SetPose(position, rotation);
    } else {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
    }
    // The pose is read back from the transform, so one given in world space is stored relative to
    // the bone.
    attachments[bone].push_back({object, instance, transform.LocalPosition(), transform.LocalRotation()});
    onAttach.Invoke({instance, bone});
}

std::vector<Ref<SceneObject>> CharacterAttachments::DetachOrDestroy(HumanBone bone, bool destroy) {
    // The list is taken out whole, so a listener that attaches or detaches cannot disturb the loop
    // below.
    const std::vector<Attachment> leaving = std::move(attachments[bone]);
    attachments.Remove(bone);

    std::vector<Ref<SceneObject>> detached;
    for (const Attachment& attachment : leaving) {
        if (!attachment.instance) continue;
        Release({attachment.instance, bone, destroy});
        if (!destroy) detached.push_back(attachment.instance);
    }
    return detached;
}

bool CharacterAttachments::DetachOrDestroy(Ref<SceneObject> instance, bool destroy) {
    if (!instance) return false;
    for (const HumanBone bone : attachments.Keys()) {
        std::vector<Attachment>& list = attachments.At(bone);
        // The map is changed only on the way to returning, never before another turn of the loop.
        if (std::erase_if(list, [&](const Attachment& held) { return held.instance == instance; }) == 0) continue;
        if (list.empty()) attachments.Remove(bone);
        Release({instance, bone, destroy});
        return true;
    }
    return false;
}

void CharacterAttachments::Release(const EventData& leaving) {
    leaving.attachment->SetParent({});
    // Listeners run before the destruction, while the object is still usable.
    onDetach.Invoke(leaving);
    if (leaving.isDestroy) Destroy(leaving.attachment);
}

}  // namespace Tessera::Characters
