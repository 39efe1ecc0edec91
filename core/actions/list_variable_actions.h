#pragma once

#include "core/runtime/conditions.h"
#include "core/targets/target_scene_object.h"
#include "core/variables/properties.h"
#include "core/variables/variable_property.h"

namespace Tessera::Variables {

// Each of these does nothing when there is no such list.

/// Inserts an object at the place that `listVariables` selects.
class ActionListVariableAdd : public InstantAction {
public:
    HelperGetListVariable listVariables;
    TargetSceneObject item;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Removes the element that `listVariables` selects.
class ActionListVariableRemove : public InstantAction {
public:
    HelperGetListVariable listVariables;

    void Describe(Fields& fields) override { fields("listVariables", listVariables); }
    void Perform(Ref<SceneObject> invoker) override;
};

/// Removes every element, or every one that holds nothing, from the last to the first.
class ActionListVariableClear : public InstantAction {
public:
    enum class ClearType { ClearAll, ClearEmpty };

    ClearType clear = ClearType::ClearAll;
    HelperListVariable listVariables;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Moves a list's iterator, or stores where it is.
class ActionListVariableIterator : public InstantAction {
public:
    enum class Operation { VariableToIterator, IteratorToVariable, IteratorToNext, IteratorToPrevious };

    Operation operation = Operation::VariableToIterator;
    HelperListVariable listVariables;
    /// Where `IteratorToVariable` writes.
    VariableProperty variable;
    /// What `VariableToIterator` reads.
    NumberProperty pointer;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Stores the object of a list that is nearest to `to`, or farthest from it.
class ActionListVariableSelect : public InstantAction {
public:
    enum class Select { Nearest, Farthest };

    HelperListVariable fromListVariables;
    Select select = Select::Nearest;
    TargetSceneObject to{TargetSceneObject::Target::Invoker};
    /// Written for no invoker, so it cannot be one of the invoker's own.
    VariableProperty assignToVariable;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Runs some logic for each object of a list, with that object as the invoker. It waits for actions, but not for
/// conditions. The list may change meanwhile.
class ActionListVariableLoop : public StoppableAction {
public:
    enum class Source { Actions, Conditions, VariableWithActions, VariableWithConditions };

    HelperListVariable listVariables;
    Source source = Source::Actions;
    Ref<Actions> actions;
    Ref<Conditions> conditions;
    /// Holds the object that has the `Actions` or the `Conditions`.
    VariableProperty variable{Variable::VarType::LocalVariable};

    void Describe(Fields& fields) override;
    Routine Execute(Ref<SceneObject> invoker, ActionSpan, int) override;

private:
    /// The `Actions` or the `Conditions` to run.
    Ref<Component> ResolveBody(Ref<SceneObject> invoker) const;
    Routine RunBody(Ref<Component> body, Ref<SceneObject> element);
    void OnCompleteActions() { executionComplete = true; }

    bool executionComplete = false;
};

}  // namespace Tessera::Variables
