/*
 * Brings the routine host to its limits and checks that callers whose start is refused are neither
 * left waiting nor left marked as running. Four tests use up the starts of one frame, by calling
 * SpendTheFramesStarts from outside or by running the SpendStarts action inside a list that is
 * already going. The other two hold a Flood of authored lists and step the world while it lasts.
 * The outcome is read from the log, where lists and callbacks leave short texts, and from the
 * errors taken from the world.
 */
#include "core/messages/floating_message_manager.h"
#include "core/pool/pool_manager.h"
#include "core/services/coroutines_manager.h"
#include "platform/content/assets.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/search.h"
#include "platform/ui/canvas.h"
#include "tests/core/verbs.h"

// Past the routine host's bounds a start is refused. Whoever asked must see a start that ended at once.
namespace Testing {
namespace {

// Ends without suspending, so it counts as a start but does not stay among the running routines.
Routine EndAtOnce() { co_return; }

/// Uses up what may start in this frame.
void SpendTheFramesStarts() {
    const Ref<CoroutinesManager> host = CoroutinesManager::Instance();
    // Goes on until a start comes back with another end than Finished. That last one is itself
    // refused, so the frame's error has been caused before the tested code runs.
    while (host->StartAuthored(EndAtOnce()).Result().end == RoutineResult::End::Finished) {
    }
}

/// Does it in the middle of a list.
class SpendStarts : public IAction {
public:
    // Spending from inside the list lets the list itself start first. Spent beforehand, the starts
    // would be missing for the list and its later actions would not be reached.
    bool InstantExecute(Ref<SceneObject>, ActionSpan, int) override {
        SpendTheFramesStarts();
        return true;
    }
};

/// One line a frame, whatever the number of refusals.
void ExpectToldOnce(World& world) {
    // A test causes at least two refusals, the one that ends the spending loop and the one it is
    // about, so an exact match on one error shows that they share a line.
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("More than 100000 routines start in this frame")));
}

TEST(RefusedStart, ABlockingListFinishesAtOnceAndRunsWhenStartedAgain) {
    World world;
    const Ref<Actions> list = AddActions(world, Say("x"));
    // A list that does not run in the background counts as blocking, so a refusal that left the
    // flag below set would block the game for good.
    list->runInBackground = false;
    list->onFinish.Add(&world, [] { Log::Info("!"); });

    SpendTheFramesStarts();
    list->Execute();
    EXPECT_FALSE(list->IsExecuting());
    EXPECT_FALSE(*Actions::IS_BLOCKING_ACTION_RUNNING);
    // The finish event has fired but the list's own "x" was not said.
    EXPECT_EQ(Said(world), "!");
    ExpectToldOnce(world);

    // The next frame has its own allowance, so the same list now runs in full and gives "x" before
    // "!".
    world.Step();
    list->Execute();
    EXPECT_EQ(Said(world), "x!");
}

TEST(RefusedStart, ALoopOverAListGoesOnToItsNextObject) {
    World world;
    world.Register<SpendStarts>();
    // Used twice, so the loop has a second object to go on to after the first refusal.
    const std::string element = R"({"type": "SceneObject", "varObj": "@A"})";
    const Ref<Actions> loop =
        AddActions(world, Joined(Verb("SpendStarts"), Verb("ActionListVariableLoop", R"("listVariables": "@Holder",
                                                                                      "actions": "@Holder")")),
                   Joined(Thing("Holder", Joined(Verb("ListVariables", Inline::References({element, element})),
                                                 Inline::ActionsOf(Joined(Verb("ActionDebugName"), Wait(0.1f))))),
                          Thing("A")));
    loop->Execute();
    EXPECT_LE(Finish(world, loop, 5), 1);
    // The inner list would have logged a name for either object. Nothing was said, so both of its
    // starts were refused and the loop still ended.
    EXPECT_EQ(Said(world), "");
    ExpectToldOnce(world);
}

TEST(RefusedStart, ACopyThatRemovesItselfWhenItHasFinishedIsRemoved) {
    World world({.files = {{"Once.json",
                            fmt::format(R"({{"components": [{}]}})", Verb("Actions", R"("destroyAfterFinishing": true,
                                                                        "actionsList": [{"$type": "ActionWait"}])"))}}});
    const Ref<Actions> copy = Instantiate(Assets::Load<Actions>("Once"));
    SpendTheFramesStarts();
    copy->Execute();
    // Gives the removal a frame to take place; after that the reference tests as false.
    world.Step();
    EXPECT_FALSE(copy);
    ExpectToldOnce(world);
}

TEST(RefusedStart, ALoadOfASavedGameEndsTheWaitOfWhoeverStartedIt) {
    World world;
    world.Register<SpendStarts>();
    // The starts run out between the list's own start and the load. "loaded" can be said only if
    // the load action's wait comes to an end.
    const Ref<Actions> list = RunActions(world, Joined(Verb("SpendStarts"), Verb("ActionLoadGame"), Say("loaded")));
    Finish(world, list, 5);
    EXPECT_EQ(Said(world), "loaded");
    ExpectToldOnce(world);
}

// What the engine starts to finish, hide, time or clear something of its own is never refused, however many
// authored routines run; and once they have ended, what authored content starts runs again.
TEST(RefusedStart, WhatTheEngineFinishesForItselfStillEndsThroughAFloodOfAuthoredLists) {
    // Shown by a list, which could not start once the flood is there. That list therefore starts
    // beforehand and waits 0.3 seconds, so that its message appears during the flood.
    const std::string simpleMessage = Verb("ActionSimpleMessageShow", R"("message": "hi", "time": 0.3)");
    const struct {
        std::string_view what;
        /// Done before the flood fills, and when it has.
        std::function<void(World&)> before, during;
        /// Some seconds after the flood has gone.
        std::function<bool(World&)> hasEnded;
    } cases[] = {
        {"a simple message, which hides after its time",
         [&](World& world) { RunActions(world, Joined(Wait(0.3f), simpleMessage)); }, [](World&) {},
         [](World&) {
             // A missing display does not count as a hidden one.
             const Ref<CanvasGroup> display = FindComponentOfType<CanvasGroup>();
             return display && display->alpha == 0;
         }},
        {"a floating message, which closes after its time", [](World&) {},
         [](World& world) {
             Messages::FloatingMessageManager::Show("hello", Color(1), world.Find("Over").GetTransform(), {}, 0.3f);
         },
         [](World& world) { return world.Find("Over").ChildCount() == 0; }},
        {"a pooled copy, which goes back to its pool after its time", [](World&) {},
         [](World&) { EXPECT_TRUE(PoolManager::Instance()->Pick(Assets::Load<SceneObject>("Spark"))->IsActiveSelf()); },
         [](World&) {
             // A copy back in its pool is inactive, so the search has to include those. The test
             // for an empty result matters because none_of is true of an empty range.
             const auto copies = FindComponentsOfType<PoolObject>(Inactive::Include);
             return !copies.empty() &&
                    std::ranges::none_of(copies, [](Ref<PoolObject> copy) { return copy->Owner().IsActiveSelf(); });
         }},
        {"a call after a time", [](World&) {},
         [](World& world) { world.Find("Over").GetTransform().CallAfter(0.3f, [] { Log::Info("called"); }); },
         [](World& world) { return Said(world) == "called"; }},
    };
    for (const auto& [what, before, during, hasEnded] : cases) {
        SCOPED_TRACE(what);
        World world({.shipped = {"Tessera/Messages"},
                     .files = {{"Spark.json", R"({"components": [{"$type": "PoolObject", "duration": 0.3}]})"}}});
        world.Add(Thing("Over"));
        before(world);
        // Built after the early step and before the later one, so the timed work has to run
        // against a full host.
        const Flood flood(world);
        during(world);
        // Longer than the longest case, which waits 0.3 seconds and then shows its message for
        // another 0.3.
        world.StepSeconds(1);
        // Checked together with the ending, which shows that the work ended while the flood was
        // still in force and not because it had let go.
        EXPECT_TRUE(flood.Holds());
        EXPECT_TRUE(hasEnded(world));
        OutlastFlood(world, flood);
    }
}

TEST(RefusedStart, AReplacedScenesListsGoOnAndWhatTheNewSceneStartsMeanwhileIsRefused) {
    World world({.files = {SceneFile("Extra", Thing("x", LoggingTrigger(R"({"$type": "IgniterStart"})")))}});
    // Starts before the flood, so it has its place when the limit is reached and can replace the
    // scene after 1.5 seconds.
    RunActions(world, Joined(Wait(1.5f), Verb("ActionLoadScene", R"("sceneName": "Extra")"), Wait(10)));
    const Flood flood(world);
    world.StepSeconds(1.5f);
    EXPECT_TRUE(Scene::Find("Extra"));
    // The object that holds the flood's lists is gone, yet the next check shows that their
    // routines still fill the host.
    EXPECT_FALSE(flood.lists) << "gone with its scene";
    EXPECT_TRUE(flood.Holds());
    EXPECT_THAT(OutlastFlood(world, flood), Contains(HasSubstr("no more start until some end (at Extra/x:")));
    // The new scene's trigger was refused for good. Its list does not start late, once there is
    // room again.
    EXPECT_EQ(Said(world), "");
}

}  // namespace
}  // namespace Testing
