#include "modules/stats/formula.h"

#include "core/services/expression.h"
#include "modules/stats/formula_clauses.h"

namespace Tessera {

float Table::Tier(float progress, float maxTier, float threshold) {
    if (threshold <= 0) return maxTier;  // Every tier starts at once.
    const float root = std::sqrt(8 * std::max(progress, 0.0f) / threshold + 1);
    return std::min(std::floor((root + 1) * 0.5f), maxTier);
}

float Table::Progress(float tier, float threshold) { return std::floor((tier * tier - tier) * threshold * 0.5f); }

float Table::PercentNextTier(float progress) const {
    const float tier = Tier(progress);
    const float start = Progress(tier, threshold);
    const float end = Progress(std::min(tier + 1, maxTier), threshold);
    return DivideOr(std::max(progress, 0.0f) - start, end - start, 1);
}

void Table::Describe(Fields& fields) {
    fields("maxTier", maxTier);
    fields("threshold", threshold);
}

float Formula::Calculate(float value, Ref<Stats> origin, Ref<Stats> target) const {
    std::string text = formula;
    std::erase(text, ' ');
    if (text.empty()) return 0;
    return Math::Expression::Evaluate(ParseFormula(std::move(text), {value, table, origin, target}));
}

std::string Formula::ParseFormula(std::string text, const FormulaData& data) {
    for (const Operation& operation : OPERATIONS) {
        // Most names and arguments hold no clause, and most formulas run out of them early.
        if (std::ranges::none_of(text, [](char letter) { return letter == '[' || letter == '('; })) break;
        while (const std::optional<Clause> clause = operation.regex.FindIn(text)) {
            text.replace(clause->start, clause->length, operation.action(data, clause->inside));
        }
    }
    return text;
}

void Formula::Describe(Fields& fields) {
    fields.Short("formula", formula);
    fields("table", table);
}

}  // namespace Tessera
