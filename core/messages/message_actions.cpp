/*
 * Runs the actions that show a message. Each `Execute` puts up the text in its own way and then
 * yields `Speak`, which they share: it plays the voice and holds the action until `time` has
 * passed or `forceStop` is set.
 */
#include "core/messages/message_actions.h"

#include "core/actions/countdown.h"
#include "core/messages/floating_message_manager.h"
#include "core/messages/simple_message_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/database_general.h"

namespace Tessera::Messages {

void MessageAction::Describe(Fields& fields) {
    fields("audioClip", audioClip);
    fields("message", message);
    fields("color", color);
    fields("time", time);
}

Routine MessageAction::Speak() {
    // A stop left over from an earlier run would otherwise end this one at once.
    forceStop = false;
    if (audioClip) AudioManager::Instance()->PlayVoice(audioClip, 0, 1, DatabaseGeneral::Load()->voiceAudioMixer);
    const Countdown showing = Countdown::InGameTime(time);
    while (!forceStop && !showing.IsOverdue()) co_yield NextFrame{};
    // Cuts off a clip that is longer than `time`. A shorter clip does not shorten the wait.
    if (audioClip) AudioManager::Instance()->StopVoice(audioClip);
}

Routine ActionSimpleMessageShow::Execute(Ref<SceneObject>, ActionSpan, int) {
    const Ref<SimpleMessageManager> display = SimpleMessageManager::Instance();
    display->ShowText(message.GetText(), color);
    co_yield Speak();
    // If our display has gone with its scene, whatever a new one shows is not ours to hide.
    if (display) display->HideText();
    co_yield 0;
}

void ActionFloatingMessage::Describe(Fields& fields) {
    MessageAction::Describe(fields);
    fields("target", target);
    fields("offset", offset);
}

Routine ActionFloatingMessage::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    // With no target, nothing is shown or spoken and the action ends without waiting.
    if (const Ref<Transform> speaker = target.GetTransform(invoker)) {
        // The display closes by its own real-time clock, while `Speak` counts game time. Stopping
        // the action ends the voice and the wait, not the display.
        FloatingMessageManager::Show(message.GetText(), color, *speaker, offset, time);
        co_yield Speak();
    }
    co_yield 0;
}

}  // namespace Tessera::Messages
