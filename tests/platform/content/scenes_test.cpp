/*
 * Checks the order in which scenes close and open, and what outlives them. The fixture writes
 * scenes A and B with one Probe each and opens A. The tests then compare two traces: the Probe
 * diary for calls on components, and `notices` for scene events, with "+" for loaded and "-" for
 * unloaded.
 */
#include "platform/content/scenes.h"

#include "tests/platform/scene/probe.h"

namespace Testing {
namespace {

struct SceneLoading : testing::Test {
    SceneLoading() {
        world.Register<Probe>();
        for (const std::string name : {"A", "B"}) {
            world.content.Write("Scenes/" + name + ".json",
                                R"({"objects": [{"name": ")" + name + R"(", "components": [{"$type": "Probe"}]}]})");
        }
        Scenes::Load("A", LoadSceneMode::Single, Work::Own);
        world.Step();
        // Drops what opening A noted. The listeners are also added only after A is open, so both
        // traces start empty.
        Probe::Diary();
        Scenes::OnLoaded().Add(&world, [this](Ref<Scene> scene, LoadSceneMode) { notices += "+" + scene->Name(); });
        Scenes::OnUnloaded().Add(&world, [this](Ref<Scene> scene) { notices += "-" + scene->Name(); });
    }

    World world;
    std::string notices;
};

}  // namespace

TEST_F(SceneLoading, ASingleLoadClosesTheOldFirstAndSparesWhatIsKept) {
    const auto kept = SceneObject::Create("kept");
    kept->KeepAcrossLoads();
    // Runs while A is closing. An object created at that moment must not vanish with A; it is
    // found in the active scene afterwards.
    world.Get<Probe>("A").on["Unloaded"] = [] { SceneObject::Create("late"); };
    const SceneLoad load = Scenes::LoadAsync("B", LoadSceneMode::Single, Work::Own);
    world.Step();
    // The frame after the request is not enough: the load is done only with the second step.
    EXPECT_FALSE(load.IsDone());
    world.Step();
    EXPECT_TRUE(load.IsDone());
    // A is disabled and unloaded completely before B's Probe is created, so the two never overlap.
    EXPECT_EQ(Probe::Diary(), "A.Step A.Disabled A.Unloaded B.Created B.Enabled B.First B.Step");
    EXPECT_EQ(notices, "-A+B");
    EXPECT_TRUE(kept);
    EXPECT_EQ(&world.Find("late").GetScene(), &Scene::Active());
    EXPECT_EQ(Scene::AllOpen().size(), 1u);
}

TEST_F(SceneLoading, AMergedSceneGoesWithTheOneItJoined) {
    Scenes::Load("B", LoadSceneMode::Additive, Work::Own);
    world.Step();
    EXPECT_EQ(Scene::Active().Name(), "A");
    Probe::Diary();
    // Merging ends B as a scene, so "-B" is told before "-A". Its Probe lives on in A until A is
    // unloaded, and both Probes are disabled before either one notes Unloaded.
    Scenes::Merge(*Scene::Find("B"), Scene::Active());
    Scenes::Unload("A");
    world.Step();
    EXPECT_EQ(Probe::Diary(), "A.Disabled B.Disabled A.Unloaded B.Unloaded");
    EXPECT_EQ(notices, "+B-B-A");
}

TEST_F(SceneLoading, ABadSceneLeavesTheOpenOnes) {
    world.content.Write("Scenes/Bad.json", R"({"objcts": []})");
    // Both are single loads, which would close A if they succeeded. The first file has a misspelt
    // key and the second doesn't exist.
    const SceneLoad bad = Scenes::Load("Bad", LoadSceneMode::Single, Work::Own),
                    absent = Scenes::Load("Absent", LoadSceneMode::Single, Work::Own);
    world.Step();
    EXPECT_TRUE(bad.Failed() && absent.Failed());
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("(objects?)"), HasSubstr("no such scene")));
    // A noted nothing but its step, so it was not even disabled for a while.
    EXPECT_EQ(Probe::Diary(), "A.Step");
}

}  // namespace Testing
