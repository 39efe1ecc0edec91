/*
 * Builds one constant table of function pointers for each C++ type, through which a field is
 * handled by its address alone. FieldTypeOf picks the Classify overload by passing a null T*,
 * which is never dereferenced. Containers name their element's table by a function, so tables of
 * nested types are linked without being built into each other. Callers look at `kind` first,
 * because pointers that do not belong to that kind stay null.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/enum_names.h"
#include "platform/object/layers.h"
#include "platform/object/value.h"

// How reading, writing and copying see a field without knowing its C++ type. Classes need only `fields.h`.
namespace Platform {

// Decides which group of pointers in FieldType is filled, and which C++ type an address may be
// cast to.
enum class FieldKind {
    Bool,
    Int,
    Float,
    Text,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Layer,
    LayerMask,
    Enum,
    Value,
    Reference,
    List,
    Optional,
    Map,
    Record,
    // Reading passes over such a field; copying assigns it if its type has an `assign`.
    Unstored,
};

// Its functions cast the address without a check, so it must point to an object of exactly the
// type in `id`.
struct FieldType {
    FieldKind kind;
    const std::type_info* id;

    // The kinds up to Value.
    void (*assign)(void* to, const void* from) = nullptr;

    // Enum.
    const EnumNames& (*enumNames)() = nullptr;
    int (*getNumber)(const void*) = nullptr;
    // Stores any number; FieldRef::Set and ReadEnum first ask EnumNames::Has.
    void (*setNumber)(void*, int) = nullptr;

    // Reference.
    TypeTest target = {};
    Object* (*getTarget)(const void*) = nullptr;
    // Takes null, or an object already known to pass `target`, since it is cast down without a
    // test.
    void (*setTarget)(void*, Object*) = nullptr;

    // List, Map, and Optional, which is a list of at most one.
    const FieldType& (*element)() = nullptr;
    std::size_t (*count)(const void*) = nullptr;
    // The index must be below `count`. The address holds only until the container changes.
    void* (*at)(void*, std::size_t) = nullptr;
    void (*clear)(void*) = nullptr;
    /// Appends a default element. Only a map reads `key`.
    void* (*append)(void*, std::string_view key) = nullptr;
    // Null for List and Optional, which is how the copier knows that there is no key to pass on.
    std::string_view (*keyAt)(const void*, std::size_t) = nullptr;

    // Record.
    void (*describe)(void*, Fields&) = nullptr;
    // For a record, this and `afterLoad` are set even when the class has no such method; they then
    // do nothing, so callers need no test.
    void (*beforeStore)(void*) = nullptr;
    void (*afterLoad)(void*) = nullptr;
    /// Null for a record without `AfterReading`.
    void (*afterReading)(const void*) = nullptr;
};

// Declared ahead because the containers below take its address for their elements.
template <class T>
const FieldType& FieldTypeOf();

namespace Detail {

template <class T>
T& Cast(void* address) {
    return *static_cast<T*>(address);
}
template <class T>
const T& Cast(const void* address) {
    return *static_cast<const T*>(address);
}

// A lambda without captures converts to a plain function pointer, which lets the table be a
// compile-time constant.
template <class T>
constexpr FieldType Plain(FieldKind kind) {
    return {kind, &typeid(T), [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); }};
}

// The parameter serves only to select the overload, so no object of the type has to exist. For an
// exact match these plain functions win over the templates below.
constexpr FieldType Classify(bool*) { return Plain<bool>(FieldKind::Bool); }
constexpr FieldType Classify(int*) { return Plain<int>(FieldKind::Int); }
constexpr FieldType Classify(float*) { return Plain<float>(FieldKind::Float); }
constexpr FieldType Classify(std::string*) { return Plain<std::string>(FieldKind::Text); }
constexpr FieldType Classify(Vector2*) { return Plain<Vector2>(FieldKind::Vector2); }
constexpr FieldType Classify(Vector3*) { return Plain<Vector3>(FieldKind::Vector3); }
constexpr FieldType Classify(Vector4*) { return Plain<Vector4>(FieldKind::Vector4); }
constexpr FieldType Classify(Quaternion*) { return Plain<Quaternion>(FieldKind::Quaternion); }
constexpr FieldType Classify(Color*) { return Plain<Color>(FieldKind::Color); }
constexpr FieldType Classify(Layer*) { return Plain<Layer>(FieldKind::Layer); }
constexpr FieldType Classify(LayerMask*) { return Plain<LayerMask>(FieldKind::LayerMask); }
constexpr FieldType Classify(Value*) { return Plain<Value>(FieldKind::Value); }

template <class T>
requires std::is_enum_v<T>
constexpr FieldType Classify(T*) {
    // Keeps `assign` from Plain, so copying needs no numbers, and adds access by int for code that
    // does not know the enumeration.
    FieldType type = Plain<T>(FieldKind::Enum);
    type.enumNames = EnumNames::Of<T>;
    type.getNumber = [](const void* field) { return int(Cast<T>(field)); };
    type.setNumber = [](void* field, int number) { Cast<T>(field) = T(number); };
    return type;
}

// Has no `assign`: a copier has to go through the target, which gives it the chance to put the
// copy there instead.
template <class T>
constexpr FieldType Classify(Ref<T>*) {
    return {.kind = FieldKind::Reference,
            .id = &typeid(Ref<T>),
            .target = IS_A<T>,
            .getTarget = [](const void* field) -> Object* { return Cast<Ref<T>>(field).Get(); },
            .setTarget = [](void* field, Object* target) { Cast<Ref<T>>(field) = static_cast<T*>(target); }};
}

// Needs elements with an address of their own, so a std::vector<bool> does not compile here.
template <class T>
constexpr FieldType Classify(std::vector<T>*) {
    using List = std::vector<T>;
    return {.kind = FieldKind::List,
            .id = &typeid(List),
            .element = FieldTypeOf<T>,
            .count = [](const void* list) { return Cast<List>(list).size(); },
            .at = [](void* list, std::size_t i) -> void* { return &Cast<List>(list)[i]; },
            .clear = [](void* list) { Cast<List>(list).clear(); },
            .append = [](void* list, std::string_view) -> void* { return &Cast<List>(list).emplace_back(); }};
}

// Fits any holder that tests as bool, dereferences and resets. `count` is 0 or 1, and `at` ignores
// its index and needs a held element. Only the way to make the element differs, so that is passed
// in.
template <class Holder, class T>
constexpr FieldType Maybe(void* (*append)(void*, std::string_view)) {
    return {.kind = FieldKind::Optional,
            .id = &typeid(Holder),
            .element = FieldTypeOf<T>,
            .count = [](const void* holder) -> std::size_t { return bool(Cast<Holder>(holder)); },
            .at = [](void* holder, std::size_t) -> void* { return &*Cast<Holder>(holder); },
            .clear = [](void* holder) { Cast<Holder>(holder).reset(); },
            .append = append};
}

template <class T>
constexpr FieldType Classify(std::optional<T>*) {
    return Maybe<std::optional<T>, T>(
        [](void* holder, std::string_view) -> void* { return &Cast<std::optional<T>>(holder).emplace(T()); });
}

template <class T>
constexpr FieldType Classify(std::shared_ptr<T>*) {
    static_assert(!std::derived_from<T, Object>, "A stored field holds an Object by Ref");
    // Makes a new T instead of writing into the old one, so after copying, the two holders share
    // nothing at this level.
    return Maybe<std::shared_ptr<T>, T>([](void* holder, std::string_view) -> void* {
        return (Cast<std::shared_ptr<T>>(holder) = std::make_shared<T>()).get();
    });
}

template <class T>
constexpr FieldType Classify(OrderedMap<std::string, T>*) {
    using Map = OrderedMap<std::string, T>;
    // Entries are reached by position, so `at` and `keyAt` with the same index speak of the same
    // entry.
    return {
        .kind = FieldKind::Map,
        .id = &typeid(Map),
        .element = FieldTypeOf<T>,
        .count = [](const void* map) { return std::size_t(Cast<Map>(map).Count()); },
        .at = [](void* map, std::size_t i) -> void* { return &Cast<Map>(map).begin()[i].second; },
        .clear = [](void* map) { Cast<Map>(map).Clear(); },
        .append = [](void* map, std::string_view key) -> void* { return &Cast<Map>(map)[key]; },
        .keyAt = [](const void* map, std::size_t i) -> std::string_view { return Cast<Map>(map).begin()[i].first; }};
}

// Any class with a Describe(Fields&) is a record. The other hooks are optional and looked for at
// compile time.
template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
constexpr FieldType Classify(T*) {
    return {.kind = FieldKind::Record,
            .id = &typeid(T),
            .describe = [](void* record, Fields& fields) { Cast<T>(record).Describe(fields); },
            .beforeStore =
                []([[maybe_unused]] void* record) {
                    if constexpr (requires(T & t) { t.BeforeStore(); }) Cast<T>(record).BeforeStore();
                },
            .afterLoad =
                []([[maybe_unused]] void* record) {
                    if constexpr (requires(T & t) { t.AfterLoad(); }) Cast<T>(record).AfterLoad();
                },
            .afterReading =
                [] {
                    // An object's own is called by the reader, which then asks its fields.
                    if constexpr (requires(const T& t) { t.AfterReading(); } && !std::derived_from<T, Object>) {
                        // The plus turns the lambda into a function pointer. The enclosing lambda
                        // is called on the spot, so the table holds either this pointer or null.
                        return +[](const void* record) { Cast<T>(record).AfterReading(); };
                    } else {
                        return static_cast<void (*)(const void*)>(nullptr);
                    }
                }()};
}

}  // namespace Detail

template <class T>
const FieldType& FieldTypeOf() {
    // One table per type that lives as long as the program, so a FieldRef may keep a pointer to
    // it. A record that holds a list of its own type works too, as `element` is only called later.
    static constexpr FieldType type = Detail::Classify(static_cast<T*>(nullptr));
    return type;
}

}  // namespace Platform
