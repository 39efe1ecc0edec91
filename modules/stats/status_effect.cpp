/*
 * Runs the action lists of one entry of a status effect. The constructor instantiates a copy of
 * each list that the definition has, so entries of one stack run independently of each other.
 * Starting, updating and ending execute these copies on the invoker. Ending and releasing both set
 * `ended`, which blocks further runs, and then dispose of the copies.
 */
#include "modules/stats/status_effect.h"

#include "core/runtime/actions.h"
#include "core/services/coroutines_manager.h"
#include "platform/scene/instantiate.h"

namespace Tessera {
namespace {

/// The copy goes under the routine host: it shows in no scene, and lasts as long as a holder that outlives its scene.
Ref<Actions> CopyOf(Ref<IActionsList> source) {
    // Without a list or a host the result is null, which `Run`, `IsRunning` and `LetCopiesGo`
    // accept.
    const Ref<CoroutinesManager> host = source ? CoroutinesManager::Instance() : nullptr;
    if (!host) return {};
    const Ref<IActionsList> list = Instantiate(source, {.parent = host->Owner()});
    if (const Ref<Actions> authored = list->GetComponent<Actions>()) return authored;
    return list->Owner().AddComponent<Actions>([&](Actions& made) { made.actionsList = list; });
}

void Run(Ref<Actions> copy, Ref<SceneObject> invoker) {
    if (copy) Guarded(copy.Get(), [&] { copy->Execute(invoker); });
}

bool IsRunning(Ref<Actions> copy) { return copy && copy->IsExecuting(); }

}  // namespace

void StatusEffect::Describe(Fields& fields) {
    StatsDefinition::Describe(fields);
    fields("type", type);
    fields("hasDuration", hasDuration);
    fields("duration", duration);
    fields("maxStack", maxStack);
    fields("actionsOnStart", actionsOnStart);
    fields("actionsWhileActive", actionsWhileActive);
    fields("actionsOnEnd", actionsOnEnd);
}

StatusEffect::Runtime::Runtime(const StatusEffect& definition, float startTime)
    : time(startTime),
      onStart(CopyOf(definition.actionsOnStart)),
      whileActive(CopyOf(definition.actionsWhileActive)),
      onEnd(CopyOf(definition.actionsOnEnd)) {}

void StatusEffect::Runtime::OnStart(Ref<SceneObject> invoker) const {
    if (!ended) Run(onStart, invoker);
}

void StatusEffect::Runtime::OnUpdate(Ref<SceneObject> invoker) const {
    if (!ended && !IsRunning(whileActive)) Run(whileActive, invoker);
}

void StatusEffect::Runtime::OnEnd(Ref<SceneObject> invoker) {
    // Set before the end list runs, so that a list which removes its own effect does not start
    // itself again.
    if (std::exchange(ended, true)) return;
    Run(onEnd, invoker);
    LetCopiesGo();
}

void StatusEffect::Runtime::Release() {
    ended = true;
    LetCopiesGo();
}

void StatusEffect::Runtime::LetCopiesGo() const {
    for (const Ref<Actions> copy : Copies()) {
        // A copy in mid-run is only marked, so that its actions can finish; an idle one would not
        // run again and goes at once. The end copy, started just before, is treated alike.
        if (IsRunning(copy)) {
            copy->destroyAfterFinishing = true;
        } else if (copy) {
            Destroy(copy->Owner());
        }
    }
}

bool StatusEffect::Runtime::IsBusy() const { return std::ranges::any_of(Copies(), IsRunning); }

void StatusEffectAsset::Describe(Fields& fields) {
    DefinitionAsset::Describe(fields);
    fields("statusEffect", statusEffect);
}

}  // namespace Tessera
