/*
 * Carries what a derived igniter notices to `Trigger::Execute`, which may still turn it down when
 * the trigger is inactive or the player too far.
 */
#include "core/runtime/igniter.h"

#include "core/runtime/trigger.h"
#include "core/services/hooks.h"

namespace Tessera::Core {

void Igniter::ExecuteTrigger(Ref<SceneObject> target, Parameters parameters) {
    if (trigger) trigger->Execute(target ? target : Owner(), parameters);
}

// Any collider on the player's own object counts, but one on a child object does not, since owners
// are compared.
bool Igniter::IsColliderPlayer(Ref<Component> collider) {
    return collider && &collider->Owner() == HookPlayer::HookedObject().Get();
}

void Igniter::Describe(Fields& fields) { fields("trigger", trigger); }

void Igniter::DescribeMethods(Methods& methods) {
    Component::DescribeMethods(methods);
    methods("ExecuteTrigger", [](Igniter& igniter) { igniter.ExecuteTrigger(); });
    methods("ExecuteTrigger", [](Igniter& igniter, Ref<SceneObject> target) { igniter.ExecuteTrigger(target); });
}

}  // namespace Tessera::Core
