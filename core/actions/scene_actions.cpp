#include "core/actions/scene_actions.h"

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Tessera::Core {
namespace {

/// Why the scene cannot be opened; empty when it can.
std::string WhyNotOpened(const std::string& name) {
    try {
        Scenes::RefuseLeadingOut(name);
    } catch (const ContentError& error) {
        return error.what();
    }
    return Scenes::Exists(name) ? "" : fmt::format("there is no scene {} to open", QuoteName(name));
}

}  // namespace

void ActionLoadScene::Describe(Fields& fields) {
    fields("sceneName", sceneName);
    fields("mode", mode);
    fields("async", async);
}

Routine ActionLoadScene::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const std::string name = sceneName.GetValue(invoker);
    // A name from a variable is only known now, and the action that failed to open it is the one to blame.
    if (const std::string why = WhyNotOpened(name); !why.empty()) {
        Log::Error(why, Path());
    } else {
        const SceneLoad load =
            async ? Scenes::LoadAsync(name, mode, Work::Authored) : Scenes::Load(name, mode, Work::Authored);
        co_yield load;
    }
    co_yield 0;
}

Routine ActionUnloadSceneAsync::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const SceneLoad unload = Scenes::Unload(sceneName.GetValue(invoker));
    co_yield unload;
    co_yield 0;
}

}  // namespace Tessera::Core
