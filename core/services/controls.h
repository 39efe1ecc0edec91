#pragma once

#include "core/runtime/actions.h"
#include "core/variables/variable_property.h"
#include "platform/ui/input_field.h"

namespace Tessera::Core {

/// A button that reports its clicks with its own object, as an invoker.
class ButtonActions : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    using ButtonActionsEvent = AuthoredEvent<Ref<SceneObject>>;

    /// Only a place to keep a list. To run it, call its `ExecuteWithTarget` from `onClick`.
    Ref<Actions> actions;
    ButtonActionsEvent onClick;

    /// Does nothing unless it is interactable.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
    void Describe(Fields& fields) override;
    static void DescribeMethods(Methods& methods);
    void Created() override;

private:
    Routine LookPressedBriefly();
};

/// A text field that starts with a variable's value and writes every change back. A variable that has no value when the
/// field starts is left alone.
class InputFieldVariable : public InputField {
public:
    VariableProperty variable;

    void Describe(Fields& fields) override;
    void Created() override;
    void FirstFrame() override;

private:
    void WriteBack(const std::string& newText) { variable.Set(newText, Owner()); }
};

/// Gives the canvas beside it the render mode of the general settings.
class CanvasRenderMode : public Component {
public:
    void Created() override;
};

}  // namespace Tessera::Core
