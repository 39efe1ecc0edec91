/*
 * Finds the clauses in a formula and works out the text that replaces each. Formula::ParseFormula
 * goes through OPERATIONS in order and, for each kind, calls FindIn until nothing matches, putting
 * the action's result in the clause's place. Actions resolve what is left in their own argument
 * through ParseFormula again, so the two call each other. Errors are thrown and end the whole
 * calculation.
 */
#include "modules/stats/formula_clauses.h"

#include "core/services/expression.h"
#include "core/variables/variables_manager.h"
#include "modules/stats/stats.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/object/json.h"

namespace Tessera {
namespace {

using Data = Formula::FormulaData;

/// Each die is rolled, and their count may come from a stat or a saved variable: two billion would freeze the game.
constexpr int MOST_DICE = 100'000;

bool HasWhiteSpace(std::string_view text) {
    while (!text.empty()) {
        if (IsWhiteSpace(TakeCharacter(text))) return true;
    }
    return false;
}

// Arguments

std::string Rewritten(const Data& data, std::string_view text) {
    // An argument may still hold clauses of a later kind. In "stat[rand(1,3)]" the stat clause has
    // its turn first, so rand is resolved here, before the name is looked up.
    return Formula::ParseFormula(std::string(text), data);
}

float Number(const Data& data, std::string_view text) { return Math::Expression::Evaluate(Rewritten(data, text)); }

int WholeNumber(const Data& data, std::string_view text) {
    const float number = Number(data, text);
    const int whole = TruncateToInt(number);
    // The comparison is made in double, which holds every int exactly. As a float, 2147483647
    // would round to 2147483648 and seem equal to it. An argument such as "5/2" gives 2.5, is cut
    // to 2 and is refused.
    if (double(whole) != double(number)) throw FormatError(ToPlainText(number) + " is not a whole number in range");
    return whole;
}

std::pair<int, int> WholeNumbers(const Data& data, std::string_view text) {
    // FindIn lets no "(" into these arguments, so the first comma cannot belong to a nested call.
    const std::size_t comma = text.find(',');
    if (comma == text.npos) throw FormatError(fmt::format("Expected two arguments, but got {}", QuoteName(text)));
    return {WholeNumber(data, text.substr(0, comma)), WholeNumber(data, text.substr(comma + 1))};
}

// Names

/// Reads a name on `side`, which faces `opposite`.
using Reader = float (*)(Stats& side, Ref<Stats> opposite, std::string_view name);

float ReadStat(Stats& side, Ref<Stats> opposite, std::string_view name) { return side.GetStat(name, opposite); }

float ReadAttr(Stats& side, Ref<Stats> opposite, std::string_view name) { return side.GetAttrValue(name, opposite); }

float ReadLocal(Stats& side, Ref<Stats>, std::string_view name) {
    return VariablesManager::GetLocal(side.Owner(), name, /*inChildren=*/true).ToFloat();
}

/// What a clause reads, and what its messages call it.
struct Name {
    Reader read;
    std::string_view what;
};

constexpr Name STAT{ReadStat, "the stat"}, ATTRIBUTE{ReadAttr, "the attribute"}, LOCAL{ReadLocal, "the local variable"};

template <const Name& kind>
std::string OfOrigin(const Data& data, std::string_view name) {
    // The side is only tested once a clause needs it, so formulas without such clauses work with
    // no Stats at all.
    if (!data.origin) {
        throw MissingReference(
            fmt::format("A formula reads {} {}, but has no Stats of its own", kind.what, QuoteName(name)));
    }
    // The name has its clauses replaced but is not evaluated: "stat[a-1]" looks for a stat called
    // "a-1".
    return ToPlainText(kind.read(*data.origin, data.target, Rewritten(data, name)));
}

template <const Name& kind>
std::string OfTarget(const Data& data, std::string_view name) {
    if (!data.target) {
        throw MissingReference(
            fmt::format("A formula reads {} {} of the other side, but has none", kind.what, QuoteName(name)));
    }
    // The mirror of OfOrigin: the target is read, and the origin is what it faces.
    return ToPlainText(kind.read(*data.target, data.origin, Rewritten(data, name)));
}

std::string Global(const Data& data, std::string_view inside) {
    const std::string name = Rewritten(data, inside);
    if (!VariablesManager::ExistsGlobal(name))
        throw NotFound(fmt::format("There is no global variable {}", QuoteName(name)));
    return ToPlainText(VariablesManager::GetGlobal(name).As<float>());
}

std::string BaseValue(const Data& data, std::string_view) { return ToPlainText(data.baseValue); }

// Functions

std::string Rand(const Data& data, std::string_view arguments) {
    const auto [from, to] = WholeNumbers(data, arguments);
    return std::to_string(Random::Range(from, to));
}

std::string Dice(const Data& data, std::string_view arguments) {
    const auto [rolls, sides] = WholeNumbers(data, arguments);
    // This has to come before the loop, whose length is the number of rolls. A count of zero or
    // less passes, rolls nothing and gives 0.
    if (rolls > MOST_DICE) throw FormatError(fmt::format("{} dice are more than {}", rolls, MOST_DICE));
    // The sum is 64 bits wide because 100,000 dice with many sides can add up to more than an int
    // holds.
    std::int64_t sum = 0;
    for (int i = 0; i < rolls; ++i) sum += Random::Range(1, sides + 1);
    return std::to_string(sum);
}

std::string Chance(const Data& data, std::string_view argument) {
    // Authored formulas are tuned to this: chance(p) is the chance of 0, not of 1.
    const float chanceOfZero = Number(data, argument);
    // With chance(0.25), a draw below 0.25 gives 0 and any other gives 1, so 1 comes up about
    // three times in four.
    return chanceOfZero <= Random::Range(0.0f, 1.0f) ? "1" : "0";
}

std::string Min(const Data& data, std::string_view arguments) {
    // Both arguments must be whole, so "min(2.5,3)" is an error rather than 2.5.
    const auto [a, b] = WholeNumbers(data, arguments);
    return std::to_string(std::min(a, b));
}

std::string Max(const Data& data, std::string_view arguments) {
    const auto [a, b] = WholeNumbers(data, arguments);
    return std::to_string(std::max(a, b));
}

std::string TableRise(const Data& data, std::string_view argument) {
    // With a threshold of 50, progress 75 lies in tier 2, which runs from 50 to 150, so the result
    // is 0.25.
    return ToPlainText(data.table.PercentNextTier(Number(data, argument)));
}

std::string TableTier(const Data& data, std::string_view argument) {
    return ToPlainText(data.table.Tier(Number(data, argument)));
}

// The order decides which clause may stand inside which, and in what order the dice fall.
constexpr Formula::Operation KINDS[] = {
    {{"this[", "value"}, BaseValue},
    {{"stat["}, OfOrigin<STAT>},
    {{"attr["}, OfOrigin<ATTRIBUTE>},
    {{"stat:other["}, OfTarget<STAT>},
    {{"attr:other["}, OfTarget<ATTRIBUTE>},
    {{"local["}, OfOrigin<LOCAL>},
    {{"local:other["}, OfTarget<LOCAL>},
    {{"global["}, Global},
    {{"rand("}, Rand},
    {{"dice("}, Dice},
    {{"chance("}, Chance},
    {{"min("}, Min},
    {{"max("}, Max},
    {{"table:rise("}, TableRise},
    {{"table("}, TableTier},
};

}  // namespace

// Constant initialisation makes the list ready before any global object's constructor runs, so
// formulas can be worked out even then.
constinit const std::span<const Formula::Operation> Formula::OPERATIONS = KINDS;

std::optional<Clause> ClausePattern::FindIn(std::string_view text) const {
    const char open = opening.back();
    const char close = open == '[' ? ']' : ')';
    for (std::size_t start = text.find(opening); start != text.npos; start = text.find(opening, start + 1)) {
        const std::size_t first = start + opening.size();
        const std::size_t end = text.find(close, first);
        // With no closing bracket after this opening, there is none after a later one either.
        if (end == text.npos) break;
        const std::string_view inside = text.substr(first, end - first);
        // In "max(max(1,2),3)" the outer clause reaches only to the first ")", and its text
        // "max(1,2" holds a bracket, so the search moves on to the inner one. Once that has become
        // 2, the next call matches "max(2,3)".
        if (inside.empty() || inside.find(open) != inside.npos || HasWhiteSpace(inside)) continue;
        // The length covers keyword and both brackets: "stat[hp]" at 0 has its end at 7, so 8
        // characters are replaced. The inside is a view into the text and must be used before the
        // text changes.
        if (only.empty() || inside == only) return Clause{start, end + 1 - start, inside};
    }
    return std::nullopt;
}

}  // namespace Tessera
