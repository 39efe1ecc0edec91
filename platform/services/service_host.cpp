/*
 * Creates the host on first use, in the persistent scene, and again if the earlier one has been
 * destroyed.
 */
#include "platform/services/service_host.h"

#include "platform/base/engine_local.h"
#include "platform/scene/scene.h"

namespace Platform {

ServiceHost& ServiceHost::Get() {
    static EngineLocal<Ref<ServiceHost>> host;
    if (!*host) *host = Scene::Persistent().CreateObject("Services")->AddComponent<ServiceHost>();
    return **host;
}

}  // namespace Platform
