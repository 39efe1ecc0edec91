#pragma once

#include <string_view>

#include "platform/base/function_ref.h"
#include "platform/object/field_type.h"

namespace Platform {

/// One field of one object. It is good for as long as a pointer to that field would be.
struct FieldRef {
    void* address = nullptr;
    const FieldType* type = nullptr;

    template <class T>
    static FieldRef To(T& value) {
        return {&value, &FieldTypeOf<T>()};
    }

    explicit operator bool() const { return address != nullptr; }

    /// The field if it is exactly a `T`, else null.
    template <class T>
    T* If() const {
        return address && *type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    /// These serve the kinds that a `Value` can hold; an enumeration is its number. Others throw `TypeMismatch`.
    Value Get() const;
    void Set(const Value& value) const;
};

/// What `Describe` says about one field.
struct Field {
    std::string_view name;
    FieldRef ref;
    bool isShortForm = false;
    /// For a field that is filled from a child object: that child's name.
    std::string_view child;
};

/// Takes a class's list of stored fields. That one list serves loading, copying, save records and access by name.
///
///     void Describe(Fields& fields) override {
///         Base::Describe(fields);
///         fields("waitTime", waitTime);
///     }
///
/// A field is a bool, int, float, string, vector, rotation, colour, `Layer`, `LayerMask`, `enum class`, `Value` or
/// `Ref`; a record, which is any class with a `Describe`; or a `std::vector`, `std::optional`, `std::shared_ptr` or
/// text-keyed `OrderedMap` of those. A record's `BeforeStore()` runs before it is written or copied from, and its
/// `AfterLoad()` after it is read or copied to, possibly more than once and before what it refers to has been read.
/// When a file has been read, with all that it refers to, a record's `AfterReading() const` runs once, for a check that
/// needs the objects that it names; it answers for the records inside it, which are then not asked.
class Fields {
public:
    explicit Fields(FunctionRef<void(const Field&)> visit) : visit(visit) {}

    template <class T>
    void operator()(std::string_view name, T& value) {
        Add(name, &value, FieldTypeOf<T>(), false, {});
    }

    /// The one field that a bare value stands for.
    template <class T>
    void Short(std::string_view name, T& value) {
        Add(name, &value, FieldTypeOf<T>(), true, {});
    }

    /// A reference that child injection fills from the object named `child`.
    template <class T>
    void Child(std::string_view name, Ref<T>& value, std::string_view child) {
        Add(name, &value, FieldTypeOf<Ref<T>>(), false, child);
    }

    /// Run-time state of any type that can be found by name, but is never read, written or copied.
    template <class T>
    void Unstored(std::string_view name, T& value) {
        static constexpr FieldType type{FieldKind::Unstored, &typeid(T)};
        Add(name, &value, type, false, {});
    }

    /// Run-time state that a copy takes over, as it is what the object is, but that only the engine sets: it is never
    /// read or written, and can be found by name.
    template <class T>
    void Copied(std::string_view name, T& value) {
        static constexpr FieldType type = Detail::Plain<T>(FieldKind::Unstored);
        Add(name, &value, type, false, {});
    }

private:
    void Add(std::string_view name, void* address, const FieldType& type, bool isShortForm, std::string_view child);

    FunctionRef<void(const Field&)> visit;
};

/// Visits the fields of a record, or of an object: `ForEachField(FieldRef::To(object), ...)`.
void ForEachField(FieldRef record, FunctionRef<void(const Field&)> visit);

/// A field by name, or by a path through records and into vectors and colours: "tint.a". False when there is none.
/// Whoever writes to it calls the object's `FieldsChanged()` afterwards.
FieldRef FindField(Object& object, std::string_view path);

}  // namespace Platform
