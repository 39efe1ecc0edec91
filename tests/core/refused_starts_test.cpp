#include "core/messages/floating_message_manager.h"
#include "core/pool/pool_manager.h"
#include "core/services/coroutines_manager.h"
#include "platform/content/assets.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scheduler.h"
#include "tests/core/verbs.h"

// Past the routine host's bounds a start is refused. Whoever asked must see a start that ended at once.
namespace Testing {
namespace {

Routine EndAtOnce() { co_return; }

/// Uses up what may start in this frame.
void SpendTheFramesStarts() {
    const Ref<CoroutinesManager> host = CoroutinesManager::Instance();
    while (host->Start(EndAtOnce()).Result().end == RoutineResult::End::Finished) {
    }
}

/// Does it in the middle of a list.
class SpendStarts : public IAction {
public:
    bool InstantExecute(Ref<SceneObject>, ActionSpan, int) override {
        SpendTheFramesStarts();
        return true;
    }
};

/// One line a frame, whatever the number of refusals.
void ExpectToldOnce(World& world) {
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("More than 100000 routines start in this frame")));
}

TEST(RefusedStart, ABlockingListFinishesAtOnceAndRunsWhenStartedAgain) {
    World world;
    const Ref<Actions> list = AddActions(world, Say("x"));
    list->runInBackground = false;
    list->onFinish.Add(&world, [] { Log::Info("!"); });

    SpendTheFramesStarts();
    list->Execute();
    EXPECT_FALSE(list->IsExecuting());
    EXPECT_FALSE(*Actions::IS_BLOCKING_ACTION_RUNNING);
    EXPECT_EQ(Said(world), "!");
    ExpectToldOnce(world);

    world.Step();
    list->Execute();
    EXPECT_EQ(Said(world), "x!");
}

TEST(RefusedStart, ALoopOverAListGoesOnToItsNextObject) {
    World world;
    world.Register<SpendStarts>();
    const std::string element = R"({"type": "SceneObject", "varObj": "@A"})";
    const Ref<Actions> loop =
        AddActions(world, Joined(Verb("SpendStarts"), Verb("ActionListVariableLoop", R"("listVariables": "@Holder",
                                                                                      "actions": "@Holder")")),
                   Joined(Thing("Holder", Joined(Verb("ListVariables", Inline::References({element, element})),
                                                 Inline::ActionsOf(Joined(Verb("ActionDebugName"), Wait(0.1f))))),
                          Thing("A")));
    loop->Execute();
    EXPECT_LE(Finish(world, loop, 5), 1);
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
    world.Step();
    EXPECT_FALSE(copy);
    ExpectToldOnce(world);
}

TEST(RefusedStart, APooledCopySwitchesOffAtOnceAndIsPickedAgain) {
    World world({.files = {{"Spark.json", R"({"components": [{"$type": "PoolObject", "initCount": 1}]})"}}});
    const auto pick = [spark = Assets::Load<SceneObject>("Spark")] { return PoolManager::Instance()->Pick(spark); };
    SpendTheFramesStarts();
    const Ref<SceneObject> first = pick();
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(pick(), first);
    ExpectToldOnce(world);

    world.Step();
    EXPECT_EQ(pick(), first);
    world.StepSeconds(1);
    EXPECT_TRUE(first->IsActiveSelf()) << "its timer runs as usual";
}

TEST(RefusedStart, ALoadOfASavedGameEndsTheWaitOfWhoeverStartedIt) {
    World world;
    world.Register<SpendStarts>();
    const Ref<Actions> list = RunActions(world, Joined(Verb("SpendStarts"), Verb("ActionLoadGame"), Say("loaded")));
    Finish(world, list, 5);
    EXPECT_EQ(Said(world), "loaded");
    ExpectToldOnce(world);
}

TEST(RefusedStart, AFloatingMessageThatCouldNotWaitToCloseIsClosedAtOnce) {
    World world({.shipped = {"Tessera/Messages"}});
    const Ref<SceneObject> over = SceneObject::Create("Over");
    SpendTheFramesStarts();
    Messages::FloatingMessageManager::Show("hello", Color(1), over->GetTransform(), {}, 2);
    world.Step();
    EXPECT_EQ(over->ChildCount(), 0);
    ExpectToldOnce(world);
}

}  // namespace
}  // namespace Testing
