#include "modules/stats/formula.h"

#include "core/services/expression.h"
#include "core/variables/helper_variables.h"
#include "modules/stats/database_stats.h"
#include "modules/stats/formula_clauses.h"
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/object/json.h"

namespace Tessera {

float Table::Tier(float progress, float maxTier, float threshold) {
    if (threshold <= 0) return maxTier;  // Every tier starts at once.
    // Below -threshold / 8 there is no root, and tier 0 goes on down from there.
    const float root = std::sqrt(std::max(8 * progress / threshold + 1, 0.0f));
    return std::min(std::floor((root + 1) * 0.5f), maxTier);
}

float Table::Progress(float tier, float threshold) { return std::floor((tier * tier - tier) * threshold * 0.5f); }

float Table::PercentNextTier(float progress) const {
    // Tier 0 has no start to measure from: none of the way to the first tier has been made.
    if (progress < 0) return 0;
    const float tier = Tier(progress);
    const float start = Progress(tier, threshold);
    const float end = Progress(std::min(tier + 1, maxTier), threshold);
    return DivideOr(progress - start, end - start, 1);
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

namespace {

/// Each name that `text` reads through `opening`, "stat[" say, unless clauses make it.
template <class Visit>
void ForEachName(std::string_view text, std::string_view opening, Visit visit) {
    for (std::size_t start = text.find(opening); start != text.npos; start = text.find(opening, start + 1)) {
        const std::size_t first = start + opening.size(), end = text.find(']', first);
        if (end == text.npos) return;
        const std::string_view name = text.substr(first, end - first);
        if (!name.empty() && name.find_first_of("[( \t") == name.npos) visit(name);
    }
}

void TellOfUndefinedGlobals(std::string_view text) { ForEachName(text, "global[", Variables::TellOfUndefinedGlobal); }

}  // namespace

void Formula::TellOfUndefinedNames(std::string_view text, std::span<const std::string_view> stats,
                                   std::span<const std::string_view> attributes) {
    const std::pair<std::string_view, std::span<const std::string_view>> readers[] = {
        {"stat[", stats}, {"stat:other[", stats}, {"attr[", attributes}, {"attr:other[", attributes}};
    for (const auto& [opening, known] : readers) {
        ForEachName(text, opening, [&, opening = opening, known = known](std::string_view name) {
            if (std::ranges::count(known, name) > 0) return;
            Assets::TellAuthor(fmt::format("the formula reads the {} {}, which no definition has{}",
                                           opening.starts_with("stat") ? "stat" : "attribute", QuoteName(name),
                                           SuggestSpelling(name, known)));
        });
    }
    TellOfUndefinedGlobals(text);
}

void Formula::AfterReading() const {
    if (formula.find('[') == formula.npos) return;
    // The stats' own file tells of its formulas itself. Elsewhere the database is read by now if the file names it.
    const std::string path = fmt::format("{}/{}", IDatabase::DATABASE_RESOURCE_PATH, TypeOf<DatabaseStats>().name);
    if (Assets::IsBeingRead(path)) return;
    if (!Assets::IsLoaded(path) && !Assets::IsReadingAScene()) return TellOfUndefinedGlobals(formula);
    const auto database = DatabaseStats::Load();
    std::vector<std::string_view> stats, attributes;
    for (const Ref<StatAsset>& stat : database->GetStatAssets()) {
        if (stat) stats.push_back(stat->stat.uniqueName);
    }
    for (const Ref<AttrAsset>& attribute : database->GetAttrAssets()) {
        if (attribute) attributes.push_back(attribute->attribute.uniqueName);
    }
    TellOfUndefinedNames(formula, stats, attributes);
}

void Formula::Describe(Fields& fields) {
    fields.Short("formula", formula);
    fields("table", table);
}

}  // namespace Tessera
