#pragma once

#include "core/localization/loc_string.h"
#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"
#include "platform/audio/audio_clip.h"

namespace Tessera::Messages {

/// Shows a message, perhaps with a voice, and holds its list for `time` seconds of game time.
class MessageAction : public StoppableAction {
public:
    Ref<AudioClip> audioClip;
    LocString message;
    Color color = WHITE;
    float time = 2;

    void Describe(Fields& fields) override;

protected:
    /// Plays the voice until the time is up or the action is stopped.
    Routine Speak();
};

/// On the screen.
class ActionSimpleMessageShow : public MessageAction {
public:
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;
};

/// Over an object.
class ActionFloatingMessage : public MessageAction {
public:
    TargetSceneObject target;
    Vector3 offset{0, 2, 0};

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

}  // namespace Tessera::Messages
