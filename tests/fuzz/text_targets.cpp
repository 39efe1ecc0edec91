#include <cstring>

#include "core/services/expression.h"
#include "modules/stats/stats.h"
#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/scene/search.h"
#include "tests/fuzz/fuzz_target.h"

namespace Testing {
namespace {

using namespace Tessera;

/// Formulas put numbers back into their text this way, so the parser has to understand every one.
void RequireReadsBack(float number) {
    if (!std::isfinite(number)) return;
    const std::string text = ToPlainText(number);
    try {
        const double error = std::abs(double(Math::Expression::Evaluate(text)) - number);
        Require(error <= std::abs(number) * 1e-6, "A number reads back to seven digits");
    } catch (const Error&) {
        Require(false, "A number's plain text is an expression");
    }
}

void FeedExpression(World&, std::string_view input) { RequireReadsBack(Math::Expression::Evaluate(input)); }

/// Formulas change nothing, so one scene serves them all.
void FeedFormula(World& world, std::string_view input) {
    const Ref<SceneObject> open = FindObjectNamed("Keeper", Inactive::Include);
    const Ref<Stats> stats = (open ? *open : OpenFixture(world)).GetComponent<Stats>();
    const Formula formula{.formula = std::string(input)};
    Random::Seed(1);
    formula.Calculate(12.5f, stats, stats);
    formula.Calculate(-3e38f, stats, {});
    formula.Calculate(0, {}, {});
}

/// The input is the pattern, and its last bytes are also the numbers to write.
void FeedFormat(World&, std::string_view input) {
    std::int64_t whole = std::numeric_limits<std::int64_t>::min();
    if (input.size() >= sizeof whole) std::memcpy(&whole, input.end() - sizeof whole, sizeof whole);
    const auto number = std::bit_cast<float>(std::int32_t(whole));
    RequireReadsBack(number);

    const DateTime date = DateTime::Parse(input).value_or(DateTime{2024, 2, 29, 23, 59, 7});
    Require(DateTime::Parse(date.ToText()) == date, "A date reads back");
    date.ToText(input);
    ToUpper(ToLower(input));

    FormatText(input, {number, whole, input, 0.5f, std::int64_t(0), -999.9996f});
    FormatNumber(number, input);
    FormatNumber(whole, input);
}

}  // namespace

const FuzzTarget EXPRESSION_TARGET{"expression", FeedExpression};
const FuzzTarget FORMULA_TARGET{"formula", FeedFormula};
const FuzzTarget FORMAT_TARGET{"format", FeedFormat};

}  // namespace Testing
