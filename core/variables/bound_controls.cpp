/*
 * Carries a variable's value into a slider, and for a vector also carries the slider's number back
 * into one axis. A held vector without the chosen axis leaves the slider as it is.
 */
#include "core/variables/bound_controls.h"

namespace Tessera::Core {
namespace {

using Axis = SliderVectorVariable::Axis;

template <class Vector>
constexpr bool Has(Axis axis) {
    // `Vector2` has length 2, so Z, which is 2, fails here but passes for `Vector3`.
    return int(axis) >= 0 && int(axis) < Vector::length();
}

template <class Vector>
Vector With(Vector vector, Axis axis, float value) {
    if (Has<Vector>(axis)) vector[int(axis)] = value;
    return vector;
}

}  // namespace

void SliderVariable::Show(const Value& held) {
    // Skipping a nearly equal value keeps the slider's own write from setting it again when the
    // change comes back.
    if (!Approximately(held.As<float>(), GetValue())) SetValue(held.As<float>());
}

void SliderVectorVariable::Show(const Value& held) {
    if (const auto* flat = held.If<Vector2>(); flat && Has<Vector2>(component)) SetValue((*flat)[int(component)]);
    if (const auto* full = held.If<Vector3>(); full && Has<Vector3>(component)) SetValue((*full)[int(component)]);
}

void SliderVectorVariable::SyncVariableWithValue(float newValue) {
    // The slider knows one number only, so the other axes come from the variable: with Y and 5,
    // (1, 2, 3) becomes (1, 5, 3).
    const Value held = variable.Get(Owner());
    if (const auto* flat = held.If<Vector2>()) variable.Set(With(*flat, component, newValue), Owner());
    if (const auto* full = held.If<Vector3>()) variable.Set(With(*full, component, newValue), Owner());
}

void SliderVectorVariable::Describe(Fields& fields) {
    BoundControl::Describe(fields);
    fields("component", component);
}

}  // namespace Tessera::Core
