#pragma once

#include "core/runtime/trigger.h"
#include "core/variables/variable_property.h"

namespace Tessera::Core {

/// Runs another list, and perhaps waits for it. It starts the list itself, past its `Actions`: no start is refused, no
/// event is invoked, and nothing is destroyed afterwards.
class ActionActions : public StoppableAction {
public:
    enum class Source { Actions, Variable };

    Source source = Source::Actions;
    Ref<Actions> actions;
    /// Holds the object that has the `Actions`.
    VariableProperty variable{Variable::VarType::LocalVariable};
    bool waitToFinish = false;

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> target, ActionSpan, int) override;

private:
    Ref<Actions> Resolve(Ref<SceneObject> target) const;
};

/// Makes a running list finish.
class ActionCancelActions : public InstantAction {
public:
    using Source = ActionActions::Source;

    Source source = Source::Actions;
    Ref<Actions> actions;
    /// Holds an object with the `Actions` on it or below it.
    VariableProperty variable{Variable::VarType::LocalVariable};
    /// Whether the list's current action is cut short too.
    bool stopImmidiately = false;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> target) override;

private:
    Ref<Actions> Resolve(Ref<SceneObject> target) const;
};

/// Sends its own list back to the first action, in the next frame.
class ActionRestartActions final : public IAction {
public:
    // The forms that the list calls, too, so that it has its answer in one call: looping lists make one each frame.
    using IAction::InstantExecute;
    bool InstantExecute(Ref<SceneObject>, ActionSpan, int, Parameters) override { return false; }
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> target, ActionSpan actions, int index, Parameters) override {
        return Execute(target, actions, index);
    }
};

/// Runs a `Conditions`, and perhaps waits for the actions that it chooses.
class ActionConditions : public IAction {
public:
    enum class Source { Conditions, Variable };

    Source source = Source::Conditions;
    Ref<Conditions> conditions;
    /// Holds the object that has the `Conditions`.
    VariableProperty variable{Variable::VarType::LocalVariable};
    bool waitToFinish = true;

    void Describe(Fields& fields) override;
    bool InstantExecute(Ref<SceneObject> target, ActionSpan, int) override;
    Routine Execute(Ref<SceneObject> target, ActionSpan actions, int) override;

private:
    Ref<Conditions> Resolve(Ref<SceneObject> target) const;
};

/// Executes a trigger, whatever its igniter.
class ActionTrigger : public InstantAction {
public:
    Ref<Trigger> trigger;

    void Describe(Fields& fields) override { fields("trigger", trigger); }
    void Perform(Ref<SceneObject> target) override;
};

}  // namespace Tessera::Core
