#pragma once

#include "core/runtime/action.h"
#include "core/targets/target_scene_object.h"

namespace Tessera::Core {

/// Writes a line to the log.
class ActionDebugMessage : public InstantAction {
public:
    enum class LogType { NORMAL, WARNING, ERROR };

    LogType logType = LogType::NORMAL;
    std::string message = "debug message";

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject>) override;
};

/// Writes an object's name to the log.
class ActionDebugName : public InstantAction {
public:
    TargetSceneObject object{TargetSceneObject::Target::Invoker};

    void Describe(Fields& fields) override { fields("_object", object); }
    void Perform(Ref<SceneObject> target) override;
};

/// A mark for an editing tool to act on. The game steps over it, so one that is left in a list does no harm.
class EditorAction : public InstantAction {
public:
    void Perform(Ref<SceneObject>) final {}
};

/// Asks an editing tool to beep.
class ActionDebugBeep : public EditorAction {};

/// Asks an editing tool to pause play.
class ActionDebugPause : public EditorAction {};

/// The same, with a switch.
class ActionDebugBreak : public EditorAction {
public:
    bool isEnabled = true;

    void Describe(Fields& fields) override { fields("isEnabled", isEnabled); }
};

}  // namespace Tessera::Core
