/*
 * Exercises the core services one after another, from singletons and the event bus to the time
 * scale and the object pool. Apart from the dictionary and tree tests, which need none, a test
 * builds its own World, so no service state carries over between tests. Steps matter, because
 * destruction, timers and smooth changes are checked after the world has moved on. Said returns
 * what was logged since it was last asked, so an expected text covers just one stretch of a test.
 */
#include "core/pool/pool_manager.h"
#include "core/services/coroutines_manager.h"
#include "core/services/database_general.h"
#include "core/services/event_dispatch_manager.h"
#include "core/services/hooks.h"
#include "core/services/time_manager.h"
#include "core/services/tree_node.h"
#include "platform/base/random.h"
#include "platform/content/records.h"
#include "platform/content/scenes.h"
#include "platform/scene/game_time.h"
#include "tests/core/logic.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

// Logs its creation, and by answering false below lets a Single load destroy it, whereas
// CoroutinesManager lives through the same loads.
class Referee : public Singleton<Referee> {
    void OnCreate() override { Log::Info("created"); }
    bool ShouldNotDestroyOnLoad() const override { return false; }
};

/// Asks for the referee after the application has begun to quit.
class Latecomer : public Component {
public:
    void Destroyed() override { Log::Info(Referee::Instance() ? "found" : "gone"); }
};

TEST(Singleton, IsFoundBeforeItIsCreatedAndNeverCreatedWhileQuitting) {
    World world({.files = {{"Scenes/Next.json", R"({"objects": []})"}}});
    world.Register<Referee>();
    world.Add(
        R"({"name": "A", "components": [{"$type": "Referee"}]}, {"name": "B", "components": [{"$type": "Referee"}]})");
    // Two referees are authored and the first is the instance; once A is destroyed and a step has
    // passed, the lookup moves on to B.
    EXPECT_EQ(Referee::Instance()->Name(), "A");
    Destroy(world.Find("A"));
    world.Step();
    EXPECT_EQ(Referee::Instance()->Name(), "B");

    const auto host = CoroutinesManager::Instance();
    EXPECT_EQ(host->Name(), "Tessera.Core.CoroutinesManager(singleton)");
    // In the first round the authored B is found, so nothing is logged. The load destroys it, and
    // in the second round Instance has to create one, which logs "created" at once.
    for (const char* said : {"", "created"}) {
        const auto referee = Referee::Instance();
        EXPECT_EQ(Said(world), said);
        Scenes::Load("Next", LoadSceneMode::Single, Work::Own);
        world.Step();
        EXPECT_FALSE(referee);
    }
    // The second load removed the referee again, so this creates another. WakeUp on it must not
    // run OnCreate a second time, or "created" would stand twice in the final text.
    Referee::Instance()->WakeUp();
    // The host is used because it survives until the restart, when its Destroyed asks for a
    // referee and must get none instead of a new one.
    host->Owner().AddComponent<Latecomer>();
    world.Restart();
    EXPECT_EQ(Said(world), "createdgone");
}

TEST(EventBus, NormalisesNames) {
    World world;
    EventDispatchManager& bus = *EventDispatchManager::Instance();
    const EventDispatchManager::Callback listener{&world, [](Ref<SceneObject>) { Log::Info("x"); }};
    bus.Subscribe("level-clear", listener);
    // The first two become "level-clear" through trimming, lower case and a hyphen for the space.
    // "LevelClear" has no space to replace and becomes "levelclear", a different key, so the
    // listener hears two of the three.
    for (const char* name : {" Level Clear", "LEVEL CLEAR\t", "LevelClear"}) bus.Dispatch(name, {});
    bus.Unsubscribe("Level Clear", listener);
    bus.Dispatch("level-clear", {});
    EXPECT_EQ(Said(world), "xx");
    // A key stays listed after its last listener has left, and a dispatch that nobody hears adds
    // its key too.
    EXPECT_THAT(bus.GetSubscribedKeys(), ElementsAre("level-clear", "levelclear"));
}

TEST(Hooks, RememberAComponentOnlyOnceItIsThere) {
    World world;
    const auto hook = world.AddWith<HookPlayer>(R"({"$type": "HookPlayer"})");
    // This miss must not be remembered, or the component added next would never be found through
    // the hook.
    EXPECT_FALSE(hook->Get<PoolObject>());
    hook->Owner().AddComponent<PoolObject>();
    EXPECT_TRUE(hook->Get<PoolObject>());
    EXPECT_FALSE(HookCamera::Instance());
    Destroy(hook->Owner());
    world.Step();
    EXPECT_FALSE(HookPlayer::HookedObject());
}

TEST(GlobalID, AMadeUpIdIsNewInEachRunAndTakesNothingFromTheSeed) {
    // Both runs start from seed 7. The draws agree while the made-up ids differ, so the ids cannot
    // come from the seeded generator.
    const auto run = [] {
        World world({.seed = 7});
        const auto madeUp = world.AddWith<LocalVariables>(R"({"$type": "LocalVariables"})");
        const auto authored = world.AddWith<LocalVariables>(R"({"$type": "LocalVariables", "gid": "crate"})");
        return std::tuple(madeUp->GetID(), authored->GetID(), Random::Value());
    };
    const auto [first, crate, draw] = run();
    const auto [second, sameCrate, sameDraw] = run();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(first, second);
    EXPECT_EQ(crate, "crate");
    EXPECT_EQ(sameCrate, "crate");
    EXPECT_EQ(draw, sameDraw);
}

TEST(SerializableDictionary, PutsUpWithOddStoredForms) {
    // Of two equal keys the later value wins, a key without a value gets an empty one, and without
    // a list of values the dictionary keeps what it had, here the entry for 9.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"keys": [1, 1], "values": ["a", "b"]})", R"({"keys":[1],"values":["b"]})"},
        {R"({"keys": [2, 1], "values": ["a"]})", R"({"keys":[2,1],"values":["a",""]})"},
        {R"({"keys": [1]})", R"({"keys":[9],"values":["old"]})"}};
    for (const auto& [stored, kept] : cases) {
        SerializableDictionaryBase<int, std::string> dictionary;
        dictionary[9] = "old";
        Records::FromJson(stored, FieldRef::To(dictionary));
        EXPECT_EQ(Records::ToJson(dictionary), kept);
    }
}

TEST(TreeNode, AddingAChildMovesIt) {
    using Node = DataStructures::TreeNode<int>;
    Node root("root", 0);
    const auto leaf = std::make_shared<Node>("leaf", 1), second = std::make_shared<Node>("second", 2);
    // AddChild returns the child it added, not the parent, so the chained call puts leaf under
    // "first".
    root.AddChild(std::make_shared<Node>("first", 0)).AddChild(leaf);
    // leaf already has a parent, so it is taken from "first" and ends under "second" alone.
    root.AddChild(second).AddChild(leaf);
    EXPECT_THROW(root.AddChild(std::make_shared<Node>("first", 0)), DuplicateKey);
    // second is the parent of leaf by now, so accepting it as a child would close a cycle.
    EXPECT_THROW(leaf->AddChild(second), Error);
    EXPECT_EQ(root.ToString(), "root\n first\n second\n  leaf\n");
    EXPECT_EQ(leaf->GetParent()->GetData(), 2);
    EXPECT_EQ(std::ranges::distance(root.Children()), 2);
}

TEST(Databases, AMissingOneIsDefaultsAndACopyIsPrivate) {
    World world({.shipped = {"Tessera/provider.tessera.default.json"}, .files = {Globals({})}});
    // Nothing is stored for this database, so the direct load finds none, while Load below still
    // hands out one with a working provider.
    EXPECT_FALSE(IDatabase::LoadDatabase<DatabaseGeneral>(true));
    EXPECT_TRUE(DatabaseGeneral::Load()->GetDataProvider());
    // Emptying the copy must leave the shared database as it was, which the next line reads.
    IDatabase::LoadDatabaseCopy<DatabaseVariables>()->variables = {};
    EXPECT_TRUE(DatabaseVariables::Load()->variables);
}

TEST(TimeManager, TheSlowestLayerWinsAndASmoothChangeArrives) {
    World world;
    TimeManager& time = *TimeManager::Instance();
    time.SetTimeScale(0.5f, 0);
    time.SetTimeScale(0.2f, 1);
    EXPECT_EQ(Time::Scale(), 0.2f);
    // The physics step shrinks with the scale: 0.02 * 0.2 = 0.004.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.004f);
    // Layer 1 now asks for 3, so the 0.5 still held by layer 0 is the lowest.
    time.SetTimeScale(3, 1);
    EXPECT_EQ(Time::Scale(), 0.5f);

    time.SetSmoothTimeScale(2.5f, 1, 0);
    ASSERT_TRUE(world.StepUntil([] { return Time::Now() >= 0.25f; }));
    // A quarter of the way through, the easing gives 3 * 0.25² - 2 * 0.25³ = 0.156 of the distance
    // from 0.5 to 2.5. The tolerance leaves room for the frame that passes 0.25.
    EXPECT_NEAR(Time::Scale(), 0.5f + 2 * 0.156f, 0.04f);
    world.StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 2.5f);

    // NaN cannot be ordered against other layers, so layer 0 falls back to 1, which is below the 3
    // of layer 1.
    time.SetTimeScale(std::nanf(""), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Pool, ReusesFreeCopiesAndGrowsByOne) {
    World world(
        {.files = {{"Spark.json", R"({"components": [{"$type": "PoolObject", "initCount": 2, "duration": 1}]})"}}});
    const auto pick = [spark = Assets::Load<SceneObject>("Spark")] { return PoolManager::Instance()->Pick(spark); };
    const auto first = pick(), second = pick();
    const auto container = first->Parent();
    // Of the two copies made in advance, the one at index 1 goes out first.
    EXPECT_EQ(first.Get(), &container->Child(1));
    // Both copies are in use, so the pool makes a third. It still counts as a child here because
    // destruction waits for a step, and later picks must pass over it.
    Destroy(pick());
    EXPECT_EQ(container->ChildCount(), 3);

    world.StepSeconds(0.5f);
    // A copy may be moved elsewhere by whoever picked it; picking it again has to bring it back
    // under the container.
    second->SetParent({});
    second->SetActive(false);
    EXPECT_EQ(pick(), second);
    EXPECT_EQ(second->Parent(), container);
    // 1.1 seconds have passed since first was picked, beyond its duration of 1, but only 0.6 since
    // second was picked again.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_TRUE(second->IsActiveSelf()) << "its timer started again";

    const auto reuse = [&] {
        pick()->SetActive(false);
        world.Step();
    };
    // One uncounted round comes first, so that the measured one shows the steady state.
    reuse();
    EXPECT_EQ(CountAllocations(reuse), 0);
    PoolManager::Instance()->HideAllPoolObj();
    EXPECT_FALSE(second->IsActiveSelf());
}

TEST(Pool, ItsSizeIsBoundedWhenItIsRead) {
    World world;
    // The values lie just below the range, just above it and far above it. A template outside it
    // must fail to load, before any copies are made.
    for (const int count : {-1, PoolObject::MOST_INIT_COUNT + 1, 2'000'000'000}) {
        world.content.Write("Spark.json",
                            fmt::format(R"({{"components": [{{"$type": "PoolObject", "initCount": {}}}]}})", count));
        EXPECT_FALSE(Assets::Load<SceneObject>("Spark"));
        EXPECT_THAT(world.TakeErrors(),
                    ElementsAre(HasSubstr(fmt::format("initCount is {}, not from 0 to 1000", count))));
    }
}

TEST(Pool, APlainTemplateGetsTheDefaultsAndItsCopiesOutliveTheScene) {
    World world({.files = {{"Rock.json", "{}"}, {"Scenes/Next.json", R"({"objects": []})"}}});
    const auto rock = PoolManager::Instance()->Pick(Assets::Load<SceneObject>("Rock"));
    Scenes::Load("Next", LoadSceneMode::Single, Work::Own);
    world.Step();
    EXPECT_TRUE(rock->IsActiveInScene());
    // Without a PoolObject the template still gets a pool, of 20 copies, and the container holding
    // them outlives the Single load.
    EXPECT_EQ(rock->Parent()->ChildCount(), 20);
    EXPECT_FALSE(PoolManager::Instance()->Pick(Ref<SceneObject>()));
}

}  // namespace
}  // namespace Testing
