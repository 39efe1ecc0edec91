#pragma once

#include "core/variables/helper_variables.h"
#include "platform/base/event.h"

namespace Tessera::Core {

/// An event that can itself listen to a variable, and passes each change on. A copy starts without listeners.
class VariableChangeEvent : public Tracked, public Event<> {
public:
    VariableChangeEvent() = default;
    VariableChangeEvent(const VariableChangeEvent&) : Tracked(), Event() {}
    VariableChangeEvent& operator=(const VariableChangeEvent&) { return *this; }

    /// To the one of `references` that is of that kind. For a list, to every change of it.
    void StartListening(const VariableReferences& references, Variable::VarType kind, Ref<SceneObject> invoker);
    void StopListening(const VariableReferences& references, Variable::VarType kind, Ref<SceneObject> invoker);

private:
    void OnVariable(std::string_view) { Invoke(); }
    void OnList(int, const Value&, const Value&) { Invoke(); }
};

}  // namespace Tessera::Core
