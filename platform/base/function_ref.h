#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace Platform {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are called before the function returns. It never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <std::invocable<Args...> Function>
    FunctionRef(const Function& function)
        : target(std::addressof(function)), call([](const void* callable, Args... args) -> Result {
              return (*static_cast<const Function*>(callable))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*call)(const void*, Args...);
};

}  // namespace Platform
