#pragma once

#include "core/variables/helper_variables.h"

namespace Tessera::Variables {

/// A field that names one variable to read and write: a global one, a local one or an element of a list.
struct VariableProperty : VariableReferences {
    using GetVarType = Variable::VarType;

    VariableProperty() = default;
    explicit VariableProperty(GetVarType variableType) : variableType(variableType) {}

    GetVarType variableType = GetVarType::GlobalVariable;

    /// Absent when there is no such variable.
    Value Get(Ref<SceneObject> invoker = {}) const;
    /// Nothing when there is no such variable; an absent value when there is one that holds nothing.
    std::optional<Value> Lookup(Ref<SceneObject> invoker = {}) const;
    /// Writes and announces; into a list it inserts. Does nothing when there is no such variable.
    void Set(const Value& value, Ref<SceneObject> invoker = {}) const;
    /// Writes what `change` makes of the value read, as `Set(change(Get(invoker)), invoker)` would. `change` must
    /// touch no variable: a global one is found only once.
    template <class Change>
    void Update(Change change, Ref<SceneObject> invoker = {}) const {
        if (variableType == GetVarType::GlobalVariable) return global.Update(change);
        Set(change(Get(invoker)), invoker);
    }
    Variable::DataType GetVariableDataType(Ref<SceneObject> invoker = {}) const;

    /// The variable's name; for a list, that of the position.
    std::string GetVariableID() const;
    Variable::VarType GetVariableType() const;

    Ref<SceneObject> GetLocalVariableSceneObject(Ref<SceneObject> invoker) const;
    Ref<SceneObject> GetListVariableSceneObject(Ref<SceneObject> invoker) const;
    /// These resolve for no invoker, which is seldom what was meant, so they log a warning.
    Ref<SceneObject> GetLocalVariableSceneObject() const;
    Ref<SceneObject> GetListVariableSceneObject() const;

    std::string ToStringValue(Ref<SceneObject> invoker) const;
    std::string ToString() const;

    void Describe(Fields& fields);
    void AfterReading() const { TellOfUndefined(variableType); }

private:
    bool IsKnownKind() const { return GetVariableType() == variableType; }
};

/// A field that can only name a global variable.
struct VariableGlobalProperty {
    HelperGlobalVariable globalVariable;

    Value Get() const { return globalVariable.Get(); }
    void Set(const Value& value) const { globalVariable.Set(value); }
    std::string GetVariableID() const { return globalVariable.name; }
    std::string ToStringValue() const { return globalVariable.ToStringValue({}); }
    std::string ToString() const { return globalVariable.ToString(); }

    void Describe(Fields& fields) { fields.Short("globalVariable", globalVariable); }
    void AfterReading() const { TellOfUndefinedGlobal(globalVariable.name); }
};

}  // namespace Tessera::Variables
