/*
 * Agents run tasks here, and the tests judge them by what their actions say and by how many action
 * lists are alive afterwards. A run works on a copy of the task's list, which starts a little
 * after it is made, may last many frames and then removes itself. The tests reset, abort, switch
 * off, pool or destroy the agent at different points of that life. The text shows how far a copy
 * got, and the count shows that none was left behind.
 */
#include "core/pool/pool_manager.h"
#include "platform/content/assets.h"
#include "platform/content/scenes.h"
#include "platform/scene/search.h"
#include "tests/modules/behavior/graphs.h"

namespace Testing {
namespace {

const std::string ALLOWED = R"({"$type": "ConditionVariableBool", "variable": "Allowed", "compareTo": true})";
// The two marks are half a second apart, so a lone "<" means that a run was cut off during the
// wait.
const std::string SLOW = Joined(Say("<"), Wait(0.5f), Say(">"));
constexpr std::string_view ONE_PASS = R"("onComplete": "Stop",)";

struct TaskWorld : World {
    explicit TaskWorld(std::vector<WorldOptions::File> files = {}) : World({.files = WithGlobals(std::move(files))}) {}

    // Static because it runs before the World base is built. The global starts out true, so
    // ALLOWED holds until a test changes it.
    static std::vector<WorldOptions::File> WithGlobals(std::vector<WorldOptions::File> files) {
        files.push_back(Globals({R"({"name": "Allowed", "type": "Bool", "varBol": true})"}));
        return files;
    }

    // The result also includes whatever was logged earlier and not yet taken.
    std::string SaidWithin(float seconds) {
        StepSeconds(seconds);
        return Said(*this);
    }
    static int LiveLists() { return int(FindComponentsOfType<IActionsList>().size()); }
};

TEST(BehaviorTask, EachRunIsAFreshCopyThatClearsItselfAway) {
    const std::string again = Say("+");
    // In a sequence the second task waits for the first, "<>+"; in a parallel it speaks during the
    // first one's wait, "<+>".
    const struct {
        std::string top, said;
    } cases[] = {
        {Composite("Sequence", Task(SLOW), Task(again)), "<>+"},
        {Composite("Parallel", Task(SLOW), Task(again)), "<+>"},
        {Decorator("Repeater", Task(SLOW), R"("count": 2,)"), "<><>"},
        {R"({"$type": "NodeTask", "useActionsList": true, "templateActionsList": "Chore"})", "<>"},
        // Without an `Actions` there is nothing to start, and nothing is copied.
        {R"({"$type": "NodeTask", "useActionsList": true, "templateActionsList": [)" + again + "]}", ""},
        {Decorator("Repeater",
                   R"({"$type": "NodeTask", "useActionsList": true, "templateActionsList": [)" + again + "]}",
                   R"("count": 20,)"),
         ""},
    };
    for (const auto& [top, said] : cases) {
        TaskWorld world({{"Chore.json", R"({"components": [)" +
                                            With(R"("destroyAfterFinishing": true)", Inline::ActionsOf(SLOW)) + "]}"}});
        const Agent& agent = AddAgent(world, top, ONE_PASS);
        EXPECT_EQ(world.SaidWithin(2), said) << top;
        EXPECT_FALSE(agent.IsExecuting()) << top;
        EXPECT_EQ(world.LiveLists(), 0) << top;
    }
}

TEST(BehaviorTask, WhatAFailingConditionDoesDependsOnWhereItIs) {
    const std::string guarded = R"("conditions": [)" + ALLOWED + "]";
    const std::string nested = R"({"$type": "NodeBehaviorGraph", "behaviorGraph": )" + GraphOf(Task(SLOW)) + "}";
    // The global turns false 0.2 seconds in, during the wait. A task or a nested graph then cuts
    // off its run, unless AllowToComplete lets it finish. A guarded composite directly under the
    // root leaves its task running, while the same composite under another sequence is cut off.
    const struct {
        std::string top, said;
    } cases[] = {
        {Task(SLOW, ALLOWED), "<"},
        {With(R"("mode": "AllowToComplete")", Task(SLOW, ALLOWED)), "<>"},
        {With(guarded, nested), "<"},
        {With(guarded, Composite("Sequence", Task(SLOW))), "<>"},
        {Composite("Sequence", With(guarded, Composite("Sequence", Task(SLOW)))), "<"},
    };
    for (const auto& [top, said] : cases) {
        TaskWorld world;
        AddAgent(world, top);
        world.StepSeconds(0.2f);
        VariablesManager::SetGlobal("Allowed", false);
        EXPECT_EQ(world.SaidWithin(1), said) << top;
        EXPECT_EQ(world.LiveLists(), 0) << top;
    }
}

TEST(BehaviorTask, AResetLeavesARunningCopyAloneButNotOneThatNeverStarted) {
    // After ten frames the copy has said "<" and finishes beside the new one, "<<>>". After one
    // frame it is made but not started; the reset drops it, and a single run is heard.
    for (const auto& [frames, said] : {std::pair{10, "<<>>"}, {1, "<>"}}) {
        TaskWorld world;
        Agent& agent = AddAgent(world, Task(SLOW), ONE_PASS);
        world.Step(frames);
        agent.ResetState();
        EXPECT_EQ(world.SaidWithin(1), said);
        EXPECT_EQ(world.LiveLists(), 0);
    }
}

TEST(BehaviorTask, OneThatIsAbortedCanRunAgainInTheSameFrame) {
    TaskWorld world;
    // Running keeps the pass from ending, so the task is not begun once more after it finishes.
    Agent& agent = AddAgent(world, Decorator("Running", Task(SLOW, ALLOWED)));
    world.Step(5);
    // The first Execute aborts the run and the second begins another, with no frame in between:
    // "<" from the old run, then "<>" from the new.
    for (const bool allowed : {false, true}) {
        VariablesManager::SetGlobal("Allowed", allowed);
        agent.Execute();
    }
    EXPECT_EQ(world.SaidWithin(1), "<<>");
}

TEST(BehaviorTask, APooledAgentStartsOverInTheNextLevel) {
    const std::string top = Composite("Sequence", Decorator("Once", Task(Say("hello"))), Task(SLOW));
    TaskWorld world({{"Soldier.json", AgentRunning(top, ONE_PASS)}, {"Scenes/Next.json", R"({"objects": []})"}});
    const auto spawn = [] { return PoolManager::Instance()->Pick(Assets::Load<SceneObject>("Soldier")); };

    const Ref<SceneObject> soldier = spawn();
    EXPECT_EQ(world.SaidWithin(0.3f), "hello<");
    soldier->SetActive(false);
    EXPECT_EQ(world.SaidWithin(1), "");
    EXPECT_EQ(world.LiveLists(), 0);

    Scenes::Load("Next", LoadSceneMode::Single, Work::Own);
    world.Step(2);
    // This must be the same object, or a fresh start would prove nothing. Hearing "hello" again
    // shows that the Once was reset.
    ASSERT_EQ(spawn(), soldier);
    EXPECT_EQ(world.SaidWithin(1), "hello<>");

    // It had run to its end this time, and comes back within the frame.
    soldier->SetActive(false);
    ASSERT_EQ(spawn(), soldier);
    EXPECT_EQ(world.SaidWithin(1), "hello<>");
}

TEST(BehaviorTask, OneThatIsAboutToStartDoesNotOnceItsAgentIsSwitchedOff) {
    TaskWorld world;
    const Agent& agent = AddAgent(world, Task(SLOW));
    // One step makes the copy but does not start it yet, which is the moment this test needs.
    world.Step();
    ASSERT_EQ(world.LiveLists(), 1);
    agent.Owner().SetActive(false);
    EXPECT_EQ(world.SaidWithin(1), "");
    EXPECT_EQ(world.LiveLists(), 0);
}

TEST(BehaviorTask, OneThatRemovesItsOwnAgentGoesOn) {
    // The removal is the first action of the list. If the agent is switched off, its list still
    // gets as far as the wait and ends there; if the agent is destroyed, the list runs to its end.
    const struct {
        std::string removal, said;
    } cases[] = {{R"({"$type": "ActionSetActive", "target": "Invoker", "active": false})", "<"},
                 {R"({"$type": "ActionDestroy", "target": "Invoker"})", "<>"}};
    for (const auto& [removal, said] : cases) {
        TaskWorld world;
        AddAgent(world, Task(Joined(removal, SLOW)));
        EXPECT_EQ(world.SaidWithin(1), said);
        EXPECT_EQ(world.LiveLists(), 0);
    }
}

TEST(BehaviorTask, ATaskThatRepeatsGoesOnOnceAFloodOfAuthoredListsHasEnded) {
    TaskWorld world;
    AddAgent(world, Task(Joined(Say("+"), Wait(0.1f))));
    const Flood flood(world);
    world.StepSeconds(0.5f);
    // Throws away what was said up to here, so that the next check covers one second of the flood
    // alone.
    world.TakeInfos();
    EXPECT_EQ(world.SaidWithin(1), "") << "each copy is refused while the flood holds what may run";
    OutlastFlood(world, flood);
    world.TakeInfos();
    // Each round takes a tenth of a second and a few frames.
    EXPECT_GE(world.SaidWithin(3.5f).size(), 20u);
    EXPECT_LE(world.LiveLists(), 1);
}

}  // namespace
}  // namespace Testing
