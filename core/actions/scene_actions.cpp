#include "core/actions/scene_actions.h"

namespace Tessera::Core {

void ActionLoadScene::Describe(Fields& fields) {
    fields("sceneName", sceneName);
    fields("mode", mode);
    fields("async", async);
}

Routine ActionLoadScene::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const std::string name = sceneName.GetValue(invoker);
    const SceneLoad load = async ? Scenes::LoadAsync(name, mode) : Scenes::Load(name, mode);
    co_yield load;
    co_yield 0;
}

Routine ActionUnloadSceneAsync::Execute(Ref<SceneObject> invoker, ActionSpan, int) {
    const SceneLoad unload = Scenes::Unload(sceneName.GetValue(invoker));
    co_yield unload;
    co_yield 0;
}

}  // namespace Tessera::Core
