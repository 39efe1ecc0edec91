#pragma once

#include "core/runtime/trigger.h"
#include "platform/animation/sequence.h"

namespace Tessera::Playables {

// Tracks whose clips start authored logic. Each clip runs the component that its track is bound to, once, as it starts
// to play. The director's object is the invoker; the clip's length does not matter, and nothing is stopped at its end.

/// One clip during one run. While its track is not bound to a `T`, it stays due.
template <class T>
class IGenericBehavior : public ClipBehaviour {
public:
    Ref<SceneObject> invoker;

    void OnPlay() final { execute = true; }
    void ProcessFrame(Ref<Object> bound) final {
        interactable = bound ? static_cast<T*>(bound->StandIn(IS_A<T>)) : nullptr;
        if (interactable && std::exchange(execute, false)) Execute();
    }

protected:
    virtual void Execute() = 0;

    Ref<T> interactable;

private:
    bool execute = false;
};

class ActionsBehavior : public IGenericBehavior<Actions> {
    void Execute() override { interactable->Execute(invoker); }
};

class ConditionsBehavior : public IGenericBehavior<Conditions> {
    void Execute() override { interactable->Interact(invoker); }
};

class TriggerBehavior : public IGenericBehavior<Trigger> {
    void Execute() override { interactable->Execute(invoker); }
};

/// The kind of clip that has a `Behavior`.
template <class Behavior>
class LogicClipAsset : public SequenceClipAsset {
public:
    std::unique_ptr<ClipBehaviour> MakeBehaviour(SceneObject& player) final {
        auto behavior = std::make_unique<Behavior>();
        behavior->invoker = player;
        return behavior;
    }
};

class ActionsAsset : public LogicClipAsset<ActionsBehavior> {};
class ConditionsAsset : public LogicClipAsset<ConditionsBehavior> {};
class TriggerAsset : public LogicClipAsset<TriggerBehavior> {};

/// A track whose clips need say no more than when they start.
class LogicTrack : public SequenceTrack {
protected:
    /// Gives each clip what it lacks of these two.
    void CompleteClips(std::string_view displayName, const std::shared_ptr<SequenceClipAsset>& asset);
};

class ActionsTrack : public LogicTrack {
public:
    void AfterLoad() override { CompleteClips("Actions", Make<ActionsAsset>()); }
};

class ConditionsTrack : public LogicTrack {
public:
    void AfterLoad() override { CompleteClips("Conditions", Make<ConditionsAsset>()); }
};

class TriggerTrack : public LogicTrack {
public:
    void AfterLoad() override { CompleteClips("Trigger", Make<TriggerAsset>()); }
};

}  // namespace Tessera::Playables
