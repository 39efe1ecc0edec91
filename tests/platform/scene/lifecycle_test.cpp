/*
 * Pins down when components get their callbacks, how errors in them are contained, and how clocks,
 * copies and transforms behave. Most tests create Probes, step the world and compare the shared
 * diary with the expected order. Reading the diary empties it, so a bare call to Probe::Diary()
 * drops what came before. Actions placed in a probe's map run inside its callbacks, which is how
 * the tests change the scene in the middle of a pass.
 */
#include "platform/content/assets.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/search.h"
#include "tests/platform/scene/probe.h"
#include "tests/support/allocations.h"

namespace Testing {
namespace {

// Counts its steps and keeps routines coming and going: each round of Loop makes two new naps, one
// yielded directly and one started and waited for through its handle.
class Busy : public Component {
public:
    int physicsSteps = 0, lateSteps = 0;

    void FirstFrame() override { StartOwn(Loop()); }
    void PhysicsStep() override { ++physicsSteps; }
    void LateStep() override { ++lateSteps; }

private:
    Routine Nap() { co_yield WaitSeconds{0.03f}; }
    Routine Loop() {
        while (true) {
            co_yield Nap();
            co_yield StartOwn(Nap());
            co_yield EndOfFrame{};
        }
    }
};

/// Makes two copies of its own template before its first frame, which the copies then do in that same frame.
class Doubler : public Component {
public:
    static inline EngineLocal<int> made;

    void FirstFrame() override {
        ++*made;
        for (int i = 0; i < 2; ++i) Instantiate(Assets::Load<SceneObject>("Doubler"));
    }
};

}  // namespace

TEST(Lifecycle, CallbacksComeInOrderAndOnlyWhenOwed) {
    World world;
    world.Register<Probe>();
    world.Add(R"({"name": "a", "components": [{"$type": "Probe"}]},
                 {"name": "off", "components": [{"$type": "Probe", "enabled": false}]},
                 {"name": "idle", "active": false, "components": [{"$type": "Probe"}]})");
    world.Step(2);
    // A disabled component is created but not enabled, and one on an inactive object gets nothing
    // at all, not even Created.
    EXPECT_EQ(Probe::Diary(), "a.Created a.Enabled off.Created a.First a.Step a.Step");

    const Ref<Probe> a = world.Get<Probe>("a");
    for (const char* name : {"a", "off", "idle"}) Destroy(world.Find(name));
    // Destroy takes effect later in the frame: the reference holds until then, and a still gets
    // one more Step. On the way out a component hears just what it is owed, so off has no Disabled
    // and idle stays silent.
    EXPECT_TRUE(a);
    world.Step();
    EXPECT_EQ(Probe::Diary(), "a.Step a.Disabled a.Destroyed off.Destroyed");
    EXPECT_FALSE(a);
}

TEST(Lifecycle, StepsKeepCreationOrderAfterReactivation) {
    World world;
    const auto a = Probe::Make("a");
    Probe::Make("b");
    world.Step();
    a->Owner().SetActive(false);
    world.Step();
    a->Owner().SetActive(true);
    // Drops the Enabled that reactivation wrote. What follows shows that First does not come again
    // and that a keeps its place before b.
    Probe::Diary();
    world.Step();
    EXPECT_EQ(Probe::Diary(), "a.Step b.Step");
}

TEST(Lifecycle, ACallbackMayCreateAndDestroyInTheMiddleOfAPass) {
    World world;
    const auto a = Probe::Make("a"), b = Probe::Make("b"), c = Probe::Make("c");
    world.Step();
    // The pass goes on to c, leaves out b, which was disabled before its turn, and leaves the
    // hundred new probes for the next frame.
    a->on["Step"] = [&] {
        Destroy(a->Owner());
        b->SetEnabled(false);
        for (int i = 0; i < 100; ++i) Probe::Make("new");
    };
    // Runs while a is being destroyed. Moving b under a makes it share that end, without a
    // Disabled because it already had one, and c follows in the same frame.
    a->on["Destroyed"] = [&] {
        Destroy(c);
        b->Owner().SetParent(a->Owner());
    };
    Probe::Diary();
    world.Step();
    const std::string diary = Probe::Diary();
    EXPECT_THAT(diary, HasSubstr("c.Step"));
    EXPECT_THAT(diary, Not(testing::ContainsRegex("b.Step|new.Step")));
    EXPECT_THAT(diary, HasSubstr("a.Destroyed b.Destroyed c.Disabled c.Destroyed"));
    EXPECT_FALSE(a || b || c);
    world.Step();
    EXPECT_EQ(FindComponentsOfType<Probe>().size(), 100u);
}

TEST(Lifecycle, AnErrorIsLoggedWithItsPathAndTheFrameGoesOn) {
    World world;
    const auto a = Probe::Make("a", SceneObject::Create("root"));
    Probe::Make("b");
    // The reference other is empty here, and using it raises an error that ends this callback
    // alone.
    a->on["Step"] = [&] { a->other->Name(); };
    world.Step();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("root/a:Probe")));
    EXPECT_THAT(Probe::Diary(), HasSubstr("b.Step"));
}

TEST(Lifecycle, RunningOutOfMemoryIsAnErrorLikeAnyOther) {
    World world;
    const auto a = Probe::Make("a");
    Probe::Make("b");
    a->on["Step"] = [] { throw std::bad_alloc(); };
    world.Step();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("not enough memory for this (at /a:Probe)")));
    EXPECT_THAT(Probe::Diary(), HasSubstr("b.Step"));
}

TEST(Lifecycle, OneFrameCopiesOnlySoMuch) {
    World world;
    world.Register<Doubler>();
    world.content.Write("Doubler.json", R"({"components": [{"$type": "Doubler"}]})");
    world.Add(R"({"$template": "Doubler"})");
    world.Step();
    // Each copy is an object, its transform and a doubler.
    EXPECT_EQ(*Doubler::made, MOST_COPIED_A_FRAME / 3 + 1);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("\"Doubler\" is not copied: that would make more than 300000 objects "
                                                "and components in one frame (at /Doubler:Doubler)"));

    // The allowance is counted anew in each frame, so a copy works again.
    world.Step();
    const auto probe = Probe::Make("probe");
    EXPECT_TRUE(Instantiate(probe));
}

TEST(Lifecycle, AnObjectThatKeepsSwitchingItselfIsAnErrorNotAnOverflow) {
    World world;
    const auto a = Probe::Make("a");
    // SetActive calls back at once, so the two actions would nest in each other without end.
    a->on["Enabled"] = [&] { a->Owner().SetActive(false); };
    a->on["Disabled"] = [&] { a->Owner().SetActive(true); };
    a->Owner().SetActive(false);
    EXPECT_THAT(world.TakeErrors(), Not(IsEmpty()));
    // The actions refer to the local a, which goes out of scope before world does, so they must
    // not be left for the world's end to call.
    a->on.clear();
}

TEST(Clock, PhysicsFollowsGameTimeAndAStallIsNotCaughtUp) {
    World world;
    const auto busy = SceneObject::Create("")->AddComponent<Busy>();
    // 61 frames are about 1.017 seconds, which hold 50 physics steps of 0.02 but not a 51st.
    world.Step(61);
    EXPECT_EQ(std::exchange(busy->physicsSteps, 0), 50);

    Time::SetScale(0);
    world.Step(60);
    EXPECT_EQ(busy->physicsSteps, 0);
    // LateStep still comes in each frame while the scale is 0: 61 + 60.
    EXPECT_EQ(busy->lateSteps, 121);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_NEAR(Time::RealNow() - Time::Now(), 1, 1e-4);

    Time::SetScale(1);
    // One frame of an hour. Caught up in full, it would owe 180000 physics steps.
    world.GetEngine().Step(3600);
    world.Step();
    EXPECT_LT(busy->physicsSteps, 20);
}

TEST(Frame, ASteadyOneAllocatesNothing) {
    World world;
    for (int i = 0; i < 20; ++i) SceneObject::Create("")->AddComponent<Busy>();
    // A second of warming up lets the engine reach its steady size. The naps go on after that, so
    // their coroutines have to reuse memory.
    world.Step(60);
    EXPECT_EQ(CountAllocations([&] { world.Step(60); }), 0);
    // Shows that the counter does count, since a broken one would also report 0.
    EXPECT_GT(CountAllocations([] { SceneObject::Create(""); }), 0);
}

TEST(Instantiate, PointsInnerReferencesAtTheCopyBeforeAnyCallback) {
    World world;
    const auto outside = SceneObject::Create("outside");
    const auto root = Probe::Make("root"), child = Probe::Make("child", root->Owner());
    // One reference points inside the copied tree and one outside it: the first must move to the
    // new child, the second must stay.
    root->other = child;
    child->other = outside;
    const auto copy = Instantiate(root, {1, 2, 3}, {});
    const auto childCopy = copy->Owner().Child(0).GetComponent<Probe>();
    EXPECT_TRUE(copy->other == Ref<Object>(childCopy));
    EXPECT_TRUE(childCopy->other == Ref<Object>(outside));
    EXPECT_THAT(childCopy->GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
}

TEST(Transform, ReparentingKeepsThePoseThatIsAskedFor) {
    World world;
    // The parent turns +z into +x and doubles lengths. The child that keeps its local (0, 0, 1)
    // therefore lands at 10 + 2 = 12 on x, while the other stays where it was in the world.
    const auto parent = world.Add(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})");
    const auto kept = world.Add(R"({"position": [0, 0, 1]})"), moved = world.Add(R"({"position": [0, 0, 1]})");
    kept->SetParent(parent);
    moved->SetParent(parent, Keep::LocalPose);
    EXPECT_THAT(kept->GetTransform().Position(), IsNear(FORWARD));
    EXPECT_THAT(kept->GetTransform().WorldScale(), IsNear(Vector3(1)));
    EXPECT_THAT(moved->GetTransform().Position(), IsNear(Vector3(12, 0, 0)));

    parent->GetTransform().SetLocalPosition({});
    EXPECT_THAT(moved->GetTransform().Position(), IsNear(Vector3(2, 0, 0)));
    // A parent cannot go under its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(kept), Error);
    // A position that is not a number is reported and the old one kept, with no exception.
    moved->GetTransform().SetPosition(Vector3(std::nanf("")));
    EXPECT_THAT(world.TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(IsFinite(moved->GetTransform().Position()));
}

}  // namespace Testing
