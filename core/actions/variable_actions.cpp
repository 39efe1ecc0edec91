/*
 * Reads variables, computes with them and writes the outcome back, or logs or resets them. The
 * arithmetic actions share one `Perform`, which passes the variable's current number to the
 * subclass's `Operate` from within `Update`. The expression action turns three variables into text
 * and has the evaluator work it out.
 */
#include "core/actions/variable_actions.h"

#include "core/services/expression.h"
#include "core/variables/variables_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Tessera::Variables {
namespace {

/// An absent value counts as 0.
float NumberOf(const Value& value) {
    // Only an absent value becomes 0. A value of another type goes on to `As`, which raises
    // `TypeMismatch`, so a wrong variable is not quietly counted as nothing.
    if (const float* number = value.If<float>()) return *number;
    return value.IsAbsent() ? 0 : value.As<float>();
}

float NumberIn(const VariableProperty& variable, Ref<SceneObject> invoker) { return NumberOf(variable.Get(invoker)); }

}  // namespace

void ActionVariableOperationBase::Describe(Fields& fields) {
    fields("variable", variable);
    fields("value", value);
}

void ActionVariableOperationBase::Perform(Ref<SceneObject> invoker) {
    variable.Update([this](const Value& current) { return Value(Operate(NumberOf(current))); }, invoker);
}

void ActionVariableMath::Describe(Fields& fields) {
    fields("expression", expression);
    fields("result", result);
    fields("variable1", variable1);
    fields("variable2", variable2);
}

void ActionVariableMath::Perform(Ref<SceneObject> invoker) {
    // The parser reads no exponents.
    const auto digits = [&](const VariableProperty& variable) { return ToPlainText(NumberIn(variable, invoker)); };
    // All three numbers are read before `result` is written, so it can feed its own next value.
    // With "{0} + {1}", a `result` of 4 and a `variable1` of 3, the new `result` is 7.
    const std::string text = FormatText(expression, {digits(result), digits(variable1), digits(variable2)});
    result.Set(ExpressionEvaluator::Evaluate(text), invoker);
}

void ActionVariableRandom::Describe(Fields& fields) {
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("step", step);
    fields("variable", variable);
}

float ActionVariableRandom::Draw() const {
    switch (step) {
        // The bounds lose their fractions before the draw: 0.5 and 3.9 become 0 and 3, which gives
        // 0, 1 or 2.
        case Step::Integer: return float(Random::Range(TruncateToInt(minValue), TruncateToInt(maxValue)));
        case Step::Decimal: return Random::Range(minValue, maxValue);
    }
    return 0;
}

void ActionVariableDebug::Perform(Ref<SceneObject> invoker) {
    Log::Info(FormatText(LOG_FMT, {variable.ToString(), variable.ToStringValue(invoker)}));
}

void ActionVariablesReset::Perform(Ref<SceneObject>) { VariablesManager::Reset(); }

}  // namespace Tessera::Variables
