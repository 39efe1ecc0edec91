#pragma once

#include "core/variables/list_variables.h"
#include "core/variables/variable_table.h"
#include "core/variables/variables_manager.h"

// The three ways in which authored data names a variable. Each is resolved afresh for the invoker, which may be absent.
namespace Tessera::Variables {

/// Names one variable.
struct BaseHelperVariable {
    static constexpr int DEFAULT_MASK = -1;

    /// The data types that an editing tool offers, one bit each.
    int allowTypesMask = DEFAULT_MASK;

    /// Absent when there is no such variable.
    virtual Value Get(Ref<SceneObject> invoker) const = 0;
    /// Writes, and announces it.
    virtual void Set(const Value& value, Ref<SceneObject> invoker) const = 0;
    virtual Variable::DataType GetDataType(Ref<SceneObject> invoker) const = 0;

    /// The value as text, or "null".
    std::string ToStringValue(Ref<SceneObject> invoker) const;

protected:
    ~BaseHelperVariable() = default;
};

/// A global variable. It remembers where it found its variable until the table or its name changes.
struct HelperGlobalVariable final : BaseHelperVariable {
    std::string name;

    // Here, so that a property that knows its kind reads and writes without a call.
    Value Get(Ref<SceneObject> = {}) const override {
        const Variable* variable = Find();
        return variable ? variable->Get() : Value();
    }
    /// Nothing when there is no such variable, which `Get` cannot tell from one that holds nothing.
    std::optional<Value> Lookup(Ref<SceneObject> invoker = {}) const;
    void Set(const Value& value, Ref<SceneObject> = {}) const override {
        Variable* variable = Find();
        if (!variable) return;
        variable->Update(value);
        VariablesManager::events->OnChangeGlobal(name);
    }
    /// Does what `Set(change(Get()))` does, finding the variable once. Nothing when there is no such variable.
    template <class Change>
    void Update(Change change) const {
        Variable* variable = Find();
        if (!variable) return;
        variable->Update(change(variable->Get()));
        VariablesManager::events->OnChangeGlobal(name);
    }
    Variable::DataType GetDataType(Ref<SceneObject> invoker = {}) const override;
    std::string ToString() const { return name; }

    void Describe(Fields& fields);

private:
    Variable* Find() const {
        // The name is public, and may be changed at any time.
        if (found && foundAt == VariableTable::LastChange() && found->name == name) [[likely]]
            return found;
        return FindAgain();
    }
    Variable* FindAgain() const;

    mutable Variable* found = nullptr;
    /// `VariableTable::LastChange` when `found` was found.
    mutable std::uint64_t foundAt = 0;
};

/// A local variable of some object, or of one of its active descendants.
struct HelperLocalVariable final : BaseHelperVariable {
    enum class Target { Player, Invoker, SceneObject, SceneObjectPath };

    /// It may be a path; see `LocalVariablesUtilities::Get`.
    std::string name;
    Target targetType = Target::SceneObject;
    Ref<SceneObject> targetObject;

    /// Where the search starts.
    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;

    /// These tell, naming the asker, of a variable that is not there on an object found as the game runs.
    Value Get(Ref<SceneObject> invoker) const override;
    std::optional<Value> Lookup(Ref<SceneObject> invoker) const;
    void Set(const Value& value, Ref<SceneObject> invoker) const override;
    Variable::DataType GetDataType(Ref<SceneObject> invoker) const override;
    std::string ToString() const { return name; }

    void Describe(Fields& fields);
    /// On an object that the file names, the variable is not looked for as the game runs: its author is told when the
    /// file is read. Of a path, only the first name is on that object.
    void AfterReading() const;

private:
    bool NamesFixedObject() const { return targetType == Target::SceneObject || targetType == Target::SceneObjectPath; }
    VariablePtr Find(Ref<SceneObject> object) const;
};

/// A whole list.
struct HelperListVariable {
    enum class Target { Player, Camera, Invoker, SceneObject };

    Target targetType = Target::SceneObject;
    Ref<SceneObject> targetObject;

    /// Tells, naming the asker, of an object found as the game runs that has no list.
    Ref<ListVariables> GetListVariables(Ref<SceneObject> invoker) const;
    /// The object of that list; nothing without a list.
    Ref<SceneObject> GetSceneObject(Ref<SceneObject> invoker) const;
    Variable::DataType GetDataType(Ref<SceneObject> invoker) const;
    std::string ToString() const;

    void Describe(Fields& fields);
    /// An object that the file names, and that has no list, is told of when the file is read.
    void AfterReading() const;

protected:
    /// Tells nothing.
    Ref<ListVariables> FindList(Ref<SceneObject> invoker) const;
};

/// One element of a list. Reading or writing it throws `MissingValue` when there is no list.
struct HelperGetListVariable : HelperListVariable {
    ListVariables::Position select = ListVariables::Position::First;
    int index = 0;

    /// Moves the list's iterator. Absent when there is no such element.
    Value Get(Ref<SceneObject> invoker) const;
    /// Nothing when there is no such element.
    std::optional<Value> Lookup(Ref<SceneObject> invoker) const;
    /// Inserts at that place. It never overwrites.
    void Set(const Value& value, Ref<SceneObject> invoker) const;
    std::string ToStringValue(Ref<SceneObject> invoker) const;
    std::string ToString() const;

    void Describe(Fields& fields);

private:
    ListVariables& RequireList(Ref<SceneObject> invoker) const;
};

/// For a record's `AfterReading`: a global variable that is named and not defined in the variables database reads as
/// absent and takes no writes, so its author is told. An empty name chooses none.
void TellOfUndefinedGlobal(std::string_view name);

/// One reference of each kind, for a record that lets its author choose among them.
struct VariableReferences {
    HelperGlobalVariable global;
    HelperLocalVariable local;
    HelperGetListVariable list;

    /// For an owner's `AfterReading`: tells of the reference of the kind chosen, if one is, and of no other.
    void TellOfUndefined(std::optional<Variable::VarType> kind) const;

    void Describe(Fields& fields);

protected:
    /// Calls `function` with the reference of that kind. An unknown kind gives an empty result.
    template <class Function>
    auto Visit(Variable::VarType kind, Function function) const {
        switch (kind) {
            case Variable::VarType::GlobalVariable: return function(global);
            case Variable::VarType::LocalVariable: return function(local);
            case Variable::VarType::ListVariable: return function(list);
        }
        return decltype(function(global))();
    }
};

}  // namespace Tessera::Variables
