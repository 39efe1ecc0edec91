#pragma once

#include <string_view>

#include "platform/base/scope_exit.h"

namespace Platform {

/// Keeps recursion that authored data steers from overflowing the stack.
///
///     constinit NestingLimit nesting{64, "Brackets"};
///     const auto level = nesting.Enter();
class NestingLimit {
public:
    constexpr NestingLimit(int limit, std::string_view what) : limit(limit), what(what) {}

    /// Goes one level down until the result leaves scope. Throws `NestedTooDeep` past the limit.
    [[nodiscard]] auto Enter() {
        if (depth == 0) tripped = false;
        // Errors are caught at every level, so a ring that branches would take exponential time to run dry.
        // Once tripped, refuse until the outermost call has returned.
        if (tripped || depth == limit) Refuse();
        ++depth;
        return ScopeExit([this] { --depth; });
    }

private:
    [[noreturn]] void Refuse();

    int limit;
    std::string_view what;
    int depth = 0;
    bool tripped = false;
};

}  // namespace Platform
