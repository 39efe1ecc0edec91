/*
 * Finds the instance of a singleton type among the existing components, or creates one on an
 * object of its own, and leaves it in the caller's slot.
 */
#include "core/services/singleton.h"

#include "platform/base/log.h"
#include "platform/scene/search.h"

namespace Tessera::Core {

void SingletonBase::FindOrCreate(const TypeInfo& type, Ref<SingletonBase>& instance, bool trace) {
    std::vector<Ref<SingletonBase>> found = FindComponentsOfType<SingletonBase>();
    // The search brings singletons of every kind, so those of other types are dropped here.
    std::erase_if(found, [&](Ref<SingletonBase> singleton) { return !type.test.matches(*singleton); });
    if (!found.empty()) {
        instance = found.front();
        DebugLogFormat(trace,
                       found.size() > 1 ? "[Singleton] There are several instances; using '{0}'"
                                        : "[Singleton] Using instance already created '{0}'",
                       {instance->Name()});
        return;
    }

    const Ref<SceneObject> object = SceneObject::Create(type.fullName + "(singleton)");
    instance = object->AddComponent(type).As<SingletonBase>();
    // The slot is filled before `OnCreate` runs. An `OnCreate` that asks for `Instance()` thus
    // gets this object, where an empty slot would start a second creation.
    instance->OnCreate();
    if (instance->ShouldNotDestroyOnLoad()) object->KeepAcrossLoads();
    DebugLogFormat(trace, "[Singleton] Created an instance of {0}", {type.fullName});
}

void SingletonBase::DebugLogFormat(bool show, std::string_view content,
                                   std::initializer_list<FormatArgument> parameters) {
    if (show) Log::Info(FormatText(content, parameters));
}

}  // namespace Tessera::Core
