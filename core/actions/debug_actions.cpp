/*
 * Writes authored lines to the log: a message at the chosen severity, along with the path of the
 * action's owner, or the name of an object, and nothing at all when that object is not found.
 */
#include "core/actions/debug_actions.h"

#include "platform/base/log.h"

namespace Tessera::Core {

void ActionDebugMessage::Describe(Fields& fields) {
    fields("logType", logType);
    fields("message", message);
}

void ActionDebugMessage::Perform(Ref<SceneObject>) {
    switch (logType) {
        case LogType::NORMAL: return Log::Info(message, Owner().Path());
        case LogType::WARNING: return Log::Warning(message, Owner().Path());
        case LogType::ERROR: return Log::Error(message, Owner().Path());
    }
}

void ActionDebugName::Perform(Ref<SceneObject> target) {
    if (const Ref<SceneObject> named = object.GetSceneObject(target)) Log::Info(named->Name());
}

}  // namespace Tessera::Core
