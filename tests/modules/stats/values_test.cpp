/*
 * Checks how a Stats component computes stats and attributes from base values, modifiers,
 * overrides and formulas. Tests change the hero, or a Stats component built from JSON, then
 * compare the values read back and, where events matter, the list that Heard returns. The last
 * test instead builds a fresh World around each faulty stats database and expects a single error
 * from it.
 */
#include "tests/modules/stats/arena.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

using enum StatModifier::EffectType;

class StatValues : public Arena {
protected:
    static StatModifier On(std::string_view stat, StatModifier::EffectType type, float value) {
        return {Defined<StatAsset>(stat), type, value};
    }
    void Modify(std::string_view stat, StatModifier::EffectType type, float value) {
        hero->AddStatModifier(std::make_shared<StatModifier>(On(stat, type, value)));
    }
};

TEST_F(StatValues, ConstantsComeFirstAndPercentagesAddUp) {
    // The constant is added first although it arrives between the percentages, which are summed
    // and not compounded: (10 + 5) * (1 + 0.1 + 0.2) = 19.5.
    Modify("strength", Percent, 10);
    Modify("strength", Contant, 5);
    Modify("strength", Percent, 20);
    EXPECT_FLOAT_EQ(hero->GetStat("strength"), 19.5f);
    EXPECT_FLOAT_EQ(hero->GetStat("attack"), 40);
    EXPECT_EQ(foe->GetStat("attack"), 9);

    Heard();
    // The kind matches but the value does not, 10 against 5, so nothing is removed and no event is
    // raised.
    hero->RemoveStatModifier(On("strength", Contant, 10));
    EXPECT_THAT(Heard(), IsEmpty());
    // Values are matched with a tolerance, so this removes the 10 percent modifier and leaves 15 *
    // 1.2 = 18.
    hero->RemoveStatModifier(On("strength", Percent, 10.000001f));
    EXPECT_THAT(Heard(), ElementsAre("Remove stat strength", "Remove attr"));
    EXPECT_FLOAT_EQ(hero->GetStat("strength"), 18);

    hero->ResetData();
    EXPECT_EQ(hero->GetStat("strength"), 10);
    hero->RemoveStatModifier({});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RemoveStatModifier: Undefined Stat object")));
}

TEST_F(StatValues, OverridesReplaceTheValueOrTheFormula) {
    const auto stats = AddWith<Stats>(R"({"$type": "Stats", "statsOverrides": [
        {"statUniqueID": "s-attack", "overrideFormula": true, "baseValue": 99},
        {"statUniqueID": "s-vigor", "overrideFormula": true, "formula": {"formula": "this[value] * 3"}},
        {"statUniqueID": "s-unknown", "overrideValue": true}]})");
    // The base value of 99 is ignored because the entry sets overrideFormula and not
    // overrideValue. With no formula given, attack is its plain base of 1.
    EXPECT_EQ(stats->GetStat("attack"), 1);
    EXPECT_EQ(stats->GetAttrValue("health"), 300);
    EXPECT_EQ(stats->GetAttrValue("rage"), 5);
    // Lookups go by unique name, so a unique ID is not found.
    EXPECT_THROW(stats->GetStat("s-attack"), NotFound);
    EXPECT_THROW(stats->SetAttrValue("mana", 1), NotFound);
}

TEST_F(StatValues, AnAttributeStaysBetweenZeroAndItsStat) {
    hero->SetAttrValue("health", -5);
    EXPECT_EQ(hero->GetAttrValue("health"), 0);
    EXPECT_THAT(Heard(), ElementsAre("Change attr", "Change attr health"));
    hero->AddAttrValue("health", 150, false);
    EXPECT_EQ(hero->GetAttrValue("health"), 100);

    hero->MultiplyStatBase("vigor", 0.5f, false);
    EXPECT_EQ(hero->GetAttrValue("health"), 50);
    EXPECT_THAT(Heard(), IsEmpty());
    hero->AddStatBase("vigor", 150);
    // The smaller maximum lowered the stored health to 50 for good, so raising vigor to 200 gives
    // 50 / 200. Health clamped only on reading would give 0.5 here.
    EXPECT_EQ(hero->GetAttrValuePercent("health"), 0.25f);
    EXPECT_THAT(Heard(), ElementsAre("Change stat vigor", "Change attr"));
}

TEST_F(StatValues, AChangeWhoseMaximumFailsChangesNothing) {
    const auto stats = AddWith<Stats>(R"json({"$type": "Stats", "statsOverrides": [
        {"statUniqueID": "s-vigor", "overrideFormula": true, "formula": {"formula": "max(stat[rank2],1)"}}]})json");
    stats->SetStatBase("rank2", 0.5f);
    EXPECT_THROW(stats->SetAttrValue("health", 500), FormatError);
    // The maximum is worked out before anything is stored, so the earlier value can still be read
    // after the exception.
    EXPECT_EQ(stats->GetAttrValue("health"), 22);
}

TEST_F(StatValues, ReadingAllocatesNothing) {
    Modify("vigor", Percent, 10);
    float sum = 0;
    EXPECT_EQ(CountAllocations([&] { sum = hero->GetStat("vigor") + hero->GetAttrValue("health"); }), 0);
    // Vigor is 100 * 1.1 = 110, and health stays at 100 because a higher maximum does not refill
    // it.
    EXPECT_FLOAT_EQ(sum, 210);
}

TEST(StatsDatabase, ItsMistakesAreReported) {
    const struct {
        std::string lists, error;
    } cases[] = {
        {R"("attrsAsset": [{"attribute": {"uniqueName": "mana"}}])", "Attribute mana has no Stat assigned"},
        {R"("statsAsset": [{"uniqueID": "1"}, {"uniqueID": "2"}])", "the unique name \"\" is repeated"},
        {R"("statsAsset": [{"uniqueID": "1"}, {"uniqueID": "1", "stat": {"uniqueName": "b"}}])",
         "the unique id \"1\" is repeated"},
    };
    for (const auto& [lists, error] : cases) {
        World world(
            {.files = {{"Tessera/Databases/DatabaseStats.json", R"({"$type": "DatabaseStats",)" + lists + "}"}}});
        const auto stats = world.AddWith<Stats>(R"({"$type": "Stats"})");
        // ElementsAre also fails on a second error, so each case contains one mistake. The third
        // names only one of its stats, which keeps the names distinct while the ID repeats.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_THROW(stats->GetAttrValue("mana"), NotFound);
    }
}

}  // namespace
}  // namespace Testing
