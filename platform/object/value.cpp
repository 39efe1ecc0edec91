/*
 * Turns a run-time value into a number or text, compares two values, and words the errors for a
 * value of the wrong kind. The conversions look at the kind that the variant holds, and `ToFloat`
 * ends in `ThrowNot` when none fits, as the templates in the header do. A null reference is still
 * held as a reference, but counts as absent in these methods.
 */
#include "platform/object/value.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/type_name.h"
#include "platform/object/json.h"

namespace Platform {
namespace {

std::string KindName(const std::type_info& type) {
    if (type == typeid(std::string)) return "text";
    if (type == typeid(Vector2)) return "Vector2";
    if (type == typeid(Vector3)) return "Vector3";
    return ShortTypeName(type);
}

}  // namespace

float Value::ToFloat() const {
    if (const auto* number = If<float>()) return *number;
    if (const auto* whole = If<int>()) return float(*whole);
    if (const auto* flag = If<bool>()) return *flag;
    if (const auto* text = If<std::string>()) {
        // Text that does not parse is a `FormatError`, not a `TypeMismatch`: text is an accepted
        // kind, and only its content is at fault.
        if (const auto number = ParseFloat(*text)) return *number;
        throw FormatError(fmt::format("{} is not a number", QuoteName(*text)));
    }
    if (!IsAbsent()) ThrowNot(typeid(float));
    return 0;
}

std::string Value::ToText() const {
    // `std::visit` needs a call that fits each alternative of `held`, so a new kind needs its
    // overload here.
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(int value) const { return std::to_string(value); }
        std::string operator()(float value) const { return Platform::ToText(value); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(Vector2 value) const { return Platform::ToText(value); }
        std::string operator()(Vector3 value) const { return Platform::ToText(value); }
        std::string operator()(Color value) const { return Platform::ToText(value); }
        std::string operator()(Ref<Object> value) const { return value ? std::string(value->Name()) : ""; }
    };
    return std::visit(Writer(), held);
}

// A null reference equals an empty value, though the variants differ. Otherwise the kinds must
// match too: int 1 is not equal to float 1.
bool Value::operator==(const Value& other) const { return IsAbsent() ? other.IsAbsent() : held == other.held; }

void Value::ThrowNot(const std::type_info& wanted) const {
    // Absence has to be ruled out first, because a null reference would be dereferenced below.
    if (IsAbsent()) throw MissingValue(fmt::format("Expected {}, but there is no value", KindName(wanted)));
    const auto* object = If<Ref<Object>>();
    const std::string kind =
        object ? (*object)->Type().name : std::visit([](const auto& value) { return KindName(typeid(value)); }, held);
    throw TypeMismatch(fmt::format("Expected {}, but the value is {}", KindName(wanted), kind));
}

}  // namespace Platform
