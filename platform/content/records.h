#pragma once

#include <string>
#include <string_view>

#include "platform/object/fields.h"

/// Save records: described fields as JSON text.
///
/// Enumerations and masks are numbers, vectors are {"x", "y", "z"} and colours {"r", "g", "b", "a"}. A reference to an
/// asset or a template is its path; one to anything else is null. Infinity and NaN are written as text.
namespace Platform::Records {

std::string ToJson(FieldRef record);

/// Unknown fields are passed over, missing ones keep what they hold, and a path that names nothing gives nothing.
/// Throws `FormatError` for bad JSON or a value of the wrong kind; some fields may have been filled by then.
void FromJson(std::string_view text, FieldRef record);

template <class T>
std::string ToJson(T& record) {
    return ToJson(FieldRef::To(record));
}

template <class T>
T FromJson(std::string_view text) {
    T record{};
    FromJson(text, FieldRef::To(record));
    return record;
}

}  // namespace Platform::Records
