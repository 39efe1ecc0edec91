/*
 * Keeps a list of components for each callback and runs it in order of instance id. A component
 * waits on the first-frame list until it has had FirstFrame(), and then joins the lists of the
 * steps it overrides. Remove() only clears a flag and marks the lists; Tidy() drops stale entries
 * and sorts in new ones just before a run.
 */
#include "platform/scene/callback_lists.h"

#include <algorithm>

namespace Platform {
namespace {

/// Something made in a `FirstFrame()` gets its own in the same frame, but a chain of them must end somewhere.
constexpr int MOST_FIRST_FRAME_ROUNDS = 8;

constexpr unsigned Bit(Callback callback) { return 1u << unsigned(callback); }

bool MadeEarlier(const Component* a, const Component* b) { return a->InstanceId() < b->InstanceId(); }

}  // namespace

void CallbackLists::Add(Component& component) {
    if (component.Type().callbacks == 0) return;
    // Even a component without a FirstFrame() of its own goes through that list, because that is
    // where its stepping begins.
    component.toldFirstFrame ? BeginStepping(component) : Enlist(component, Callback::FirstFrame);
}

void CallbackLists::Remove(Component& component) {
    component.stepping = false;
    // A `listedIn` of 18, binary 10010, marks lists 1 and 4: FrameStep and FirstFrame.
    for (std::size_t i = 0; i < lists.size(); ++i) lists[i].hasRemoved |= component.listedIn >> i & 1;
}

void CallbackLists::Enlist(Component& component, Callback callback) {
    // The bit stays set as long as the entry is there, so a component disabled and enabled again
    // before the next tidying keeps its place and is not entered twice.
    if (component.listedIn & Bit(callback)) return;
    component.listedIn |= Bit(callback);
    lists[std::size_t(callback)].components.push_back(&component);
}

void CallbackLists::BeginStepping(Component& component) {
    component.stepping = true;
    for (const Callback callback :
         {Callback::PhysicsStep, Callback::FrameStep, Callback::LateStep, Callback::GuiPass}) {
        if (component.Type().callbacks & Bit(callback)) Enlist(component, callback);
    }
}

void CallbackLists::DropRemoved() {
    for (std::size_t i = 0; i < lists.size(); ++i) DropRemoved(Callback(i));
}

void CallbackLists::DropRemoved(Callback callback) {
    List& list = lists[std::size_t(callback)];
    if (!std::exchange(list.hasRemoved, false)) return;
    std::size_t kept = 0, keptInOrder = 0;
    for (std::size_t i = 0; i < list.components.size(); ++i) {
        Component* component = list.components[i];
        // Components on the first-frame list are not stepping yet, so `stepping` cannot tell which
        // of them stay.
        if (callback == Callback::FirstFrame ? component->toldEnabled && !component->toldFirstFrame
                                             : component->stepping) {
            list.components[kept++] = component;
            // Of 7 entries with 5 sorted, dropping those at 1 and 6 keeps 5, of which 4 are in
            // order.
            keptInOrder += i < list.sorted;
        } else {
            component->listedIn &= ~Bit(callback);
        }
    }
    list.components.resize(kept);
    list.sorted = keptInOrder;
}

std::size_t CallbackLists::Tidy(Callback callback) {
    DropRemoved(callback);
    List& list = lists[std::size_t(callback)];
    if (list.sorted < list.components.size()) {
        const auto first = list.components.begin(), middle = first + list.sorted, last = list.components.end();
        std::sort(middle, last, MadeEarlier);
        merged.resize(list.components.size());
        // Both parts are in order by now, so merging is enough. It needs the second buffer because
        // std::merge cannot write over its input.
        std::merge(first, middle, middle, last, merged.begin(), MadeEarlier);
        std::ranges::copy(merged, first);
        list.sorted = list.components.size();
    }
    return list.sorted;
}

void CallbackLists::RunFirstFrames() {
    List& list = lists[std::size_t(Callback::FirstFrame)];
    for (int round = 0; round < MOST_FIRST_FRAME_ROUNDS && !list.components.empty(); ++round) {
        // The count is fixed for the round. Components enlisted by a FirstFrame() wait for the
        // next round, and after the last round for the next Run().
        for (std::size_t i = 0, count = Tidy(Callback::FirstFrame); i < count; ++i) {
            Component& component = *list.components[i];
            if (!component.toldEnabled) continue;
            component.toldFirstFrame = list.hasRemoved = true;
            // Comes before FirstFrame(), so that a component which disables itself there has
            // `stepping` cleared by Remove() and is not stepped afterwards.
            BeginStepping(component);
            Guarded(&component, [&] { component.FirstFrame(); });
        }
    }
}

template <void (Component::*Step)()>
void CallbackLists::RunSteps(Callback callback) {
    const std::vector<Component*>& components = lists[std::size_t(callback)].components;
    for (std::size_t i = 0, count = Tidy(callback); i < count; ++i) {
        // Read by index each time, since a step may enlist others and make the vector move.
        Component* component = components[i];
        if (component->stepping) Guarded(component, [component] { (component->*Step)(); });
    }
}

void CallbackLists::Run(Callback callback) {
    RunFirstFrames();
    switch (callback) {
        case Callback::PhysicsStep: return RunSteps<&Component::PhysicsStep>(callback);
        case Callback::FrameStep: return RunSteps<&Component::FrameStep>(callback);
        case Callback::LateStep: return RunSteps<&Component::LateStep>(callback);
        case Callback::GuiPass: return RunSteps<&Component::GuiPass>(callback);
        case Callback::FirstFrame: return;
    }
}

}  // namespace Platform
