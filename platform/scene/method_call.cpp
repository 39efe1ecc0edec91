#include "platform/scene/method_call.h"

#include <fmt/format.h>

#include "platform/base/errors.h"
#include "platform/object/json.h"
#include "platform/scene/component.h"

namespace Platform {
namespace {

Object* FindReceiver(Object& target, std::string_view method, std::optional<std::size_t> parameterCount) {
    if (HasMethod(target, method, parameterCount)) return &target;
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const Ref<Component> component : object->GetComponents<Component>()) {
            if (HasMethod(*component, method, parameterCount)) return component.Get();
        }
    }
    return nullptr;
}

std::string NoSuchMethod(const MethodCall& call) {
    return fmt::format("{} has no method {} that takes {} argument(s)", call.target->Path(),
                       Json::QuoteName(call.method), call.arguments.size());
}

}  // namespace

Value MethodCall::Invoke(Arguments offered) const {
    if (!target) return {};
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

void MethodCall::AfterLoad() {
    const auto parameterCount = arguments.empty() ? std::nullopt : std::optional(arguments.size());
    if (target && !FindReceiver(*target, method, parameterCount)) throw ContentError(NoSuchMethod(*this));
}

}  // namespace Platform
