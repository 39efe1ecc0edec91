/*
 * Drives a single display on the screen, made in `OnCreate` as a child of the manager. `ShowText`
 * and `HideText` share `MESSAGE_STATE_OPEN`, which they set before they touch the animator and
 * which decides whether a delayed hide still holds.
 */
#include "core/messages/simple_message_manager.h"

#include "core/messages/message_template.h"
#include "core/services/database_general.h"
#include "core/services/event_system_manager.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Messages {

void SimpleMessageManager::OnCreate() {
    EventSystemManager::Wakeup();
    const Ref<SceneObject> source = MessageTemplate(DatabaseGeneral::Load()->templateSimpleMessage, CANVAS_ASSET_PATH);
    const Ref<SceneObject> display = Instantiate(source, {.parent = Owner()});
    messageAnimator = display->GetComponentInChildren<Animator>();
    text = display->GetComponentInChildren<Text>();
}

void SimpleMessageManager::ShowText(std::string_view message, Color color) {
    if (text) {
        text->SetText(message);
        text->color = color;
    }
    *MESSAGE_STATE_OPEN = true;
    Animate(ANIMATOR_HASH_SHOW);
}

void SimpleMessageManager::HideText() {
    *MESSAGE_STATE_OPEN = false;
    CallAfter(HIDE_DELAY, [this] {
        // A `ShowText` during the delay cancels the hide: hidden at 0 s and shown again at 0.05 s,
        // the check at 0.1 s finds the flag true.
        if (!*MESSAGE_STATE_OPEN) Animate(ANIMATOR_HASH_HIDE);
    });
}

void SimpleMessageManager::Animate(int trigger) {
    if (!messageAnimator) return;
    messageAnimator->SetTrigger(trigger);
    messageAnimator->SetBool(ANIMATOR_HASH_OPEN, *MESSAGE_STATE_OPEN);
}

}  // namespace Tessera::Messages
