/*
 * Runs a list of conditions and actions when an igniter, or a direct call, asks for it.
 * `AfterLoad` ties the igniters to this trigger, and `Created` enables the one that fits the
 * platform. From then on the igniter calls `Execute`, which checks state and distance before
 * starting the items.
 */
#include "core/runtime/trigger.h"

#include "core/igniters/lifecycle_igniters.h"
#include "core/services/event_system_manager.h"
#include "core/services/hooks.h"
#include "platform/scene/instantiate.h"

namespace Tessera::Core {
namespace {

// `item` must not be null. A template is not run itself: each call makes a fresh copy at the
// trigger's place.
template <class T>
Ref<T> LiveOrCopy(Ref<T> item, const Transform& place) {
    return item->Owner().IsTemplate() ? Instantiate(item, place.Position(), place.Rotation()) : item;
}

}  // namespace

void Trigger::Execute(Ref<SceneObject> target, Parameters parameters) {
    if (!IsActiveAndEnabled() || IsPlayerTooFar()) return;
    onExecute.Invoke(target);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Held as a copy, since what an item starts may change `items`. Items are started in order
        // without waiting for each other, so a blocking `Actions` is refused while an earlier one
        // still runs.
        const Item item = items[i];
        if (item.option == ItemOpts::Conditions && item.conditions) {
            LiveOrCopy(item.conditions, GetTransform())->Interact(target, parameters);
        } else if (item.option == ItemOpts::Actions && item.actions) {
            LiveOrCopy(item.actions, GetTransform())->Execute(target, parameters);
        }
    }
}

// With a `minDistanceToPlayer` of 5, a player at exactly 5 is near enough. Without a player,
// nothing is too far.
bool Trigger::IsPlayerTooFar() const {
    const Ref<HookPlayer> player = HookPlayer::Instance();
    return minDistance && player &&
           glm::distance(player->GetTransform().Position(), GetTransform().Position()) > minDistanceToPlayer;
}

void Trigger::AfterLoad() {
    for (const auto& [key, igniter] : igniters) {
        if (igniter) igniter->Setup(this);
    }
}

void Trigger::Created() {
    EventSystemManager::Wakeup();
    ChooseIgniter()->SetEnabled(true);
}

Ref<Igniter> Trigger::ChooseIgniter() {
    // The current platform's entry wins over the shared one. An entry whose igniter is null counts
    // as missing, so the search goes on.
    for (const int key : {int(CURRENT_PLATFORM), ALL_PLATFORMS_KEY}) {
        if (const Ref<Igniter>* igniter = igniters.Find(key); igniter && *igniter) return *igniter;
    }
    const Ref<Igniter> start = Owner().AddComponent<IgniterStart>();
    // `AfterLoad` reaches only igniters that are already in the map, so this new one has to be
    // tied to the trigger by hand.
    start->Setup(this);
    return igniters[ALL_PLATFORMS_KEY] = start;
}

void Trigger::Item::Describe(Fields& fields) {
    fields("option", option);
    fields("conditions", conditions);
    fields("actions", actions);
}

void Trigger::Describe(Fields& fields) {
    fields("igniters", igniters);
    fields("items", items);
    fields("minDistance", minDistance);
    fields("minDistanceToPlayer", minDistanceToPlayer);
    fields("onExecute", onExecute);
}

void Trigger::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("Execute", [](Trigger& trigger) { trigger.Execute(); });
    methods("Execute", [](Trigger& trigger, Ref<SceneObject> target) { trigger.Execute(target); });
}

}  // namespace Tessera::Core
