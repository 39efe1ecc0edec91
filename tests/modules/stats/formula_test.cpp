/*
 * Evaluates formula texts for the hero, with the foe as the other party, and compares the numbers
 * or the errors. Clauses such as stat[strength] are replaced by their values before the arithmetic
 * is done, and a stat may have a formula of its own, so one evaluation can lead into others. The
 * tests cover the values, the digits kept, the kinds of error, the random clauses and stats that
 * depend on themselves.
 */
#include <set>

#include "tests/modules/stats/arena.h"

namespace Testing {
namespace {

class Formulas : public Arena {
protected:
    // A formula is built anew for each call, with nothing but its text. The value is what
    // this[value] yields.
    float Calculate(std::string text, float value = 7) {
        return Formula{std::move(text), {}}.Calculate(value, hero, foe);
    }
};

// Edge reads the strength of the other party, and the roles swap with the object: 4 * 100 + 10 =
// 410. Inner clauses go first, so "rank min(2, 9)" becomes the name rank2. The hero has no local
// variables and counts as 0, while those of the foe are found on its child: 0 + 1 + 2.5. The
// factors 10 and 100 keep the table results apart: 1 + 2 * 10 + 1 * 100 = 121.
TEST_F(Formulas, ClausesBecomeNumbers) {
    Add("{\"name\": \"Pack\", \"components\": [" +
        Locals({R"({"name": "armed", "type": "Bool", "varBol": true})",
                R"({"name": "rounds", "type": "String", "varStr": "2.5"})"}) +
        "]}")
        ->SetParent(Find("Foe"));
    const struct {
        const char* text;
        float result;
    } cases[] = {
        {"  ", 0},
        {"this[value] * 1.5", 10.5f},
        {"stat[strength] + stat[vigor] - attr[rage]", 105},
        {"stat:other[strength] * attr:other[rage]", 8},
        {"stat[edge] * 100 + stat:other[edge]", 410},
        {"local[armed] + local:other[armed] + local:other[rounds]", 3.5f},
        {"global[Score]", 3},
        {"stat[rank min(2, 9)]", 22},
        {"stat:other[rank min(2, stat[strength])]", 22},
        {"rand(2,2) + dice(0,6) + dice(3,1) + chance(0)", 6},
        {"max(max(1, stat[strength]), min(3, 2*2))", 10},
        {"1 - min(-3, 0)", 4},
        {"table(49) + table(50) * 10 + table(0) * 100", 121},
        {"table(-6) + table(-7) + table(-900)", 0},
        {"table:rise(100)", 0.5f},
        {"table:rise(-6) + table:rise(-900)", 0},
        {"table(9999999) + table:rise(9999999)", 100},
    };
    for (const auto& [text, result] : cases) EXPECT_FLOAT_EQ(Calculate(text), result) << text;
}

TEST_F(Formulas, VeryLargeAndVerySmallValuesKeepSevenDigits) {
    // The nearest float is 123456792, which seven digits turn into 123456800.
    EXPECT_EQ(Calculate("this[value]", 123456789.0f), 123456800.0f);
    EXPECT_EQ(Calculate("this[value]", -2.5e-9f), -2.5e-9f);
    EXPECT_THROW(Calculate("this[value]", INFINITE), FormatError);
    EXPECT_THROW(Calculate("this[value]", NAN), FormatError);
}

TEST_F(Formulas, MistakesReachTheCaller) {
    // Nesting has limits: max may stand inside max or inside a stat's name, but not inside rand.
    for (const char* text : {"min(2.5,3)", "min(1)", "max(1,9999999999)", "Stat[strength]", "stat[]", "this[other]",
                             "stat[strength", "rand(1,max(2,3))", "max((1),2)", "min(1,\t2)", "dice(2000000000,6)"}) {
        EXPECT_THROW(Calculate(text), FormatError) << text;
    }
    EXPECT_THROW(Calculate("stat[luck]"), NotFound);
    EXPECT_THROW(Calculate("global[Luck]"), NotFound);
    // The text "7" is refused here, although a local String of "2.5" counts as a number.
    EXPECT_THROW(Calculate("global[Motto]"), TypeMismatch);
    // Edge needs another party, and none is given.
    EXPECT_THROW(hero->GetStat("edge"), MissingReference);
}

// The upper bound of rand is left out, and dice(2,3) adds two throws of 1 to 3. The number given
// to chance is the share of zeros: 0.25 yields about 750 ones in 1000, and chance(0) always yields
// 1.
TEST_F(Formulas, RandomClausesCoverTheirRanges) {
    std::set<float> rands, dice;
    float ones = 0;
    for (int i = 0; i < 1000; ++i) {
        rands.insert(Calculate("rand(1,4)"));
        dice.insert(Calculate("dice(2,3)"));
        ones += Calculate("chance(0.25)");
    }
    EXPECT_THAT(rands, ElementsAre(1, 2, 3));
    EXPECT_THAT(dice, ElementsAre(2, 3, 4, 5, 6));
    EXPECT_NEAR(ones, 750, 50);
}

TEST_F(Formulas, AStatThatReadsItselfIsNamed) {
    // Attack and rank2 read each other, which closes a ring over two stats. Edge closes one by
    // itself as soon as the other party is the same object.
    const auto stats = AddWith<Stats>(R"({"$type": "Stats", "statsOverrides": [
        {"statUniqueID": "s-attack", "overrideFormula": true, "formula": {"formula": "stat[rank2]"}},
        {"statUniqueID": "s-rank2", "overrideFormula": true, "formula": {"formula": "stat[attack]"}},
        {"statUniqueID": "s-edge", "overrideFormula": true, "formula": {"formula": "stat:other[edge]"}}]})");
    EXPECT_THAT([&] { stats->GetStat("attack"); }, testing::ThrowsMessage<Error>(HasSubstr("\"attack\"")));
    EXPECT_THAT([&] { stats->GetStat("edge", stats); }, testing::ThrowsMessage<Error>(HasSubstr("\"edge\"")));
    // The same stat of another object is no ring, and the failure has left nothing behind.
    EXPECT_EQ(stats->GetStat("edge", hero), 10);
}

}  // namespace
}  // namespace Testing
