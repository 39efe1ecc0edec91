// The stacks of status effects.
#include "modules/stats/stats.h"
#include "platform/scene/game_time.h"

namespace Tessera {

void Stats::AddStatusEffect(Ref<StatusEffectAsset> statusEffect, bool informCallbacks) {
    if (!statusEffect) return;
    RequireInit();
    const StatusEffect& definition = statusEffect->statusEffect;
    // At the limit the oldest entry ends first: with `maxStack` 3 and three held, one goes and the
    // new one makes three again. That removal is announced even when `informCallbacks` is false.
    if (HasStatusEffect(statusEffect, definition.maxStack)) RemoveStatusEffect(statusEffect, true);

    const auto entry = std::make_shared<StatusEffect::Runtime>(definition, Time::Now());
    const StatusStack stack = RequireStack(statusEffect);
    // Listed before its start actions run, so that they already find the effect present. The local
    // pointers keep stack and entry alive should those actions remove them.
    stack->listStatus.push_back(entry);
    entry->OnStart(Owner());
    if (informCallbacks) AnnounceEffect(*stack, EventArgs::Operation::Add);
}

void Stats::RemoveStatusEffect(Ref<StatusEffectAsset> statusEffect, bool informCallbacks) {
    if (!HasStatusEffect(statusEffect)) return;
    const StatusStack stack = runtimeStefsData.At(statusEffect->uniqueID);
    // The front is the oldest, since entries are appended. No notice follows if the end actions
    // have taken the entry off the stack themselves.
    if (EndEntry(*stack, stack->listStatus.front()) && informCallbacks)
        AnnounceEffect(*stack, EventArgs::Operation::Remove);
}

void Stats::RemoveStatusEffect(StatusEffect::Type type, bool informCallbacks) {
    // Gathered first, because end actions may change the table during a walk through it. The
    // notices wait until all these stacks have been ended, one for each stack rather than each
    // entry.
    std::vector<StatusStack> stacks;
    for (const auto& [id, stack] : runtimeStefsData) {
        if (stack->Definition().type == type) stacks.push_back(stack);
    }
    for (const StatusStack& stack : stacks) {
        // A copy: an effect that renews itself as it ends would otherwise never run dry.
        for (const StatusEntry& entry : std::vector(stack->listStatus)) EndEntry(*stack, entry);
    }
    if (!informCallbacks) return;
    for (const StatusStack& stack : stacks) AnnounceEffect(*stack, EventArgs::Operation::Remove);
}

bool Stats::HasStatusEffect(Ref<StatusEffectAsset> statusEffect, int amount) const {
    const StatusStack* stack = statusEffect ? runtimeStefsData.Find(statusEffect->uniqueID) : nullptr;
    return stack && std::ssize((*stack)->listStatus) >= amount;
}

std::vector<std::string> Stats::GetStatusEffects(bool useType, StatusEffect::Type type) const {
    std::vector<std::string> ids;
    for (const auto& [id, stack] : runtimeStefsData) {
        // An emptied stack stays in the table, so an id found there does not prove that the effect
        // is active.
        if (!stack->listStatus.empty() && (!useType || stack->Definition().type == type)) ids.push_back(id);
    }
    return ids;
}

int Stats::GetStatusEffectStack(std::string_view id) const { return int(runtimeStefsData.At(id)->listStatus.size()); }

void Stats::FrameStep() {
    // By position, since the table may grow or be emptied on the way.
    for (int i = 0; i < runtimeStefsData.Count(); ++i) {
        const StatusStack stack = runtimeStefsData.begin()[i].second;
        StepStack(*stack);
    }
    std::erase_if(finishingEntries, [](const StatusEntry& entry) { return !entry->IsBusy(); });
}

void Stats::StepStack(RuntimeStefData& stack) {
    const StatusEffect& definition = stack.Definition();
    if (definition.hasDuration) {
        steppedEntries = stack.listStatus;
        for (const StatusEntry& entry : steppedEntries) {
            // Entries stand oldest first, so the first one still in time ends the search. With a
            // duration of 60 and starts at 0 and 40, the first ends once the clock has passed 60,
            // the second once it has passed 100.
            if (Time::Now() <= entry->time + definition.duration) break;
            if (EndEntry(stack, entry)) AnnounceEffect(stack, EventArgs::Operation::Remove);
        }
    }
    // Copied again to leave out those that have just expired. One that is ended during this loop
    // is still visited, but its `OnUpdate` then does nothing.
    steppedEntries = stack.listStatus;
    for (const StatusEntry& entry : steppedEntries) entry->OnUpdate(Owner());
}

Stats::StatusStack Stats::RequireStack(Ref<StatusEffectAsset> statusEffect) {
    StatusStack& stack = runtimeStefsData[statusEffect->uniqueID];
    if (!stack) stack = std::make_shared<RuntimeStefData>(RuntimeStefData{statusEffect});
    return stack;
}

/// False when something else has taken the entry off the stack, as its own end actions may.
bool Stats::EndEntry(RuntimeStefData& stack, StatusEntry entry) {
    // The entry is still listed while its end list runs. If that list removes the same entry, the
    // inner call erases it and returns true, and this one returns false, so the removal counts
    // once.
    entry->OnEnd(Owner());
    if (std::erase(stack.listStatus, entry) == 0) return false;
    if (entry->IsBusy()) finishingEntries.push_back(std::move(entry));
    return true;
}

void Stats::AnnounceEffect(const RuntimeStefData& stack, EventArgs::Operation operation) const {
    onChangeStef.Invoke({stack.Definition().uniqueName, operation});
}

void Stats::ReleaseEntries(std::vector<StatusEntry>& entries) {
    // The list is emptied before the first release. Neither end actions nor notices follow.
    for (const StatusEntry& entry : std::exchange(entries, {})) entry->Release();
}

void Stats::DropStatusEffects() {
    for (const auto& [id, stack] : std::exchange(runtimeStefsData, {})) ReleaseEntries(stack->listStatus);
    // Their copies remove themselves already.
    finishingEntries.clear();
}

}  // namespace Tessera
