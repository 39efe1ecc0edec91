/*
 * Runs small lists of actions in a World and compares the text they log with the text expected, so
 * the order of letters in a string such as "abJde" is the order in which the actions ran. A list
 * is built from JSON, started with Execute and driven on with Step, StepSeconds or Finish. Said
 * hands over what was logged since its last call and empties it. Several tests also check
 * IS_BLOCKING_ACTION_RUNNING, one flag shared by the lists, to see that it is given back.
 */
#include "core/services/event_dispatch_manager.h"
#include "platform/content/scenes.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scheduler.h"
#include "tests/core/logic.h"

namespace Testing {
namespace {

/// Logs "J" and yields `jump` the first time it runs, and 0 after that.
class Jumper : public IAction {
public:
    int jump = 0;

    void Describe(Fields& fields) override { fields("jump", jump); }
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override {
        Log::Info("J");
        // The exchange clears the jump as it is yielded, so a backward jump that comes round to
        // this action again goes on instead of looping for ever.
        co_yield std::exchange(jump, 0);
    }
};

/// Ends in one of the ways that break the convention.
class Unruly : public IAction {
public:
    enum class How { NoValue, WaitLast, ThrowAtOnce, ThrowLater };
    How how = How::NoValue;

    void Describe(Fields& fields) override { fields("how", how); }
    bool InstantExecute(Ref<SceneObject>, ActionSpan, int) override {
        if (how == How::ThrowAtOnce) throw Error("broken");
        return false;
    }
    Routine Execute(Ref<SceneObject>, ActionSpan, int) override {
        if (how == How::NoValue) co_return;
        // Only the last thing yielded can be a jump. In the WaitLast case a wait follows the 5, so
        // "b" still runs.
        co_yield 5;
        co_yield WaitSeconds{0.1f};
        if (how == How::ThrowLater) throw Error("broken");
    }
};

/// An object with the id "other" that holds a list.
std::string Other(std::string_view actions) {
    return fmt::format(R"({{"name": "Other", "$id": "other", "components": [{}]}})", Inline::ActionsOf(actions));
}

// With runInBackground off the list holds the shared block while it runs. The callback makes each
// "!" in an expected string the end of one run.
Ref<Actions> AddBlocking(World& world, std::string_view actions) {
    const Ref<Actions> list = AddActions(world, actions);
    list->runInBackground = false;
    list->onFinish.Add(&world, [] { Log::Info("!"); });
    return list;
}

// The next index is the action's own index plus one plus the number. Jumper sits at index 2: 1
// leads to 4 and skips "d", -2 leads to 1 and runs "b" again, 2 or 99 ends the list, and -3 or
// INT_MIN starts from 0. INT_MAX starts over from 0 too; 2 + 1 + INT_MAX is more than an int can
// hold.
TEST(ActionRunner, TheYieldedNumberPicksTheNextAction) {
    const struct {
        int jump;
        std::string ran;
    } cases[] = {{0, "abJde"},     {1, "abJe"},           {2, "abJ"},
                 {99, "abJ"},      {-1, "abJJde"},        {-2, "abJbJde"},
                 {-3, "abJabJde"}, {INT_MIN, "abJabJde"}, {INT_MAX, "abJabJde"}};
    for (const auto& [jump, ran] : cases) {
        World world;
        world.Register<Jumper>();
        const std::string jumper = fmt::format(R"({{"$type": "Jumper", "jump": {}}})", jump);
        Finish(world, RunActions(world, Joined(Say("a"), Say("b"), jumper, Say("d"), Say("e"))));
        EXPECT_EQ(Said(world), ran) << "jump " << jump;
    }
}

TEST(ActionRunner, InstantActionsFinishInsideTheCallAndAbsentOnesAreSkipped) {
    World world;
    // No frame is stepped, so "ab!" means that both actions and the finish callback ran before
    // Execute returned.
    AddBlocking(world, Joined(Say("a"), "null", Say("b")))->Execute();
    EXPECT_EQ(Said(world), "ab!");
    EXPECT_FALSE(*Actions::IS_BLOCKING_ACTION_RUNNING);
}

// An error ends the list at the failing action, so "b" is not reached, yet onFinish still runs and
// the block is given back.
TEST(ActionRunner, NoNumberGoesOnAndAnErrorFinishesTheList) {
    const struct {
        std::string how, ran;
        std::size_t errors;
    } cases[] = {{"NoValue", "ab!", 0}, {"WaitLast", "ab!", 0}, {"ThrowAtOnce", "a!", 1}, {"ThrowLater", "a!", 1}};
    for (const auto& [how, ran, errors] : cases) {
        SCOPED_TRACE(how);
        World world;
        world.Register<Unruly>();
        const auto list =
            AddBlocking(world, Joined(Say("a"), R"({"$type": "Unruly", "how": ")" + how + "\"}", Say("b")));
        list->Execute();
        Finish(world, list);
        EXPECT_EQ(Said(world), ran);
        EXPECT_THAT(world.TakeErrors(), testing::AllOf(testing::SizeIs(errors), testing::Each(HasSubstr(":Unruly"))));
        EXPECT_EQ(list->actionsList->ExecutingIndex(), -1);
        EXPECT_FALSE(*Actions::IS_BLOCKING_ACTION_RUNNING);
    }
}

TEST(ActionRunner, CancelWaitsForTheActionAndStopCutsItShort) {
    World world;
    const auto list = AddBlocking(world, Joined(Say("a"), Wait(1), Say("b")));
    list->Execute();
    // Cancel lets the running Wait reach its end and then drops the rest. At 60 frames a second
    // that is 60 frames, plus a few to start and finish.
    list->actionsList->Cancel();
    EXPECT_NEAR(Finish(world, list), 62, 1);

    list->Execute();
    EXPECT_EQ(list->actionsList->ExecutingIndex(), 1);
    list->Stop();
    // Stop puts the index back to 0 at once, but the run needs two more frames to wind up, and its
    // callback still logs the second "!".
    EXPECT_EQ(list->actionsList->ExecutingIndex(), 0);
    EXPECT_EQ(Finish(world, list), 2);
    EXPECT_EQ(Said(world), "a!a!");
}

TEST(Actions, AStartIsRefusedNotQueued) {
    World world;
    const auto first = AddBlocking(world, Joined(Say("1"), Wait(0.1f)));
    const auto second = AddBlocking(world, Say("2"));
    const auto background = AddActions(world, Joined(Say("b"), Wait(0.1f)));
    // Three of the five starts are refused: "first" and "background" are each already running at
    // their second start, and "second" meets the block that "first" holds. Only the background
    // list gets past that block. Had a start been queued, "2" would also be heard before the
    // Execute below.
    for (const auto& list : {first, first, second, background, background}) list->Execute();
    world.StepSeconds(1);
    second->Execute();
    EXPECT_EQ(Said(world), "1b!2!");
}

TEST(Actions, AListOutlivesItsSceneWithoutReleasingAnotherListsBlock) {
    World world({.files = {{"Scenes/Next.json", R"({"objects": []})"}}});
    const auto doomed = AddBlocking(world, Joined(Wait(0.5f), Say("never")));
    doomed->destroyAfterFinishing = true;
    doomed->Execute();
    Scenes::Load("Next", LoadSceneMode::Single, Work::Own);
    world.Step();
    EXPECT_EQ(Said(world), "") << "its wait goes on";

    // This start is accepted although the doomed list is still waiting, so the load must have
    // freed the block.
    AddBlocking(world, Joined(Say("new"), Wait(5)))->Execute();
    world.StepSeconds(1);
    // The "!" is the doomed list's, whose wait ends after half a second, while the new list has
    // seconds left to wait. That late finish must not clear the block, which by now belongs to the
    // new list.
    EXPECT_EQ(Said(world), "new!");
    EXPECT_TRUE(*Actions::IS_BLOCKING_ACTION_RUNNING);
}

TEST(ActionWait, CountsGameTime) {
    World world;
    Time::SetScale(0.5f);
    // At half speed two seconds of game time take four real ones, 240 frames, plus a few to start
    // and finish.
    EXPECT_NEAR(Finish(world, RunActions(world, Wait(2))), 242, 1);

    Time::SetScale(0);
    const auto frozen = RunActions(world, Wait(0));
    world.Step(30);
    EXPECT_TRUE(frozen->IsExecuting());
}

TEST(ActionActions, WaitsOnlyWhenAskedAndPassesAStopOn) {
    World world;
    const std::string other = Other(Joined(Wait(0.2f), Say("other")));
    const auto run = [](bool wait) {
        return Joined(fmt::format(R"({{"$type": "ActionActions", "actions": "@other", "waitToFinish": {}}})", wait),
                      Say("own"));
    };
    RunActions(world, run(false), other);
    world.StepSeconds(1);
    EXPECT_EQ(Said(world), "ownother");

    const auto waiting = RunActions(world, run(true), other);
    // Stop has to reach the list being waited for as well; if it ended only the outer one, "other"
    // would be logged within the second.
    waiting->Stop();
    world.StepSeconds(1);
    EXPECT_EQ(Said(world), "");
    waiting->Execute();
    world.StepSeconds(1);
    EXPECT_EQ(Said(world), "otherown");
}

TEST(ActionActions, AListThatStartsItselfIsStoppedAtAFixedDepth) {
    World world;
    const auto list = world.AddWith<Actions>(R"({"$type": "Actions", "$id": "self", "runInBackground": false,
        "actionsList": [{"$type": "ActionActions", "actions": "@self"}]})");
    list->Execute();
    Finish(world, list);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("nest more than")));
    EXPECT_FALSE(*Actions::IS_BLOCKING_ACTION_RUNNING);
}

TEST(ActionActions, AListThatStartsItselfTwiceIsHeldToSoManyStartsAFrame) {
    World world;
    const auto list = world.AddWith<Actions>(R"({"$type": "Actions", "$id": "fork", "actionsList": [
        {"$type": "ActionActions", "actions": "@fork"}, {"$type": "ActionActions", "actions": "@fork"}]})");
    list->Execute();
    world.TakeErrors();
    // Unbounded, the starts grow some sixtyfold a frame: the third frame alone would want millions.
    for (int frame = 0; frame < 3; ++frame) {
        world.Step();
        const std::vector<std::string> errors = world.TakeErrors();
        // Errors of other kinds may be mixed in, so just those that name both the limit and the
        // place count: one a frame, however many starts were refused.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& error) {
                                    return error.find("100000 routines") != std::string::npos &&
                                           error.find(":IActionsList)") != std::string::npos;
                                }),
                  frame == 0 ? 0 : 1)
            << "frame " << frame;
        EXPECT_LE(Scheduler::Current().RunningCount(), Scheduler::MOST_RUNNING);
    }
}

TEST(ActionActions, ListsThatNeverEndAreHeldToSoManyRunningAndToldOnceAFrame) {
    const std::string never = Wait(1e6f), fork = R"({"$type": "ActionActions", "actions": "@fork"})";
    // Two ways to grow: in the first each run starts two more and then waits a million seconds; in
    // the second a run starts one more and begins itself again.
    for (const std::string& actions :
         {Joined(Wait(0), fork, fork, never), Joined(Wait(0), fork, R"({"$type": "ActionRestartActions"})")}) {
        SCOPED_TRACE(actions);
        World world;
        world.AddWith<Actions>(R"({"$type": "Actions", "$id": "fork", "actionsList": [)" + actions + "]}")->Execute();
        // Unbounded, what runs grows by a third or more each frame, until 100,000 more start each frame.
        int toldIn = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.Step();
            const std::vector<std::string> errors = world.TakeErrors();
            ASSERT_LE(errors.size(), 1u);
            if (errors.empty()) continue;
            EXPECT_THAT(errors[0], HasSubstr("100000 routines are running; no more start until some end (at /"));
            EXPECT_THAT(errors[0], HasSubstr(":IActionsList)"));
            ++toldIn;
        }
        // Without this check the loop would also pass if the limit were never reached.
        EXPECT_GT(toldIn, 0);
        EXPECT_LE(Scheduler::Current().RunningCount(), Scheduler::MOST_RUNNING);
    }
}

TEST(ActionCancelActions, EndsALoopFoundThroughAVariable) {
    World world;
    // The variable is read from the invoker, Holder, and refers to Holder itself, but the list
    // sits on its child "Other", so the search must go down into the children.
    const auto cancel =
        AddActions(world, R"({"$type": "ActionCancelActions", "source": "Variable",
                   "variable": {"local": {"name": "loop", "targetType": "Invoker"}}})",
                   fmt::format(R"({{"name": "Holder", "$id": "holder", "components": [{}], "children": [{}]}})",
                               Locals({R"({"name": "loop", "type": "SceneObject", "varObj": "@holder"})"}),
                               Other(Joined(Say("x"), R"({"$type": "ActionRestartActions"})"))));
    world.Get<Actions>("Other").Execute();
    world.Step(3);
    cancel->Execute(world.Find("Holder"));
    world.Step(3);
    // One "x" comes from Execute and one from each of the three frames before the cancel; the
    // three after it add none.
    EXPECT_EQ(Said(world), "xxxx");
}

TEST(ActionCancelActions, EndsTheRunItWasGivenToWhateverStartsAfterIt) {
    const std::string start = R"({"$type": "ActionActions", "actions": "@other"})";
    for (const bool stop : {false, true}) {
        for (const bool aFrameLater : {false, true}) {
            SCOPED_TRACE(fmt::format("stop {}, a frame later {}", stop, aFrameLater));
            World world;
            const std::string cancel =
                fmt::format(R"({{"$type": "ActionCancelActions", "actions": "@other", "stopImmidiately": {}}})", stop);
            RunActions(world, Joined(start, Wait(0.5f), cancel, aFrameLater ? Wait(0) : Say(""), start),
                       Other(Joined(Say("start "), Wait(1), Say("continued "))));
            world.StepSeconds(3);
            // The first run is cancelled half way through its wait and the second starts at once
            // or a frame later. "continued " twice would mean that the first survived, and not at
            // all that the second was caught too.
            EXPECT_EQ(Said(world), "start start continued ");
            EXPECT_FALSE(world.Get<Actions>("Other").IsExecuting());
        }
    }
}

TEST(FlowActions, ReachTheBusMethodsAndTheLog) {
    World world;
    // The action sends " My Event ", so names are trimmed, put in lower case and hyphenated before
    // they are matched.
    EventDispatchManager::Instance()->Subscribe(
        "my-event", {&world, [](Ref<SceneObject> invoker) { Log::Info("heard " + invoker->Name()); }});
    RunActions(world, R"(
        {"$type": "ActionComment", "comment": "hello"}, {"$type": "ActionDebugBreak"},
        {"$type": "ActionDispatchEvent", "eventName": " My Event "},
        {"$type": "ActionMethods", "events": [{"target": "@door", "method": "SetActive", "arguments": [false]}]},
        {"$type": "ActionDebugName", "_object": "Player"}, {"$type": "ActionDebugName"},
        {"$type": "ActionDebugMessage", "logType": "WARNING"})",
               R"({"name": "Door", "$id": "door"})");
    // The last name is logged after SetActive(false) has run on the door, so switching that object
    // off does not end the list.
    EXPECT_THAT(world.TakeInfos(), ElementsAre("heard Door", "Door"));
    EXPECT_THAT(world.TakeWarnings(), ElementsAre("debug message"));
    EXPECT_FALSE(world.Find("Door").IsActiveSelf());
}

}  // namespace
}  // namespace Testing
