#pragma once

#include <utility>

namespace Platform {

/// Runs a function when it leaves scope. In a routine, that includes being stopped half way.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { function(); }

private:
    Function function;
};

}  // namespace Platform
