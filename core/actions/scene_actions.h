#pragma once

#include <fmt/format.h>

#include "core/runtime/action.h"
#include "core/variables/properties.h"
#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/content/scenes.h"

namespace Tessera::Core {

/// For an action's `AfterReading`: a scene named as a constant is checked when it is read.
inline void RefuseLeadingOut(const StringProperty& sceneName) {
    if (sceneName.optionIndex == StringProperty::OPTION::Value) Scenes::RefuseLeadingOut(sceneName.value);
}

/// The same, for an action that opens the scene: it has to be there.
inline void RefuseMissingScene(const StringProperty& sceneName) {
    RefuseLeadingOut(sceneName);
    if (sceneName.optionIndex == StringProperty::OPTION::Value && !Scenes::Exists(sceneName.value)) {
        throw ContentError(fmt::format("there is no scene {} to open", QuoteName(sceneName.value)));
    }
}

/// Opens a scene and waits for it. One that cannot be opened is logged, and the list goes on.
class ActionLoadScene : public IAction {
public:
    StringProperty sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    /// Lets a frame be drawn first.
    bool async = false;

    void Describe(Fields& fields) override;
    void AfterReading() const override { RefuseMissingScene(sceneName); }
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

/// Closes a scene and waits for that.
class ActionUnloadSceneAsync : public IAction {
public:
    StringProperty sceneName;

    void Describe(Fields& fields) override { fields("sceneName", sceneName); }
    void AfterReading() const override { RefuseLeadingOut(sceneName); }
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;
};

}  // namespace Tessera::Core
