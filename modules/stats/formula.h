#pragma once

#include <span>
#include <string>

#include "core/tessera.h"
#include "platform/object/asset.h"
#include "platform/object/fields.h"

namespace Tessera {

class Stats;

/// A progression curve in which each tier is `threshold` longer than the one before. Progress below 0 is tier 0.
struct Table {
    float maxTier = 99;
    float threshold = 50;

    /// Counts from 1 at progress 0.
    float Tier(float progress) const { return Tier(progress, maxTier, threshold); }
    /// How far it is from the start of its tier to that of the next, from 0 to 1. It is 1 at the last tier.
    float PercentNextTier(float progress) const;

    static float Tier(float progress, float maxTier, float threshold);
    /// Where a tier starts.
    static float Progress(float tier, float threshold);

    void Describe(Fields& fields);
};

/// Authored text that computes a number: "stat[strength] * 2 + rand(1, 6)". Each clause is replaced by the text of its
/// number, and what remains is plain arithmetic.
struct Formula {
    /// What the clauses read. Either side may be missing, until a clause asks for it.
    struct FormulaData {
        float baseValue = 0;
        Table table;
        Ref<Stats> origin, target;
    };

    struct Operation;

    /// The kinds of clause, in the order they are resolved.
    static const std::span<const Operation> OPERATIONS;

    std::string formula = "this[value]";
    Table table;

    /// `value` is what "this[value]" stands for. Plain clauses read `origin`, and ":other" ones `target`. An empty
    /// formula gives 0. Every error reaches the caller.
    float Calculate(float value, Ref<Stats> origin, Ref<Stats> target) const;

    /// `text` with every clause replaced.
    static std::string ParseFormula(std::string text, const FormulaData& data);
    /// Tells the author of each stat or attribute that `text` names and that is not among those given, and of each
    /// global variable that no definition has. A name that clauses make is only known when the formula is worked out.
    static void TellOfUndefinedNames(std::string_view text, std::span<const std::string_view> stats,
                                     std::span<const std::string_view> attributes);

    void Describe(Fields& fields);
    void AfterReading() const;
};

/// A formula that stats, actions and conditions can share.
class FormulaAsset : public Asset {
public:
    Formula formula;

    void Describe(Fields& fields) override { fields.Short("formula", formula); }
};

}  // namespace Tessera
