/*
 * Runs the stats actions, conditions and igniters from JSON records, as authored content would,
 * and checks their effect on the hero and the foe. Record builds one component from a type and its
 * fields, Run and Holds execute it with the foe as invoker, and Watch installs an igniter whose
 * firings are read back from the log. Since hero and foe have different strengths, 10 and 4, the
 * expected numbers also show whose stats a verb used.
 */
#include "tests/modules/stats/arena.h"

namespace Testing {
namespace {

class StatsVerbs : public Arena {
protected:
    /// The foe is the invoker.
    void Run(std::string_view type, std::string_view fields) { RunActions(*this, Record(type, fields), Find("Foe")); }
    bool Holds(std::string_view type, std::string_view fields) {
        return CheckCondition(*this, Record(type, fields), Find("Foe"));
    }
    // The doubled braces are fmt escapes for literal ones. The fields are pasted in as raw JSON
    // after the type, so they must be valid members without a leading comma.
    static std::string Record(std::string_view type, std::string_view fields) {
        return Linked(fmt::format(R"({{"$type": "{}", {}}})", type, fields));
    }
    // Steps a frame after adding the trigger, so that it is in place before the test makes its
    // changes.
    void Watch(std::string_view type, std::string_view fields) {
        AddWith<Trigger>(LoggingTrigger(Record(type, fields)));
        Step();
    }
};

TEST_F(StatsVerbs, ChangesTakeAnAmountOrAFormula) {
    const struct {
        const char* fields;
        float health;
    } steps[] = {
        {R"("operation": "Multiply", "amount": 0.5)", 50},
        {R"("operation": "Add")", 51},
        {R"("valueType": "Formula", "formula": {"formula": "this[value] + stat[strength] - 3 * stat:other[attack]"})",
         34},
        {R"("operation": "Set", "valueType": "Formula")", 34},
        {R"("operation": "Set", "target": "Camera")", 34},
        {R"("operation": "Set", "amount": {"optionIndex": "UseGlobalVariable", "global": "Score"})", 3},
    };
    // The steps build on one another, each starting from the health the last one left. The first
    // formula yields 10 - 3 * 9 = -17, which is added to 51 and gives 34. The next two must leave
    // that alone: one sets from a formula that is absent, the other targets an object without
    // Stats.
    for (const auto& [fields, health] : steps) {
        Run("ActionChangeAttribute", fmt::format(R"("attribute": "#health", {})", fields));
        EXPECT_EQ(hero->GetAttrValue("health"), health) << fields;
    }
    // Both operations work on the base value: 1 * 5 + 2 = 7, and the strength of 10 contributes
    // the other 20. Multiplying the final value of 21 instead would end at 107.
    Run("ActionChangeStat", R"("stat": "#attack", "operation": "Multiply", "amount": 5)");
    Run("ActionChangeStat", R"("stat": "#attack", "amount": 2)");
    EXPECT_EQ(hero->GetStat("attack"), 27);
}

TEST_F(StatsVerbs, ModifiersAndEffectsGoOnTheInvoker) {
    const std::string modifier = R"("statModifier": {"stat": "#strength", "type": "Percent", "value": 50})";
    // A removal takes away one of several equal modifiers, not all of them. Two of 50 percent
    // remain, which doubles the foe's strength of 4.
    for (const char* operation : {"Add", "Add", "Add", "Remove"}) {
        Run("ActionStatModifier", fmt::format(R"({}, "operation": "{}")", modifier, operation));
    }
    EXPECT_EQ(foe->GetStat("strength"), 8);

    const struct {
        const char* operation;
        std::vector<std::string> left;
    } cases[] = {{"Remove", {"e-blessing"}},
                 {"RemovePositives", {"e-poison"}},
                 {"RemoveNegatives", {"e-blessing"}},
                 {"RemoveOthers", {"e-poison", "e-blessing"}},
                 {"RemoveAll", {}}};
    for (const auto& [operation, left] : cases) {
        // Clears the effects of the previous case, since most operations leave at least one
        // behind.
        foe->ResetData();
        Run("ActionStatusEffect", R"("statusEffect": "#poison")");
        Run("ActionStatusEffect", R"("statusEffect": "#blessing")");
        // The poison named here matters only to Remove. The other operations choose by kind, and
        // as poison counts as negative and blessing as positive, RemoveOthers finds nothing to
        // take.
        Run("ActionStatusEffect", fmt::format(R"("statusEffect": "#poison", "operation": "{}")", operation));
        EXPECT_EQ(foe->GetStatusEffects(), left) << operation;
    }
}

TEST_F(StatsVerbs, AStatTakesSoManyModifiersAndSaysSoOnceAFrame) {
    const auto one = std::make_shared<StatModifier>(StatModifier{.stat = Defined<StatAsset>("strength"), .value = 1});
    // Starting at 1 leaves exactly one place free. The same shared modifier is added again and
    // again, and every addition counts separately.
    for (int i = 1; i < StatModifiers::MOST_MODIFIERS; ++i) foe->AddStatModifier(one, false);
    const std::string add = Record("ActionStatModifier", R"("statModifier": {"stat": "#strength", "value": 1})");
    const std::string refusal = fmt::format(
        "The stat \"strength\" of /Foe already has {} modifiers, as many as a stat may, and takes no more (at "
        "/Logic:ActionStatModifier)",
        StatModifiers::MOST_MODIFIERS);
    // The first add fills it, and the second is told of; a second try in that frame is not; the next frame's is.
    for (const auto& [frames, told] : {std::pair{0, true}, {0, false}, {1, true}}) {
        // Zero frames keeps the second round in the same frame as the first, where the refusal has
        // already been reported.
        Step(frames);
        RunActions(*this, Joined(add, add), Find("Foe"));
        // The total is the same in all rounds, so a refused modifier changes nothing even when its
        // refusal goes unreported.
        EXPECT_EQ(foe->GetStat("strength"), 4 + StatModifiers::MOST_MODIFIERS);
        EXPECT_EQ(TakeErrors(), told ? std::vector{refusal} : std::vector<std::string>{});
    }
    Run("ActionStatModifier", R"("statModifier": {"stat": "#strength", "value": 1}, "operation": "Remove")");
    Run("ActionStatModifier", R"("statModifier": {"stat": "#strength", "type": "Percent", "value": 1})");
    // One constant is gone, leaving MOST_MODIFIERS - 1 of them on top of the base of 4, and the
    // new percentage applies to that whole sum.
    EXPECT_EQ(foe->GetStat("strength"), (4 + StatModifiers::MOST_MODIFIERS - 1) * 1.01f) << "a removal made room";
}

TEST_F(StatsVerbs, ValuesAreLoggedAndCopied) {
    // Drops whatever was logged earlier, because the list below has to match exactly.
    TakeInfos();
    Run("ActionDebugAttribute", R"("attribute": "#rage")");
    Run("ActionDebugStat", R"("stat": "#attack")");
    Run("ActionDebugStat", R"("stat": "#attack", "target": "Camera")");
    Run("ActionDebugFormula",
        R"("formula": {"$id": "Gap", "formula": "this[value] + stat[strength] / stat:other[strength]"})");
    // Without a target, the debug actions read the invoker, hence the foe's rage of 2 out of 4 and
    // attack of 9. In the formula the foe's strength is divided by the hero's: 1 + 4 / 10 = 1.4.
    EXPECT_THAT(TakeInfos(), ElementsAre("Attribute rage: 2/4", "Stat attack: 9",
                                         "Debug Stat: No Stats found in target", "Formula Gap: 1.4"));

    // Unlike the debug actions, the sync actions read the hero by default: rage 5 and attack 21,
    // where the foe has 2 and 9.
    Run("ActionSyncAttrVariable", R"("attribute": "#rage", "variable": "Score")");
    EXPECT_EQ(VariablesManager::GetGlobal("Score"), Value(5.0f));
    Run("ActionSyncStatVariable", R"("stat": "#attack", "variable": "Score")");
    EXPECT_EQ(VariablesManager::GetGlobal("Score"), Value(21.0f));
}

TEST_F(StatsVerbs, ConditionsCompare) {
    hero->AddStatusEffect(Effect("poison"));
    const struct {
        const char *type, *fields;
        bool holds;
    } cases[] = {
        {"ConditionAttr", R"("attribute": "#rage", "value": 5)", true},
        {"ConditionAttr", R"("attribute": "#rage", "compare": "ValueIsLessOrEqual", "value": 4)", false},
        {"ConditionAttr", R"("attribute": "#rage", "compare": "PercentIsLessOrEqual")", true},
        {"ConditionAttr", R"("attribute": "#rage", "compare": "PercentIsGreaterOrEqual", "percent": 0.6)", false},
        {"ConditionAttr", R"("value": 0)", false},
        {"ConditionStat", R"("stat": "#strength", "value": 10)", false},
        {"ConditionStat", R"("stat": "#strength", "compare": "Greater", "value": 9)", true},
        {"ConditionStat", R"("stat": "#strength", "compare": "Equal", "value": 10.000001)", true},
        {"ConditionStat", R"("stat": "#strength", "compare": "Different", "value": 10.000001)", false},
        {"ConditionStat", R"("stat": "#strength", "compare": "GreaterOrEqual", "value": 10)", true},
        {"ConditionStat", R"("stat": "#strength", "compare": "LessOrEqual", "value": 9)", false},
        {"ConditionFormula", R"("formula": {"formula": "stat:other[strength] / stat[strength]"})", true},
        {"ConditionFormula", R"("value": 5)", false},
        {"ConditionStatusEffect", R"("statusEffect": "#poison")", true},
        {"ConditionStatusEffect", R"("statusEffect": "#poison", "target": "Invoker")", false},
    };
    // Most cases test the hero's rage of 5 out of 10 or strength of 10. Equal and Different share
    // a tolerance, so 10.000001 counts as 10 for both. A condition that lacks its attribute or
    // formula is false, whatever value it compares with.
    for (const auto& [type, fields, holds] : cases) EXPECT_EQ(Holds(type, fields), holds) << type << " " << fields;
}

TEST_F(StatsVerbs, OnlyTheFormulaConditionLooksIntoInactiveChildren) {
    // The crate has no Stats of its own; they sit on a child that is switched off.
    const auto crate = Add(R"({"children": [{"active": false, "components": [{"$type": "Stats"}]}]})");
    const auto check = [&](std::string_view type, std::string_view subject) {
        return CheckCondition(*this, Record(type, fmt::format(R"("target": "Invoker", "value": 11, {})", subject)),
                              crate);
    };
    EXPECT_TRUE(check("ConditionFormula", R"("formula": {"formula": "stat[strength]"})"));
    EXPECT_FALSE(check("ConditionStat", R"("stat": "#strength")"));
    Run("ActionStatusEffect", R"("target": "Camera")");
    // The first error shows that the stat condition was false because it found no Stats, and not
    // because of the comparison. The formula condition adds no error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Condition Stat: Could not get Stats component in target"),
                                          HasSubstr("Action Status Effect: No target defined")));
}

TEST_F(StatsVerbs, AnIgniterFiresOnceForEachChangeThatItWatches) {
    Watch("IgniterAttrChange", R"("attribute": "#health", "detect": "OnDecrease")");
    TakeInfos();
    hero->AddAttrValue("health", -70);
    EXPECT_EQ(Said(*this), "Hero");
    // None of these four may fire: health is set to the value it already has, then rises, then
    // another attribute falls, then only the maximum grows.
    hero->SetAttrValue("health", 30);
    hero->AddAttrValue("health", 5);
    hero->AddAttrValue("rage", -1);
    hero->SetStatBase("vigor", 200);
    EXPECT_EQ(Said(*this), "");
    // The new maximum of 20 pulls health down from 35, and a decrease caused by clamping counts
    // like a direct one.
    hero->SetStatBase("vigor", 20);
    EXPECT_EQ(Said(*this), "Hero");

    // After a reset or a load, it compares with the restored value.
    hero->ResetData();
    // Health goes from the restored 100 to 99. Measured against the 20 from before the reset, that
    // would look like an increase and the igniter would stay silent.
    hero->AddAttrValue("health", -1);
    EXPECT_EQ(Said(*this), "Hero");
}

TEST_F(StatsVerbs, AnIgniterKeepsUpWithWhatItsOwnTriggerChanges) {
    AddWith<Trigger>(Linked(R"({"$type": "Trigger",
        "igniters": {"keys": [-1], "values": [{"$type": "IgniterStatChange", "stat": "#attack"}]},
        "items": [{"actions": [{"$type": "ActionChangeStat", "stat": "#attack"}]}]})"));
    Step();
    hero->AddStatBase("strength", 1);
    // Strength 11 brings attack to 23, which fires the trigger, and its action adds 1. That change
    // of its own does not fire it again, or the value would climb further.
    EXPECT_EQ(hero->GetStat("attack"), 24);
    hero->AddStatBase("vigor", 1);
    // Vigor does not affect attack. An igniter that still remembered 23 would take the 24 for a
    // new change and add another 1.
    EXPECT_EQ(hero->GetStat("attack"), 24);
}

}  // namespace
}  // namespace Testing
