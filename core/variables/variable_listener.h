#pragma once

#include "core/variables/variable_property.h"
#include "core/variables/variables_events.h"

namespace Tessera::Variables {

/// Follows the variable that a `VariableProperty` names, whichever kind that is.
struct VariableListener {
    VariablesEvents::VarListener onVariable;
    /// Hears of any change to the list, not only of the named element.
    VariablesEvents::ListListener onList;

    void Subscribe(const VariableProperty& variable, Ref<SceneObject> invoker) const;
    void Unsubscribe(const VariableProperty& variable, Ref<SceneObject> invoker) const;
};

}  // namespace Tessera::Variables
