/*
 * Gives access to described fields without their C++ types: as a Value, by visiting a record, or
 * by a dotted path. Visiting rests on the record's `describe`, which receives a Fields object
 * whose Add passes each field straight to the visitor. FindField builds on that, one name of the
 * path at a time.
 */
#include "platform/object/fields.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/base/type_name.h"

namespace Platform {
namespace {

FieldRef FindPart(FieldRef whole, std::string_view name) {
    const auto axis = [&](std::string_view letters) -> FieldRef {
        const std::size_t index = name.size() == 1 ? letters.find(name) : letters.npos;
        // Treats the vector or color as an array of floats in the order of the letters, so "y" is
        // index 1.
        return index == letters.npos ? FieldRef() : FieldRef::To(static_cast<float*>(whole.address)[index]);
    };
    FieldRef found;
    switch (whole.type->kind) {
        case FieldKind::Vector2: return axis("xy");
        case FieldKind::Vector3: return axis("xyz");
        case FieldKind::Vector4: return axis("xyzw");
        case FieldKind::Color: return axis("rgba");
        case FieldKind::Record:
            // The visit cannot stop early, so if a name occurs twice the last one is found.
            ForEachField(whole, [&](const Field& field) {
                if (field.name == name) found = field.ref;
            });
            return found;
        default: return found;
    }
}

[[noreturn]] void ThrowNoValue(const FieldType& type) {
    throw TypeMismatch(fmt::format("A field of type {} has no plain value", ShortTypeName(*type.id)));
}

}  // namespace

// An enumeration comes out as its number. Vector4, rotations, layers, containers and records have
// no plain value and throw.
Value FieldRef::Get() const {
    switch (type->kind) {
        case FieldKind::Bool: return *If<bool>();
        case FieldKind::Int: return *If<int>();
        case FieldKind::Float: return *If<float>();
        case FieldKind::Text: return *If<std::string>();
        case FieldKind::Vector2: return *If<Vector2>();
        case FieldKind::Vector3: return *If<Vector3>();
        case FieldKind::Color: return *If<Color>();
        case FieldKind::Value: return *If<Value>();
        case FieldKind::Enum: return type->getNumber(address);
        case FieldKind::Reference: return Ref<Object>(type->getTarget(address));
        default: ThrowNoValue(*type);
    }
}

void FieldRef::Set(const Value& value) const {
    // An int is taken directly, because a float cannot hold every int: 16777217 would come back as
    // 16777216.
    const auto whole = [&] { return value.If<int>() ? value.As<int>() : TruncateToInt(value.ToFloat()); };
    switch (type->kind) {
        case FieldKind::Bool: *If<bool>() = value.As<bool>(); break;
        case FieldKind::Int: *If<int>() = whole(); break;
        case FieldKind::Float: *If<float>() = value.ToFloat(); break;
        case FieldKind::Text: *If<std::string>() = value.As<std::string>(); break;
        case FieldKind::Vector2: *If<Vector2>() = value.As<Vector2>(); break;
        case FieldKind::Vector3: *If<Vector3>() = value.As<Vector3>(); break;
        case FieldKind::Color: *If<Color>() = value.As<Color>(); break;
        case FieldKind::Value: *If<Value>() = value; break;
        case FieldKind::Enum: {
            const auto* name = value.If<std::string>();
            const EnumNames& names = type->enumNames();
            const std::optional<int> number = name ? names.Find(*name) : whole();
            // Only a failed lookup by name leaves `number` empty, so `name` is not null here.
            if (!number) throw NotFound(fmt::format("{} has no value {}", ShortTypeName(*type->id), QuoteName(*name)));
            if (!names.Has(*number))
                throw NotFound(fmt::format("{} has no value {}", ShortTypeName(*type->id), *number));
            type->setNumber(address, *number);
            break;
        }
        case FieldKind::Reference: {
            Object* given = value.AsRef<Object>().Get();
            // A null reference empties the field. An object that offers nothing of the field's
            // type throws instead, and the field keeps its old target.
            Object* target = given ? given->StandIn(type->target) : nullptr;
            if (given && !target) {
                throw TypeMismatch(fmt::format("{} is not a {}", given->Path(), ShortTypeName(*type->target.id)));
            }
            type->setTarget(address, target);
            break;
        }
        default: ThrowNoValue(*type);
    }
}

void Fields::Add(std::string_view name, void* address, const FieldType& type, bool isShortForm,
                 std::string_view child) {
    // The Field is a temporary, so a visitor that needs it later has to copy it, as the copier
    // does with `ref`.
    visit({name, {address, &type}, isShortForm, child});
}

void ForEachField(FieldRef record, FunctionRef<void(const Field&)> visit) {
    Fields fields(visit);
    record.type->describe(record.address, fields);
}

FieldRef FindField(Object& object, std::string_view path) {
    FieldRef field = FieldRef::To(object);
    // For "a.x", the first round finds "a" and cuts two characters, and the second finds "x" and
    // no dot, which ends the loop. There `dot + 1` wraps to 0, so nothing is cut. A part that is
    // not found ends it as well, and the empty FieldRef is returned.
    for (std::size_t dot = 0; field && dot != path.npos; path.remove_prefix(dot + 1)) {
        dot = path.find('.');
        field = FindPart(field, path.substr(0, dot));
    }
    return field;
}

}  // namespace Platform
