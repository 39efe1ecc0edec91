/*
 * Shows a message by hanging a copy of a display template under the target's object. `Show` gets
 * the template from `RequireInit`, places the copy, turns it to the camera and fills in the text,
 * then starts `CloseLater`, which destroys the copy when its time is up. Each call has its own
 * copy and nothing is kept between calls, so several messages can show at once.
 */
#include "core/messages/floating_message_manager.h"

#include "core/messages/message_template.h"
#include "core/services/coroutines_manager.h"
#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooked_camera.h"
#include "core/services/hooks.h"
#include "platform/animation/animator.h"
#include "platform/animation/look_at_constraint.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/search.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Tessera::Messages::FloatingMessageManager {
namespace {

constexpr int ANIMATOR_HASH_CLOSE = ParameterId("Close");

void FaceCamera(SceneObject& display) {
    if (const Ref<Canvas> canvas = display.GetComponentInChildren<Canvas>()) {
        const Ref<Camera> hooked = HookedCamera();
        canvas->worldCamera = hooked ? hooked : FindComponentOfType<Camera>();
    }
    const Ref<LookAtConstraint> constraint = display.GetComponentInChildren<LookAtConstraint>();
    // Without a `HookCamera` there is nothing to look at, and the constraint stays as the template
    // has it.
    if (const Ref<HookCamera> hook = HookCamera::Instance(); hook && constraint) {
        constraint->source = hook->GetTransform();
        constraint->weight = 1;
        constraint->SetEnabled(true);
    }
}

Routine CloseLater(Ref<SceneObject> display, float duration) {
    const Ref<Animator> animator = display->GetComponentInChildren<Animator>();
    // The closing time is part of `duration`: for 2 seconds, the trigger is set after 1.7 and the
    // display goes at 2.
    co_yield WaitRealSeconds{duration - TRANSITION_TIME};
    // Tested only after the wait, during which the display may have been destroyed along with its
    // target.
    if (animator) animator->SetTrigger(ANIMATOR_HASH_CLOSE);
    co_yield WaitRealSeconds{TRANSITION_TIME};
    Destroy(display);
}

}  // namespace

Ref<SceneObject> RequireInit() {
    EventSystemManager::Wakeup();
    return MessageTemplate(DatabaseGeneral::Load()->templateFloatingMessage, CANVAS_ASSET_PATH);
}

void Show(std::string_view message, Color color, Transform& target, Vector3 offset, float duration) {
    const Ref<SceneObject> display = Instantiate(RequireInit(), {.parent = target.Owner()});
    display->GetTransform().SetLocalPosition(offset);
    FaceCamera(*display);
    if (const Ref<Text> text = display->GetComponentInChildren<Text>()) {
        text->SetText(message);
        text->color = color;
    }
    // Refused, it would never close.
    if (CoroutinesManager::RunOwn(CloseLater(display, duration)).WasRefused()) Destroy(display);
}

}  // namespace Tessera::Messages::FloatingMessageManager
