#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/base/color.h"
#include "platform/base/maths.h"
#include "platform/object/object.h"

namespace Platform {

/// A value whose kind is known only at run time: a variable's, a parameter's, a method's argument or result.
class Value {
public:
    /// Absent.
    Value() = default;
    template <std::same_as<bool> Bool>  // Exactly, or every pointer would be one.
    Value(Bool value) : held(value) {}
    Value(int value) : held(value) {}
    Value(float value) : held(value) {}
    Value(std::string value) : held(std::move(value)) {}
    Value(const char* value) : held(std::string(value)) {}
    Value(Vector2 value) : held(value) {}
    Value(Vector3 value) : held(value) {}
    Value(Color value) : held(value) {}
    template <class T>
    Value(Ref<T> value) : held(Ref<Object>(value)) {}

    /// True for no value, and for a reference that tests false.
    bool IsAbsent() const {
        const auto* object = If<Ref<Object>>();
        return object ? !*object : held.index() == 0;
    }

    /// The value if it is of exactly this kind, else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&held);
    }

    /// The value of exactly this kind. Throws `MissingValue` when absent, else `TypeMismatch`.
    template <class T>
    const T& As() const {
        const T* value = If<T>();
        if (!value) ThrowNot(typeid(T));
        return *value;
    }

    /// The object if it is a `T`, else nothing.
    template <class T>
    Ref<T> IfRef() const {
        const auto* object = If<Ref<Object>>();
        return object ? object->template As<T>() : nullptr;
    }

    /// The object, or nothing when absent. Throws `TypeMismatch` for anything else.
    template <class T>
    Ref<T> AsRef() const {
        const Ref<T> object = IfRef<T>();
        if (!object && !IsAbsent()) ThrowNot(typeid(T));
        return object;
    }

    /// Absent is 0, a bool is 1 or 0, and text is parsed. Throws `FormatError` or `TypeMismatch`.
    float ToFloat() const;

    /// Absent is empty, a bool is "True" or "False", and an object is its name.
    std::string ToText() const;

    /// Both absent, or of one kind and equal.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowNot(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, Ref<Object>> held;
};

}  // namespace Platform
