#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/tessera.h"
#include "platform/object/fields.h"

namespace Platform {
class SceneObject;
class Sprite;
class Texture;
}  // namespace Platform

namespace Tessera::Variables {

/// Holds a variable's value for one data type.
template <class T>
struct VariableGeneric {
    T value{};

    void Describe(Fields& fields) { fields.Short("value", value); }
};

using VariableStr = VariableGeneric<std::optional<std::string>>;
using VariableNum = VariableGeneric<float>;
using VariableBol = VariableGeneric<bool>;
using VariableCol = VariableGeneric<Color>;
using VariableVc2 = VariableGeneric<Vector2>;
using VariableVc3 = VariableGeneric<Vector3>;
using VariableTxt = VariableGeneric<Ref<Texture>>;
using VariableSpr = VariableGeneric<Ref<Sprite>>;
using VariableObj = VariableGeneric<Ref<SceneObject>>;

/// A named value of one data type. Writing to it directly announces nothing; `VariablesManager` does.
struct Variable {
    enum class DataType { Null, String, Number, Bool, Color, Vector2, Vector3, Texture2D, Sprite, SceneObject };
    enum class VarType { GlobalVariable, LocalVariable, ListVariable };

    static constexpr bool SAVE_BY_DEFAULT = true;

    Variable() = default;
    Variable(std::string name, DataType type, const Value& value, bool save = SAVE_BY_DEFAULT);

    std::string name;
    bool save = SAVE_BY_DEFAULT;
    DataType type = DataType::Null;
    /// One bit for each of the `GlobalTags`. Only authors use them.
    int tags = 0;

    // Only the holder of `type` means anything.
    VariableStr varStr;
    VariableNum varNum;
    VariableBol varBol;
    VariableCol varCol;
    VariableVc2 varVc2;
    VariableVc3 varVc3;
    VariableTxt varTxt;
    VariableSpr varSpr;
    VariableObj varObj;

    /// What a holder makes of a definition: all of it but the tags, which are the author's.
    Variable Copy() const {
        Variable copy = *this;
        copy.tags = 0;
        return copy;
    }

    /// Absent for the type `Null`.
    Value Get() const {
        // Most reads are of numbers.
        return type == DataType::Number ? Value(varNum.value) : Read();
    }
    template <class T>
    T Get() const;

    /// A number takes whatever converts to one; any other type takes only its own kind, or absent if it is a text or a
    /// reference. Throws `TypeMismatch`, `MissingValue` or `FormatError`, and then nothing has changed.
    void Update(const Value& value) {
        // Most writes are of a number to a number.
        const float* number = value.If<float>();
        number&& type == DataType::Number ? void(varNum.value = *number) : Write(type, value);
    }
    /// The same, changing the type too.
    void Set(DataType newType, const Value& value);

    /// Whether a value of that type means anything in another run.
    static constexpr bool CanSave(DataType type) { return type >= DataType::String && type <= DataType::Sprite; }
    bool CanSave() const { return CanSave(type); }

    void Describe(Fields& fields);

private:
    Value Read() const;
    void Write(DataType as, const Value& value);
};

/// Null stands for no such variable. A load or a reset puts new variables in place of the old ones, so look one up by
/// name whenever you need it rather than keeping it.
using VariablePtr = std::shared_ptr<Variable>;

/// `value` as exactly a `T`. Absent is an empty text or reference; otherwise it throws `MissingValue`.
template <class T>
T ValueAs(const Value& value) {
    if constexpr (requires(T reference) { reference.Get(); }) {
        return value.AsRef<std::remove_pointer_t<decltype(T().Get())>>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.IsAbsent() ? T() : value.As<T>();
    } else {
        return value.As<T>();
    }
}

template <class T>
T Variable::Get() const {
    return ValueAs<T>(Get());
}

}  // namespace Tessera::Variables
