#pragma once

#include "core/runtime/action.h"
#include "core/variables/variable_property.h"

namespace Tessera::Variables {

/// Combines a number variable with `value`. A variable that holds anything else raises `TypeMismatch`.
class ActionVariableOperationBase : public InstantAction {
public:
    // In this order, `value` shares a cache line with the start of `variable`.
    float value = 1;
    VariableProperty variable;

    void Describe(Fields& fields) override;

protected:
    virtual float Operate(float current) const = 0;

private:
    void Perform(Ref<SceneObject> invoker) final;
};

class ActionVariableAdd : public ActionVariableOperationBase {
    float Operate(float current) const override { return current + value; }
};

class ActionVariableSubtract : public ActionVariableOperationBase {
    float Operate(float current) const override { return current - value; }
};

class ActionVariableMultiply : public ActionVariableOperationBase {
    float Operate(float current) const override { return current * value; }
};

/// By 0 it gives an infinity.
class ActionVariableDivide : public ActionVariableOperationBase {
    float Operate(float current) const override { return current / value; }
};

/// Works out an expression in which {0} is `result` as it was, {1} is `variable1` and {2} is `variable2`.
class ActionVariableMath : public InstantAction {
public:
    static constexpr std::string_view HELPBOX = "Evaluates a math expression and saves it in variable Result";

    std::string expression = "{0} + 1";
    VariableProperty result, variable1, variable2;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override;
};

/// Writes a random number.
class ActionVariableRandom : public InstantAction {
public:
    /// An `Integer` is always below `maxValue`; a `Decimal` may reach it.
    enum class Step { Integer, Decimal };

    float minValue = 0, maxValue = 10;
    Step step = Step::Decimal;
    VariableProperty variable;

    void Describe(Fields& fields) override;
    void Perform(Ref<SceneObject> invoker) override { variable.Set(Draw(), invoker); }

private:
    float Draw() const;
};

/// Writes a variable's name and value to the log.
class ActionVariableDebug : public InstantAction {
public:
    static constexpr std::string_view LOG_FMT = "{0}: {1}";

    VariableProperty variable;

    void Describe(Fields& fields) override { fields("variable", variable); }
    void Perform(Ref<SceneObject> invoker) override;
};

/// Takes every variable and list back to its definition.
class ActionVariablesReset : public InstantAction {
public:
    void Perform(Ref<SceneObject>) override;
};

}  // namespace Tessera::Variables
