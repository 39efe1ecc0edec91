#pragma once

#include <optional>
#include <string_view>

#include "modules/stats/formula.h"

namespace Tessera {

/// One clause in the text of a formula.
struct Clause {
    std::size_t start, length;
    /// What stands between its brackets.
    std::string_view inside;
};

/// How one kind of clause is written. Inside it there is some text, with no white space and no bracket of its own
/// kind, so of two nested clauses only the inner one matches.
struct ClausePattern {
    /// The keyword with its opening bracket: "stat[".
    std::string_view opening;
    /// When given, the only text that may stand inside.
    std::string_view only = {};

    /// The first one.
    std::optional<Clause> FindIn(std::string_view text) const;
};

/// One kind of clause.
struct Formula::Operation {
    ClausePattern regex;
    /// Gives the text that takes the clause's place.
    std::string (*action)(const FormulaData& data, std::string_view inside);
};

}  // namespace Tessera
