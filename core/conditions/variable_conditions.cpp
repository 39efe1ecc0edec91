/*
 * Compares a variable's value with a wanted one. Most types go through `IsEqual`, which looks the
 * variable up and passes its value to the `Holds` overload that fits the wanted type. Scene
 * objects take the same path by hand, and numbers have a `Compare` of their own, as they can also
 * be ordered.
 */
#include "core/conditions/variable_conditions.h"

namespace Tessera::Core {
namespace {

// Compares identity: two separate objects with equal contents do not match.
template <class T>
bool Holds(const Value& held, Ref<T> wanted) {
    return held.AsRef<T>().Get() == wanted.Get();
}

bool Holds(const Value& held, const std::string& wanted) { return ValueAs<std::string>(held) == wanted; }
// An absent value matches neither true nor false. The same test in the overloads below keeps it
// from matching a zero vector or a clear colour.
bool Holds(const Value& held, bool wanted) { return !held.IsAbsent() && held.As<bool>() == wanted; }
bool Holds(const Value& held, Vector2 wanted) { return !held.IsAbsent() && Approximately(held.As<Vector2>(), wanted); }
bool Holds(const Value& held, Vector3 wanted) { return !held.IsAbsent() && Approximately(held.As<Vector3>(), wanted); }

bool Holds(const Value& held, Color wanted) {
    if (held.IsAbsent()) return false;
    // The four channels are tested as two pairs, so alpha counts too: the same red at alpha 1 and
    // 0.5 leaves a gap of 0.5 in the second pair and does not match.
    const Color gap = held.As<Color>() - wanted;
    return IsZero(Vector2(gap.r, gap.g)) && IsZero(Vector2(gap.b, gap.a));
}

/// Reading a list moves its iterator, so the variable is read first. One that is not there equals nothing, not even
/// an empty text or no object.
template <class Property>
bool IsEqual(const TypedComparison<Property>& condition, Ref<SceneObject> invoker) {
    const std::optional<Value> held = condition.variable.Lookup(invoker);
    return held && Holds(*held, condition.compareTo.GetValue(invoker));
}

}  // namespace

void ConditionVariable::Describe(Fields& fields) {
    fields("comparison", comparison);
    fields("variable", variable);
}

bool ConditionVariableNumber::Compare(Ref<SceneObject> invoker) {
    const Value held = variable.Get(invoker);
    // Taken as 0, an absent value would pass as `Less` than 5. Here it passes no comparison at
    // all.
    if (held.IsAbsent()) return false;
    const float a = held.ToFloat(), b = compareTo.GetValue(invoker);
    switch (comparison) {
        case Comparison::Equal: return Approximately(a, b);
        // Both sides are rounded first, by default with halves going to the even number: 2.5
        // equals 2 but not 3.
        case Comparison::EqualInteger: return std::nearbyint(a) == std::nearbyint(b);
        // From here on the comparisons are exact, without the tolerance of `Equal`.
        case Comparison::Less: return a < b;
        case Comparison::LessOrEqual: return a <= b;
        case Comparison::Greater: return a > b;
        case Comparison::GreaterOrEqual: return a >= b;
    }
    return false;
}

// These differ in the type of `compareTo`, which picks the `Holds` overload.
bool ConditionVariableBool::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }
bool ConditionVariableString::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }
bool ConditionVariableColor::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }
bool ConditionVariableVector2::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }
bool ConditionVariableVector3::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }
bool ConditionVariableSprite::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }
bool ConditionVariableTexture2D::Compare(Ref<SceneObject> invoker) { return IsEqual(*this, invoker); }

// Does not use `IsEqual`, because the wanted object comes from `GetSceneObject` and not from
// `GetValue`. The variable is still read first.
bool ConditionVariableSceneObject::Compare(Ref<SceneObject> invoker) {
    const std::optional<Value> held = variable.Lookup(invoker);
    return held && Holds(*held, compareTo.GetSceneObject(invoker));
}

}  // namespace Tessera::Core
