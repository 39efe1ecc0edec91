#pragma once

#include "core/runtime/action.h"
#include "core/variables/variable_property.h"
#include "platform/render/texture.h"

namespace Tessera::Core {

/// Writes a value to `variable`. A source or a destination that is missing writes nothing.
class IActionVariablesAssign : public InstantAction {
public:
    enum class ValueFrom { Player, Invoker, Constant, GlobalVariable, LocalVariable, ListVariable };

    ValueFrom valueFrom = ValueFrom::Constant;
    // The sources.
    HelperGlobalVariable global;
    HelperLocalVariable local;
    HelperGetListVariable list;
    VariableProperty variable;

    virtual void ExecuteAssignement(Ref<SceneObject> invoker) = 0;

    void Describe(Fields& fields) override;

protected:
    void Write(const Value& value, Ref<SceneObject> invoker) const;
    /// Writes what `valueFrom` chooses. `fromObject` gives the value that the player or the invoker stands for.
    void WriteChosen(const Value& constant, Value (*fromObject)(SceneObject&), Ref<SceneObject> invoker,
                     Ref<SceneObject> writer) const;

private:
    void Perform(Ref<SceneObject> invoker) final { ExecuteAssignement(invoker); }
    std::optional<Value> ReadSourceVariable(Ref<SceneObject> invoker) const;
};

/// An assignment with a constant. Unless a derived class says otherwise it writes that, whatever `valueFrom` is.
template <class T>
class TypedAssignment : public IActionVariablesAssign {
public:
    T value{};

    void ExecuteAssignement(Ref<SceneObject> invoker) override { Write(value, invoker); }
    void Describe(Fields& fields) override {
        IActionVariablesAssign::Describe(fields);
        fields("value", value);
    }
};

// These five write only their constant.

class ActionVariablesAssignBool : public TypedAssignment<bool> {
public:
    ActionVariablesAssignBool() { value = true; }
};

class ActionVariablesAssignNumber : public TypedAssignment<float> {
public:
    ActionVariablesAssignNumber() { value = 1; }
};

class ActionVariablesAssignColor : public TypedAssignment<Color> {};
class ActionVariablesAssignSprite : public TypedAssignment<Ref<Sprite>> {};
class ActionVariablesAssignTexture2D : public TypedAssignment<Ref<Texture>> {};

/// The player and the invoker stand for their names.
class ActionVariablesAssignString : public TypedAssignment<std::string> {
public:
    void ExecuteAssignement(Ref<SceneObject> invoker) override;
};

/// The player and the invoker stand for themselves. They are written for no invoker, so they never reach a variable of
/// the invoker's own.
class ActionVariablesAssignSceneObject : public TypedAssignment<Ref<SceneObject>> {
public:
    void ExecuteAssignement(Ref<SceneObject> invoker) override;
};

/// The player and the invoker stand for their positions.
class ActionVariablesAssignVector3 : public TypedAssignment<Vector3> {
public:
    void ExecuteAssignement(Ref<SceneObject> invoker) override;
};

/// The player and the invoker stand for their places on the ground: x and z.
class ActionVariablesAssignVector2 : public TypedAssignment<Vector2> {
public:
    void ExecuteAssignement(Ref<SceneObject> invoker) override;
};

/// Flips a bool. A variable that holds anything else is left alone.
class ActionVariablesToggleBool : public InstantAction {
public:
    VariableProperty variable;

    void Describe(Fields& fields) override { fields("variable", variable); }
    void Perform(Ref<SceneObject> invoker) override;
};

/// Stores the point and the object under the mouse, if there is one.
class ActionStoreRaycastMouse : public InstantAction {
public:
    VariableProperty storePoint, storeSceneObject;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

}  // namespace Tessera::Core
