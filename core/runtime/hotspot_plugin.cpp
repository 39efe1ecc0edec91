/*
 * Holds the parts of a plug-in that do not depend on its data type: making its child object,
 * giving it a volume and testing the player's distance. The layer and collider go on that child,
 * so the hotspot's own object keeps its layer.
 */
#include "core/runtime/hotspot_plugin.h"

#include "core/runtime/hotspot.h"
#include "core/services/hooks.h"

namespace Tessera::Core {

void HotspotData::Setup(Hotspot& owner, HotspotPlugin& plugin) {
    hotspot = owner;
    instance = plugin;
}

Ref<Component> HotspotPlugin::AddOnChild(Hotspot& hotspot, const TypeInfo& type) {
    return SceneObject::Create(type.fullName, hotspot.Owner())->AddComponent(type);
}

void HotspotPlugin::AddSphereVolume(float radius, int layer) {
    Owner().SetLayer(layer);
    Owner().AddComponent<SphereCollider>([radius](SphereCollider& sphere) {
        sphere.SetTrigger(true);
        sphere.SetRadius(radius);
    });
}

// A missing player fails this test, though `Trigger::IsPlayerTooFar` lets it pass. With a
// `minDistanceToPlayer` of 5, a distance of exactly 5 is within.
bool HotspotPlugin::IsWithinRadiusOf(Ref<Hotspot> hotspot) const {
    const Ref<Trigger> trigger = hotspot ? hotspot->trigger : nullptr;
    if (!trigger || !trigger->minDistance) return true;
    const Ref<HookPlayer> player = HookPlayer::Instance();
    return player &&
           glm::distance(player->GetTransform().Position(), GetTransform().Position()) <= trigger->minDistanceToPlayer;
}

}  // namespace Tessera::Core
