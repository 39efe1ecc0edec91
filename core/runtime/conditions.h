#pragma once

#include "core/runtime/actions.h"
#include "core/runtime/condition.h"

namespace Tessera::Core {

/// One branch of a `Conditions`: what must hold, and what to do then.
class Clause : public Component {
public:
    Ref<IConditionsList> conditionsList;
    Ref<Actions> actions;
    AuthoredEvent<> onCheckConditions, onExecuteActions;

    // For the author's eyes only.
    std::string description = "Clause";
    bool isExpanded = false;

    virtual bool CheckConditions(Ref<SceneObject> target, Parameters parameters = {});
    virtual void ExecuteActions(Ref<SceneObject> target, Parameters parameters = {});

    void Describe(Fields& fields) override;
};

/// Runs the actions of its first clause that holds, or else its default actions.
class Conditions : public Component {
public:
    std::vector<Ref<Clause>> clauses;
    /// They get the invoker, but no parameters.
    Ref<Actions> defaultActions;
    AuthoredEvent<> onInteract;

    virtual void Interact(Ref<SceneObject> target = {}, Parameters parameters = {});
    /// Makes the same choice and waits for it. It starts the list itself, past its `Actions`: no start is refused, and
    /// of all the events only `onCheckConditions` is invoked.
    virtual Routine InteractCoroutine(Ref<SceneObject> target);

    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);

private:
    Ref<Clause> FirstThatHolds(Ref<SceneObject> target, Parameters parameters);
};

}  // namespace Tessera::Core
