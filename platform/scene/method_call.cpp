/*
 * Finds who answers an authored call, then makes the call or refuses it. `Invoke` and
 * `RefuseUnlessCallable` both go through `FindReceiver`, so the check at reading time and the
 * later call search in the same order: the target itself, then its components if it is a scene
 * object. Both accept an empty target in silence and take the text of their error from
 * `NoSuchMethod`.
 */
#include "platform/scene/method_call.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/errors.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"

namespace Platform {
namespace {

Object* FindReceiver(Object& target, std::string_view method, std::optional<std::size_t> parameterCount) {
    if (HasMethod(target.Type(), method, parameterCount)) return &target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const Ref<Component> component : object->GetComponents<Component>()) {
            if (HasMethod(component->Type(), method, parameterCount)) return component.Get();
        }
    }
    return nullptr;
}

std::string NoSuchMethod(const MethodCall& call) {
    return fmt::format("{} has no method {} that takes {} argument(s)", call.target->Path(), QuoteName(call.method),
                       call.arguments.size());
}

}  // namespace

Value MethodCall::Invoke(Arguments offered) const {
    if (!target) return {};
    // With no authored arguments and two offered, the first pass wants a method that takes two and
    // the second one that takes none. With authored arguments both passes are alike, and the
    // offered ones are not used.
    for (const Arguments given : {arguments.empty() ? offered : arguments, Arguments(arguments)}) {
        if (Object* receiver = FindReceiver(*target, method, given.size()))
            return *CallMethod(*receiver, method, given);
    }
    throw NotFound(NoSuchMethod(*this));
}

void MethodCall::Describe(Fields& fields) {
    fields("target", target);
    fields("method", method);
    fields("arguments", arguments);
}

void MethodCall::RefuseUnlessCallable(std::string_view placeholder) const {
    if (!target) return;
    // Without authored arguments the count depends on what `Invoke` will be offered, so no count
    // is asked for here.
    const auto parameterCount = arguments.empty() ? std::nullopt : std::optional(arguments.size());
    Object* receiver = FindReceiver(*target, method, parameterCount);
    if (!receiver) throw ContentError(NoSuchMethod(*this));
    if (arguments.empty()) return;
    // What stands in for a value that is only known when the call is made is not looked at.
    std::vector<Value> known = arguments;
    if (!placeholder.empty()) std::ranges::replace(known, Value(std::string(placeholder)), Value());
    if (const std::string why = WhyArgumentsDoNotFit(receiver->Type(), method, known); !why.empty()) {
        throw ContentError(
            fmt::format("{} cannot take these arguments for {}: {}", receiver->Path(), QuoteName(method), why));
    }
}

}  // namespace Platform
