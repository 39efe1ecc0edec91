#pragma once

#include "core/runtime/action.h"
#include "core/variables/properties.h"
#include "platform/content/scenes.h"

namespace Tessera::Core {

/// Opens a scene and waits for it. One that cannot be opened is logged, and the list goes on.
class ActionLoadScene : public IAction {
public:
    StringProperty sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    /// Lets a frame be drawn first.
    bool async = false;

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

/// Closes a scene and waits for that.
class ActionUnloadSceneAsync : public IAction {
public:
    StringProperty sceneName;

    void Describe(Fields& fields) override { fields("sceneName", sceneName); }
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

}  // namespace Tessera::Core
