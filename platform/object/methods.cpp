#include "platform/object/methods.h"

#include "platform/base/errors.h"

namespace Platform {
namespace {

void ForEachMethod(Object& object, Methods::Visitor visit) {
    Methods methods(visit);
    object.DescribeMethods(methods);
}

}  // namespace

bool HasMethod(Object& object, std::string_view name, std::optional<std::size_t> parameterCount) {
    bool found = false;
    ForEachMethod(object, [&](std::string_view listed, std::size_t count, Methods::Call, Methods::Call) {
        found |= listed == name && count == parameterCount.value_or(count);
    });
    return found;
}

std::optional<Value> CallMethod(Object& object, std::string_view name, Arguments arguments) {
    std::optional<Value> result;
    ForEachMethod(object, [&](std::string_view listed, std::size_t count, Methods::Call call, Methods::Call) {
        if (!result && listed == name && count == arguments.size()) result = call(arguments);
    });
    return result;
}

std::string WhyArgumentsDoNotFit(Object& object, std::string_view name, Arguments arguments) {
    std::string why;
    bool tried = false;
    ForEachMethod(object, [&](std::string_view listed, std::size_t count, Methods::Call, Methods::Call convert) {
        if (tried || listed != name || count != arguments.size()) return;
        tried = true;
        try {
            convert(arguments);
        } catch (const Error& error) {
            why = error.what();
        }
    });
    return why;
}

}  // namespace Platform
