/*
 * Finds a class's listed methods by name and parameter count, then calls one or tries its
 * arguments. The entry points share one search over `TypeInfo::methods`, so a check and a call
 * with the same count pick the same method.
 */
#include "platform/object/methods.h"

#include <algorithm>

#include "platform/base/errors.h"

namespace Platform {
namespace {

const Method* Find(const TypeInfo& type, std::string_view name, std::optional<std::size_t> parameterCount) {
    const auto found = std::ranges::find_if(type.methods, [&](const Method& method) {
        // Without a count, each method's own is compared with itself, so the name alone decides.
        return method.name == name && method.parameterCount == parameterCount.value_or(method.parameterCount);
    });
    return found == type.methods.end() ? nullptr : &*found;
}

}  // namespace

bool HasMethod(const TypeInfo& type, std::string_view name, std::optional<std::size_t> parameterCount) {
    return Find(type, name, parameterCount) != nullptr;
}

std::optional<Value> CallMethod(Object& object, std::string_view name, Arguments arguments) {
    const Method* method = Find(object.Type(), name, arguments.size());
    // Distinct from a method without a result, which gives an empty `Value`.
    if (!method) return std::nullopt;
    return method->call(object, arguments);
}

std::string WhyArgumentsDoNotFit(const TypeInfo& type, std::string_view name, Arguments arguments) {
    const Method* method = Find(type, name, arguments.size());
    if (!method) return "";
    try {
        method->fit(arguments);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

}  // namespace Platform
