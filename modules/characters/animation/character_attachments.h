#pragma once

#include "core/tessera.h"
#include "platform/animation/animator.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"

namespace Tessera::Characters {

/// On a character's model: hangs things on its bones, and remembers them.
class CharacterAttachments : public Component {
public:
    struct Attachment {
        /// What was asked for: a template, or `instance` itself.
        Ref<SceneObject> templateObject;
        Ref<SceneObject> instance;
        /// Under the bone, as it was attached.
        Vector3 locPosition;
        Quaternion locRotation;
    };

    struct EventData {
        Ref<SceneObject> attachment;
        HumanBone bone;
        bool isDestroy = false;
    };

    OrderedMap<HumanBone, std::vector<Attachment>> attachments;
    Event<const EventData&> onAttach, onDetach;

    void Setup(Ref<Animator> modelAnimator) { animator = modelAnimator; }

    /// A template is copied, and a live object is moved. Does nothing when the model lacks the bone.
    void Attach(HumanBone bone, Ref<SceneObject> object, Vector3 position, Quaternion rotation,
                Space space = Space::Self);

    /// Leaves the bone's objects where they are, and gives them.
    std::vector<Ref<SceneObject>> Detach(HumanBone bone) { return DetachOrDestroy(bone, false); }
    /// Destroys them, so there are none to give.
    std::vector<Ref<SceneObject>> Remove(HumanBone bone) { return DetachOrDestroy(bone, true); }
    /// False when it is not attached.
    bool Detach(Ref<SceneObject> instance) { return DetachOrDestroy(instance, false); }
    bool Remove(Ref<SceneObject> instance) { return DetachOrDestroy(instance, true); }

private:
    std::vector<Ref<SceneObject>> DetachOrDestroy(HumanBone bone, bool destroy);
    bool DetachOrDestroy(Ref<SceneObject> instance, bool destroy);
    void Release(const EventData& leaving);

    Ref<Animator> animator;
};

}  // namespace Tessera::Characters
