/*
 * Runs actions that reach beyond their list, into scenes, saved profiles and application settings,
 * and checks the state they leave behind. Most tests go through Do, which finishes one action
 * before the next line looks at its effect. The save tests ship a provider file with the world and
 * use Restart to stand for a new session, so that a value found afterwards must have come from the
 * save. The Remembering fixture changes a scene once and checks the same outcome after a new visit
 * and after a loaded profile.
 */
#include "core/localization/localization_manager.h"
#include "core/saveload/save_load_manager.h"
#include "platform/device/application.h"
#include "platform/device/cursor.h"
#include "platform/render/quality.h"
#include "platform/scene/game_time.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/search.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

// Keeps scenes out of the saves. In ALoadThatSweepsItsOwnActionAwayStillEndsTheList, which goes
// without this file, a load takes away the very list that asked for it.
const WorldOptions::File WITHOUT_SCENES = GeneralSettings(R"("saveScenes": false)");

// Runs one action as a list of its own and steps the world until that list has finished.
void Do(World& world, std::string_view type, std::string_view fields = {}) {
    Finish(world, RunActions(world, Verb(type, fields)), 10);
}

TEST(SceneActions, TheListGoesOnOnceTheSceneHasComeOrGone) {
    // The words are pasted into the JSON as bare booleans, so the same promise is checked for both
    // ways of loading.
    for (const std::string async : {"false", "true"}) {
        World world({.files = {SceneFile("Yard", Thing("Shed"))}});
        Finish(world, RunActions(world, Joined(Verb("ActionLoadScene",
                                                    R"("sceneName": "Yard", "mode": "Additive", "async": )" + async),
                                               Say("loaded"))));
        EXPECT_TRUE(FindObjectNamed("Shed"));
        EXPECT_EQ(Said(world), "loaded");
        Do(world, "ActionUnloadSceneAsync", R"("sceneName": "Yard")");
        EXPECT_FALSE(FindObjectNamed("Shed"));
    }
}

TEST(SceneActions, ABadNameIsLoggedAndTheListGoesOn) {
    World world({.files = {OneOfEachVariable()}});
    // This file is a valid scene but lies outside the Scenes folder. If one of the path names
    // below were followed, "Intruder" would turn up.
    world.data.Write("Outside.json", fmt::format(R"({{"objects": [{}]}})", Thing("Intruder")));
    for (const std::string& name :
         {std::string("Nowhere"), "../../../../../../.." + world.data / "Outside", world.data / "Outside"}) {
        // The name reaches the action through a global variable, so it is known only when the list
        // runs.
        VariablesManager::SetGlobal("String", name);
        Finish(
            world,
            RunActions(world, Joined(Verb("ActionLoadScene",
                                          R"("sceneName": {"optionIndex": "UseGlobalVariable", "global": "String"})"),
                                     Say("on"))));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(":ActionLoadScene)"))) << name;
        EXPECT_EQ(Said(world), "on");
        EXPECT_FALSE(FindObjectNamed("Intruder"));
    }
}

/// Counts towards what is alive, as any object does.
struct Alive : Tracked {};

TEST(SceneActions, AnAdditiveLoadPastTheBoundOnWhatIsAliveIsRefusedAndToldOnceAFrame) {
    // Each copy of the scene adds some 2,000 to the count. With 7,000 left, three copies take
    // 6,000 and the remaining 1,000 cannot hold a fourth.
    std::vector<std::string> things(1000);
    for (std::size_t i = 0; i < things.size(); ++i) things[i] = Thing(fmt::format("t{}", i));
    World world({.files = {SceneFile("Extra", fmt::format("{}", fmt::join(things, ", ")))}});
    RunActions(world, Joined(Verb("ActionLoadScene", R"("sceneName": "Extra", "mode": "Additive")"),
                             Verb("ActionRestartActions")));
    // Room for three copies of the scene, of some 2,000 objects and components each, and not for a fourth.
    const auto alive = std::make_unique<Alive[]>(MOST_ALIVE - Tracked::LiveCount() - 7'000);
    int toldIn = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        const std::vector<std::string> errors = world.TakeErrors();
        ASSERT_LE(errors.size(), 1u) << frame;
        if (errors.empty()) continue;
        EXPECT_THAT(errors[0], testing::StartsWith("The scene \"Extra\" is not opened: that would make more than "
                                                   "1000000 objects and components alive at once (at /"));
        EXPECT_THAT(errors[0], testing::EndsWith(":ActionLoadScene)"));
        ++toldIn;
    }
    // A refused load does not end the list: it restarts and asks again, so the refusal is told in
    // many frames, though at most once in each.
    EXPECT_GT(toldIn, 5);
    EXPECT_EQ(std::ranges::count_if(Scene::AllOpen(), [](Ref<Scene> scene) { return scene->Name() == "Extra"; }), 3);
    EXPECT_LE(Tracked::LiveCount(), MOST_ALIVE);
}

TEST(SaveActions, ProfilesAreSavedChosenLoadedAndDeleted) {
    World world({.shipped = {SAVE_PROVIDER}, .files = {OneOfEachVariable(), WITHOUT_SCENES}});
    // Nothing has been saved yet, so there is no last game, and no profile may count as loaded.
    Do(world, "ActionLoadLastGame");
    EXPECT_FALSE(*SaveLoadManager::IsProfileLoaded);

    VariablesManager::SetGlobal("Number", 3);
    Do(world, "ActionSaveGame", R"("useCurrentProfile": false, "selectProfile": 3)");
    world.Restart();
    Do(world, "ActionLoadLastGame");
    EXPECT_EQ(Global("Number"), Value(3.0f));

    // Profile 7 was never saved. Loading it puts the variable back to its starting value, 5,
    // rather than keeping the 3 from profile 3.
    Do(world, "ActionCurrentProfile", R"("profile": 7)");
    Do(world, "ActionLoadGame");
    EXPECT_EQ(Global("Number"), Value(5.0f));
    Do(world, "ActionDeleteProfile", R"("profile": 3)");
    // Profile 3 was the only save, so a count of 0 also shows that choosing and loading profile 7
    // did not create one.
    EXPECT_EQ(SaveLoadManager::Instance()->GetSavesCount(), 0);
}

TEST(SaveActions, ALoadThatSweepsItsOwnActionAwayStillEndsTheList) {
    World world({.shipped = {SAVE_PROVIDER}, .files = {SceneFile("Yard")}, .scene = "Yard"});
    Do(world, "ActionSaveGame");
    const Ref<Actions> list = AddActions(world, Verb("ActionLoadGame"));
    // The list is started directly to get a handle on its run, because the load destroys the list
    // together with its scene and only the handle can still tell whether the run ended.
    const RoutineHandle run = list->actionsList->Execute({});
    EXPECT_TRUE(world.StepUntil([&] { return !run.IsRunning(); }, 20));
    EXPECT_FALSE(list);
}

TEST(ApplicationActions, ReachTheirSettings) {
    World world({.files = {Picture(),
                           {"Tessera/Databases/DatabaseLocalization.json",
                            Verb("DatabaseLocalization",
                                 R"("languages": [{"language": "English"}, {"language": "French"}])")}}});
    Do(world, "ActionTimescale", R"("timeScale": 0.25)");
    EXPECT_EQ(Time::Scale(), 0.25f);
    // The level is cut down to a whole number, not rounded: 1.9 gives 1.
    Do(world, "ActionQualitySettings", R"("level": 1.9)");
    EXPECT_EQ(Quality::Level(), 1);
    Do(world, "ActionChangeLanguage", R"("language": "French")");
    EXPECT_EQ(LocalizationManager::Instance()->GetCurrentLanguage(), Language::French);

    const std::string cursor = R"("texture": "Dot.svg", "cursorLockMode": "Locked", "isVisible": false)";
    const auto changed = [] {
        // The three facts are an image being set, the pointer being locked and the pointer being
        // hidden. Without the matching "change" flags the action must leave them alone, whatever
        // its other fields say.
        return std::array{bool(Cursor::Image()), Cursor::LockMode() == CursorLockMode::Locked, !Cursor::IsVisible()};
    };
    Do(world, "ActionCursor", cursor);
    EXPECT_THAT(changed(), testing::Each(false));
    Do(world, "ActionCursor",
       cursor + R"(, "changeTexture": true, "changeCursorLock": true, "changeVisibility": true)");
    EXPECT_THAT(changed(), testing::Each(true));

    Do(world, "ActionOpenURL");
    EXPECT_THAT(Said(world), HasSubstr("https://example.com"));
    Do(world, "ActionOpenURL", R"("link": "; rm file")");
    EXPECT_EQ(world.TakeWarnings().size(), 1u);
    // Quitting only leaves a request on the Application, so the test goes on and can look at it.
    Do(world, "ActionQuit");
    EXPECT_TRUE(Application::Current().quitAsked);
}

/// The scene "Yard" has four remembered objects.
struct Remembering : testing::Test {
    static WorldOptions::File Yard() {
        const auto active = [](std::string_view name) {
            return Thing(name, Verb("RememberActive", fmt::format(R"("gid": "{}")", name)));
        };
        return SceneFile(
            "Yard", Joined(active("Kept"), active("Hidden"), active("Wrecked"),
                           Thing("Moved", Verb("RememberTransform", R"("gid": "moved", "rememberScale": false)"))));
    }
    void Play() {
        // Gives the scene a frame before the changes, and the last step gives the changes one
        // before the caller saves or leaves.
        world.Step();
        world.Find("Hidden").SetActive(false);
        Destroy(world.Find("Wrecked"));
        world.Find("Moved").GetTransform().SetPose({1, 2, 3}, FromEuler({0, 90, 0}));
        world.Find("Moved").GetTransform().SetLocalScale(Vector3(4));
        world.Step();
    }
    void ExpectAsPlayed() {
        world.Step(2);
        EXPECT_TRUE(FindObjectNamed("Kept"));
        EXPECT_FALSE(world.Find("Hidden").IsActiveSelf());
        // Inactive objects are included in the search, so a "Wrecked" that was merely hidden would
        // fail here.
        EXPECT_FALSE(FindObjectNamed("Wrecked", Inactive::Include));
        const Transform& moved = world.Find("Moved").GetTransform();
        // A turn of 90 degrees about Y points forward along X, so the point is (1, 2, 3) + (1, 0,
        // 0) = (2, 2, 3). Had the scale of 4 been remembered in spite of rememberScale, it would
        // be (5, 2, 3).
        EXPECT_THAT(moved.PointToWorld(FORWARD), IsNear(Vector3(2, 2, 3)));
    }

    World world{{.shipped = {SAVE_PROVIDER}, .files = {Yard(), SceneFile("Away"), WITHOUT_SCENES}, .scene = "Yard"}};
};

TEST_F(Remembering, ObjectsAreAsTheyWereLeftOnTheNextVisit) {
    Play();
    // The visit to "Away" closes the Yard, so the second load builds its objects anew. No profile
    // is saved on the way.
    Do(world, "ActionLoadScene", R"("sceneName": "Away")");
    Do(world, "ActionLoadScene", R"("sceneName": "Yard")");
    ExpectAsPlayed();
}

TEST_F(Remembering, AProfileRestoresThemAndAnEmptyOneResetsThem) {
    Play();
    Do(world, "ActionSaveGame");
    world.Restart();
    world.Step();
    Do(world, "ActionLoadGame");
    ExpectAsPlayed();
    // Profile 9 has no save, so loading it must also forget what profile 0 had restored.
    Do(world, "ActionLoadGame", R"("useCurrentProfile": false, "selectProfile": 9)");
    EXPECT_TRUE(world.Find("Hidden").IsActiveSelf());
}

}  // namespace
}  // namespace Testing
