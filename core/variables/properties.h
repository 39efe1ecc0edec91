#pragma once

#include "core/variables/helper_variables.h"
#include "platform/render/texture.h"

// Fields that hold a constant, or name the variable to take their value from: `NumberProperty duration{1};`.
namespace Tessera::Variables {

/// The untyped half of `BaseProperty`.
struct PropertySource : VariableReferences {
    enum class OPTION { Value, UseGlobalVariable, UseLocalVariable, UseListVariable };

    OPTION optionIndex = OPTION::Value;

    void AfterReading() const {
        if (optionIndex == OPTION::UseGlobalVariable) TellOfUndefined(Variable::VarType::GlobalVariable);
        if (optionIndex == OPTION::UseLocalVariable) TellOfUndefined(Variable::VarType::LocalVariable);
        if (optionIndex == OPTION::UseListVariable) TellOfUndefined(Variable::VarType::ListVariable);
    }

protected:
    bool UsesVariable() const { return optionIndex > OPTION::Value && optionIndex <= OPTION::UseListVariable; }
    Value ReadVariable(Ref<SceneObject> invoker) const;
    std::string DescribeVariable() const;
    static void WarnOfNoInvoker();
};

/// A constant `T`, or a variable that holds one.
template <class T>
struct BaseProperty : PropertySource {
    BaseProperty() = default;
    BaseProperty(T value) : value(std::move(value)) {}

    T value = Zero();

    /// The variable must hold exactly a `T`, or this throws `TypeMismatch`. One that is missing gives an empty text or
    /// reference, and for anything else throws `MissingValue`.
    T GetValue(Ref<SceneObject> invoker) const {
        if (optionIndex == OPTION::Value) return value;
        return UsesVariable() ? ValueAs<T>(ReadVariable(invoker)) : Zero();
    }
    /// Reads for no invoker, which is seldom what was meant, so it logs a warning.
    T GetValue() const {
        WarnOfNoInvoker();
        return GetValue({});
    }

    std::string GetValueName() const {
        const Value constant = value;
        return constant.IsAbsent() ? "(none)" : constant.ToText();
    }
    std::string ToString() const { return optionIndex == OPTION::Value ? GetValueName() : DescribeVariable(); }

    void Describe(Fields& fields) {
        fields("optionIndex", optionIndex);
        fields.Short("value", value);
        VariableReferences::Describe(fields);
    }

private:
    static T Zero() {
        if constexpr (std::is_same_v<T, Color>) return CLEAR;
        return T();
    }
};

struct NumberProperty : BaseProperty<float> {
    using BaseProperty::BaseProperty;

    /// Rounded down.
    int GetInt(Ref<SceneObject> invoker) const { return TruncateToInt(std::floor(GetValue(invoker))); }
};

// Classes rather than aliases, so that a message about an author's mistake can name them.
// clang-format off
struct BoolProperty : BaseProperty<bool> { using BaseProperty::BaseProperty; };
struct StringProperty : BaseProperty<std::string> { using BaseProperty::BaseProperty; };
struct ColorProperty : BaseProperty<Color> { using BaseProperty::BaseProperty; };
struct Vector2Property : BaseProperty<Vector2> { using BaseProperty::BaseProperty; };
struct Vector3Property : BaseProperty<Vector3> { using BaseProperty::BaseProperty; };
struct Texture2DProperty : BaseProperty<Ref<Texture>> { using BaseProperty::BaseProperty; };
struct SpriteProperty : BaseProperty<Ref<Sprite>> { using BaseProperty::BaseProperty; };
struct SceneObjectProperty : BaseProperty<Ref<SceneObject>> { using BaseProperty::BaseProperty; };
// clang-format on

}  // namespace Tessera::Variables
