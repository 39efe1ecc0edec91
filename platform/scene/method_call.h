#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/object/methods.h"

namespace Platform {

/// An authored call of a registered method: `{"target": "@door", "method": "SetActive", "arguments": [false]}`.
/// A scene object as the target also stands for its components.
struct MethodCall {
    Ref<Object> target;
    std::string method;
    std::vector<Value> arguments;

    /// Without authored arguments, a method that takes as many as are `offered` gets those. Does nothing when the
    /// target is gone. Throws `NotFound` when it has no such method.
    Value Invoke(Arguments offered = {}) const;

    void Describe(Fields& fields);
    void AfterReading() const { RefuseUnlessCallable(); }
    /// Throws `ContentError` when the target has no such method, or its arguments are of the wrong kinds. An argument
    /// that is the text `placeholder` is not looked at.
    void RefuseUnlessCallable(std::string_view placeholder = {}) const;
};

/// An event that authored data can listen to as well, with a list of method calls. Those run first.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
public:
    std::vector<MethodCall> calls;

    void Invoke(Args... args) const {
        if (!calls.empty()) {
            const auto level = Detail::eventNesting.Enter();
            const std::array<Value, sizeof...(Args)> offered{Offer(args)...};
            for (std::size_t i = 0; i < calls.size(); ++i) calls[i].Invoke(offered);
        }
        Event<Args...>::Invoke(args...);
    }

    void Describe(Fields& fields) { fields.Short("calls", calls); }

private:
    template <class T>
    static Value Offer(const T& argument) {
        if constexpr (std::is_constructible_v<Value, T>) return Value(argument);
        if constexpr (std::is_enum_v<T>) return int(argument);
        return {};
    }
};

}  // namespace Platform
