#include "platform/object/methods.h"

#include <map>

#include "platform/base/engine_local.h"
#include "platform/base/errors.h"

namespace Platform {
namespace {

void ForEachMethod(Object& object, Methods::Visitor visit) {
    Methods methods(visit);
    object.DescribeMethods(methods);
}

bool Matches(std::string_view listed, std::size_t count, std::string_view name, std::optional<std::size_t> wanted) {
    return listed == name && count == wanted.value_or(count);
}

std::string WhyNot(Methods::Fit fit, Arguments arguments) {
    try {
        fit(arguments);
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

}  // namespace

std::span<const MethodSignature> MethodsOf(const TypeInfo& type) {
    // A class lists the same methods on every object of it.
    static EngineLocal<std::map<const TypeInfo*, std::vector<MethodSignature>>> known;
    const auto [entry, isNew] = known->try_emplace(&type);
    if (isNew) {
        ForEachMethod(*type.Make(), [&](std::string_view name, std::size_t count, Methods::Call, Methods::Fit fit) {
            entry->second.push_back({std::string(name), count, fit});
        });
    }
    return entry->second;
}

bool HasMethod(Object& object, std::string_view name, std::optional<std::size_t> parameterCount) {
    bool found = false;
    ForEachMethod(object, [&](std::string_view listed, std::size_t count, Methods::Call, Methods::Fit) {
        found |= Matches(listed, count, name, parameterCount);
    });
    return found;
}

bool HasMethod(const TypeInfo& type, std::string_view name, std::optional<std::size_t> parameterCount) {
    return std::ranges::any_of(MethodsOf(type), [&](const MethodSignature& method) {
        return Matches(method.name, method.parameterCount, name, parameterCount);
    });
}

std::optional<Value> CallMethod(Object& object, std::string_view name, Arguments arguments) {
    std::optional<Value> result;
    ForEachMethod(object, [&](std::string_view listed, std::size_t count, Methods::Call call, Methods::Fit) {
        if (!result && Matches(listed, count, name, arguments.size())) result = call(arguments);
    });
    return result;
}

std::string WhyArgumentsDoNotFit(Object& object, std::string_view name, Arguments arguments) {
    Methods::Fit first = nullptr;
    ForEachMethod(object, [&](std::string_view listed, std::size_t count, Methods::Call, Methods::Fit fit) {
        if (!first && Matches(listed, count, name, arguments.size())) first = fit;
    });
    return first ? WhyNot(first, arguments) : "";
}

std::string WhyArgumentsDoNotFit(const TypeInfo& type, std::string_view name, Arguments arguments) {
    for (const MethodSignature& method : MethodsOf(type)) {
        if (Matches(method.name, method.parameterCount, name, arguments.size())) return WhyNot(method.fit, arguments);
    }
    return "";
}

}  // namespace Platform
