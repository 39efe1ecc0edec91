/*
 * Follows a trigger from what sets it off to the actions it runs, and tests the Conditions
 * component that picks between lists of actions. Small helper classes write to the log when they
 * are asked or run, so the expected strings show both the order of events and what was never
 * reached. The builders When and Choice assemble the stored form of clauses, and the id "choice"
 * lets an action refer to the result.
 */
#include "core/igniters/lifecycle_igniters.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/search.h"
#include "tests/core/logic.h"

namespace Testing {
namespace {

/// Logs "?" whenever it is asked.
class Answer : public ICondition {
public:
    bool yes = false, broken = false;

    void Describe(Fields& fields) override {
        fields("yes", yes);
        fields("broken", broken);
    }
    bool Check() override {
        // Throws before it logs, so a broken condition leaves no "?" behind.
        if (broken) throw Error("broken");
        Log::Info("?");
        return yes;
    }
};

class CountParameters : public IAction {
public:
    bool InstantExecute(Ref<SceneObject>, ActionSpan, int, Parameters parameters) override {
        // The logged digit is the number of parameters that arrived, which tells a clause's
        // actions from the default ones.
        Log::Info(std::to_string(parameters.size()));
        return true;
    }
};

constexpr std::string_view YES = R"({"$type": "Answer", "yes": true})", NO = R"({"$type": "Answer"})";

std::string When(std::string_view conditions, std::string_view actions) {
    return fmt::format(R"({{"conditionsList": [{}], "actions": [{}]}})", conditions, actions);
}

/// An object with the id "choice".
std::string Choice(std::string_view clauses, std::string_view defaultActions) {
    return fmt::format(R"({{"$id": "choice", "components": [
        {{"$type": "Conditions", "clauses": [{}], "defaultActions": [{}]}}]}})",
                       clauses, defaultActions);
}

// In the first row the second clause is not even asked, hence a single "?". In the second, YES and
// NO are asked and the third condition is skipped; the next clause holds because a null condition
// does not count against it. In the third the default actions run and get 0 parameters. A clause
// without conditions holds as well, so the last row says nothing, not even the default's 0.
TEST(Conditions, TheFirstClauseThatHoldsRunsAndOnlyAClauseGetsTheParameters) {
    const std::string count = R"({"$type": "CountParameters"})";
    const struct {
        std::string clauses, said;
    } cases[] = {{Joined(When(YES, count), When(YES, Say("second"))), "?2"},
                 {Joined(When(Joined(YES, NO, YES), Say("first")), When("null", Say("second"))), "??second"},
                 {When(NO, Say("first")), "?0"},
                 {R"({"conditionsList": []})", ""}};
    for (const auto& [clauses, said] : cases) {
        World world;
        world.Register<Answer, CountParameters>();
        world.Add(Choice(clauses, count))->GetComponent<Conditions>()->Interact({}, std::array<Value, 2>{1, "two"});
        EXPECT_EQ(Said(world), said) << clauses;
    }
}

TEST(ActionConditions, WaitsForTheChosenListUnlessToldNotTo) {
    for (const bool wait : {true, false}) {
        World world;
        world.Register<Answer>();
        const std::string action =
            fmt::format(R"({{"$type": "ActionConditions", "conditions": "@choice", "waitToFinish": {}}})", wait);
        RunActions(world, Joined(action, Say("b")), Choice(When(YES, Joined(Wait(0.1f), Say("a"))), ""));
        world.StepSeconds(1);
        // The chosen list waits 0.1 seconds before it says "a", so "b" comes first unless the
        // action waits for that list.
        EXPECT_EQ(Said(world), wait ? "?ab" : "?ba");

        const std::string broken = When(R"({"$type": "Answer", "broken": true})", "");
        // The exception is reported once and ends the calling list too, so "b" is not said whether
        // or not the action waits.
        Finish(world, RunActions(world, Joined(action, Say("b")), Choice(broken, "")));
        EXPECT_EQ(Said(world), "");
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("broken")));
    }
}

TEST(Trigger, WithoutAnIgniterItRunsOnceAndSoDoesEachCopy) {
    World world;
    const auto original = world.Add(R"({"name": "A", "components": [
        {"$type": "Trigger", "items": [{"actions": [{"$type": "ActionDebugName"}]}]}]})");
    // Adding the object runs nothing yet; the run comes with the steps below, and three of them
    // still give a single "A".
    EXPECT_EQ(Said(world), "");
    world.Step(3);
    // The original has already run, and its copy must not inherit that. The new name is set before
    // the next step, so the copy logs "B".
    Instantiate(original)->SetName("B");
    world.Step(3);
    EXPECT_EQ(Said(world), "AB");
}

TEST(Trigger, EnablesTheIgniterOfItsPlatformOnly) {
    World world;
    const std::string off = R"({"$type": "IgniterStart", "enabled": false})";
    const auto trigger = world.AddWith<Trigger>(
        fmt::format(R"({{"$type": "Trigger", "igniters": {{"keys": [0, 1, -1], "values": [{0}, {0}, {0}]}}}})", off));
    // The three igniters are authored disabled, and just the one under key 1 is switched on, but
    // each of them learns which trigger it belongs to.
    for (const auto& [key, igniter] : trigger->igniters) {
        EXPECT_EQ(igniter->IsEnabled(), key == 1) << key;
        EXPECT_EQ(igniter->trigger, trigger);
    }
}

TEST(Trigger, RunsOnlyWhileEnabledAndNearEnough) {
    World world;
    const auto trigger = world.AddWith<Trigger>(LoggingTrigger(R"({"$type": "IgniterStart"})"));
    trigger->minDistance = true;
    // TakeInfos empties the log, so each call sees only what its own Execute wrote.
    const auto runs = [&] { return trigger->Execute(), !world.TakeInfos().empty(); };
    EXPECT_TRUE(runs()) << "without a player";

    Transform& player =
        world.Add(R"({"position": [5, 0, 0], "components": [{"$type": "HookPlayer"}]})")->GetTransform();
    // The limit is inclusive: a distance of exactly 5 still runs and 5.01 does not.
    EXPECT_TRUE(runs());
    player.SetPosition({5.01f, 0, 0});
    EXPECT_FALSE(runs());
    // Back at the trigger, distance can no longer be the reason, so the refusal below comes from
    // the disabled state.
    player.SetPosition({});
    trigger->SetEnabled(false);
    EXPECT_FALSE(runs());
}

TEST(Trigger, RunsAFreshCopyOfATemplateEachTime) {
    World world({.files = {{"Puff.json", R"({"components": [{"$type": "Actions", "destroyAfterFinishing": true,
                                             "actionsList": [{"$type": "ActionWait", "waitTime": 0.5}]}]})"}}});
    RunActions(
        world, R"({"$type": "ActionTrigger", "trigger": "@vent"})",
        R"({"$id": "vent", "position": [1, 2, 3], "components": [{"$type": "Trigger", "items": [{"actions": "Puff"}]}]})");
    world.Step();
    // One is the list that holds ActionTrigger. The other two are copies of Puff: one from that
    // action and one from the run that a trigger without an igniter makes by itself.
    EXPECT_EQ(FindComponentsOfType<Actions>().size(), 3u);
    EXPECT_EQ(world.Find("Puff").GetTransform().Position(), Vector3(1, 2, 3));
    // Both copies wait 0.5 seconds and then destroy themselves, so a full second leaves none.
    world.StepSeconds(1);
    EXPECT_FALSE(FindObjectNamed("Puff"));
}

}  // namespace
}  // namespace Testing
