/*
 * Runs services whose work spreads over frames: changes of scenes behind a cover, event graphs,
 * pools, tweens, path animation and the event log. A test sets up a world, often from JSON, asks a
 * service for something and steps until the result can be seen. A step is a sixtieth of a second.
 * Probe's diary is emptied by reading it, so a bare call to it throws away what came before.
 */
#include <filesystem>

#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scene.h"
#include "platform/scene/search.h"
#include "platform/services/app_events.h"
#include "platform/services/event_file.h"
#include "platform/services/feedback_player.h"
#include "platform/services/graph.h"
#include "platform/services/object_pools.h"
#include "platform/services/panel.h"
#include "platform/services/scene_collections.h"
#include "platform/services/tweens.h"
#include "tests/platform/scene/probe.h"

namespace Testing {

TEST(SceneCollections, ChangeBehindTheLoadingScreenAndTheLastRequestWins) {
    World world({.files = {{"project.json", R"({"firstScene": "Home",
            "collections": {"startWith": "First", "loadingScreen": "Curtain", "keptScenes": ["Home"]}})"},
                           {"Curtain.json", R"({"components": [{"$type": "Panel"}]})"},
                           {"First.json", R"({"$type": "SceneCollection", "title": "One", "scenes": ["A"]})"},
                           {"Second.json", R"({"$type": "SceneCollection", "title": "Two", "scenes": ["B", "A"]})"},
                           {"Scenes/Home.json", "{}"},
                           {"Scenes/A.json", R"({"objects": [{"name": "A", "components": [{"$type": "Probe"}]}]})"},
                           {"Scenes/B.json", "{}"}}});
    world.Register<Probe>();
    // Current is empty for as long as a change is under way, so its return marks the end of one.
    const auto settled = [] { return bool(SceneCollections::Current()); };
    ASSERT_TRUE(world.StepUntil(settled));
    EXPECT_EQ(SceneCollections::Current()->title, "One");
    world.Get<Probe>("A").SetEnabled(false);
    Probe::Diary();

    // Both requests fall in one frame, before the first has had a step to begin.
    for (const char* path : {"First", "Second"}) SceneCollections::Open(Assets::Load<SceneCollection>(path));
    world.Step();
    EXPECT_TRUE(world.Get<Panel>("Curtain").IsShown());
    ASSERT_TRUE(world.StepUntil(settled));
    EXPECT_EQ(SceneCollections::Current()->title, "Two");
    // Scene A belongs to both collections, yet it is unloaded and made anew rather than carried
    // over.
    EXPECT_THAT(Probe::Diary(), testing::StartsWith("A.Unloaded A.Created A.Enabled A.First"));
    // B comes first in the list of the collection and becomes the active scene; the three open
    // ones are B, A and the kept Home.
    EXPECT_EQ(Scene::Active().Name(), "B");
    EXPECT_EQ(Scene::AllOpen().size(), 3u);
    EXPECT_FALSE(world.Get<Panel>("Curtain").IsShown());
}

TEST(SceneCollections, StartWithTheSplashScreenThenTheLoadingScreen) {
    World world({.files = {{"project.json", R"({"firstScene": "Home", "collections": {"startWith": "First",
            "splashScreen": "Splash", "splashSeconds": 1, "loadingScreen": "Curtain"}})"},
                           {"Splash.json", R"({"components": [{"$type": "Panel", "fadeSeconds": 0.25}]})"},
                           {"Curtain.json", R"({"components": [{"$type": "Panel"}]})"},
                           {"First.json", R"({"$type": "SceneCollection", "title": "One", "scenes": ["A"]})"},
                           {"Scenes/Home.json", "{}"},
                           {"Scenes/A.json", "{}"}}});
    const Panel& splash = world.Get<Panel>("Splash");
    world.StepSeconds(0.9f);
    EXPECT_TRUE(splash.IsShown());
    EXPECT_FALSE(SceneCollections::Current());

    world.StepSeconds(0.2f);
    EXPECT_FALSE(splash.IsShown());
    EXPECT_TRUE(world.Get<Panel>("Curtain").IsShown());
    EXPECT_FALSE(SceneCollections::Current()) << "the change waits for the splash screen to fade";

    ASSERT_TRUE(world.StepUntil([] { return bool(SceneCollections::Current()); }));
    EXPECT_EQ(SceneCollections::Current()->title, "One");
    EXPECT_THROW(world.Find("Splash"), NotFound);
}

// A screen's words show only on its whole cover, and scenes come and go only behind it.
TEST(SceneCollections, ShowOneScreenAtATime) {
    // Writes a hidden cover whose hidden child carries the words: Curtain gets a child named
    // Curtain words.
    const auto screen = [](const std::string& name) {
        return R"({"components": [{"$type": "Panel", "shown": false, "fadeSeconds": 0.25}], "children": [{"name": ")" +
               name + R"( words", "components": [{"$type": "Panel", "shown": false, "fadeSeconds": 0.1}]}]})";
    };
    World world({.files = {{"project.json", R"({"firstScene": "Home", "collections": {"startWith": "First",
            "splashScreen": "Splash", "splashSeconds": 0.5, "loadingScreen": "Curtain", "keptScenes": ["Home"]}})"},
                           {"Splash.json", screen("Splash")},
                           {"Curtain.json", screen("Curtain")},
                           {"First.json", R"({"$type": "SceneCollection", "title": "One", "scenes": ["A"]})"},
                           {"Second.json", R"({"$type": "SceneCollection", "title": "Two", "scenes": ["B"]})"},
                           {"Scenes/Home.json", "{}"},
                           {"Scenes/A.json", "{}"},
                           {"Scenes/B.json", "{}"}}});
    const auto visibility = [&](std::string_view name) {
        const Ref<SceneObject> found = FindObjectNamed(name);
        return found ? found->GetComponent<Panel>()->Visibility() : 0.0f;
    };
    const auto scenes = [] {
        std::string names;
        for (const Ref<Scene> scene : Scene::AllOpen()) names += scene->Name();
        return names;
    };
    // Collects a W when the loading screen's words begin to show and an S for a frame in which the
    // open scenes change.
    std::string seen;
    float splashWordsAtMost = 0, wordsBefore = 0;
    // Steps frame by frame and compares the scene names from before and after each step, so that a
    // change is checked against the cover of the very frame it happened in. One change spread over
    // two frames would add a second S.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const std::string before = scenes();
            world.Step();
            const float curtain = visibility("Curtain"), words = visibility("Curtain words");
            const float splash = visibility("Splash words");
            splashWordsAtMost = std::max(splashWordsAtMost, splash);
            if (words > 0) {
                EXPECT_EQ(curtain, 1) << "frame " << frame;
                EXPECT_EQ(splash, 0) << "frame " << frame;
                if (wordsBefore == 0) seen += 'W';
            }
            wordsBefore = words;
            if (scenes() != before) {
                EXPECT_EQ(curtain, 1) << before << " became " << scenes() << " at frame " << frame;
                seen += 'S';
            }
        }
    };
    watch(150);
    EXPECT_EQ(splashWordsAtMost, 1) << "the splash said its words";
    EXPECT_EQ(SceneCollections::Current()->title, "One");
    SceneCollections::Open(Assets::Load<SceneCollection>("Second"));
    watch(90);
    EXPECT_EQ(SceneCollections::Current()->title, "Two");
    EXPECT_EQ(seen, "WSWS") << "each change showed the words, then changed the scenes";
    EXPECT_EQ(visibility("Curtain"), 0) << "and took the screen down";
}

/// Takes half a second to set itself up once its scene opens, and plays its feedback as it starts.
class Settler : public Component {
public:
    bool settled = false;

    void FirstFrame() override {
        // Hands the started routine to the collections, which keep the cover up while it runs. The
        // feedback starts right after, still behind the cover, and has to wait for it to go.
        SceneCollections::HoldCover(StartOwn(Settle()));
        GetComponent<FeedbackPlayer>()->Play();
    }

private:
    // Waits in game time, so at a time scale of zero it does not get to the end; the last part of
    // the test depends on that.
    Routine Settle() {
        co_yield WaitSeconds{0.5f};
        settled = true;
    }
};

TEST(SceneCollections, WhatTheNewScenesSetUpIsDoneBehindTheCoverAndTheirFeedbackIsSeenWhole) {
    World world({.files = {{"project.json", R"({"firstScene": "Home",
            "collections": {"startWith": "First", "loadingScreen": "Curtain", "keptScenes": ["Home"]}})"},
                           {"Curtain.json", R"({"components": [{"$type": "Panel", "fadeSeconds": 0.25}]})"},
                           {"First.json", R"({"$type": "SceneCollection", "title": "One", "scenes": ["A"]})"},
                           {"Scenes/Home.json", "{}"},
                           {"Scenes/A.json", R"({"objects": [{"name": "Settler", "$id": "settler", "components": [
                               {"$type": "FeedbackPlayer", "seconds": 0.5, "punch": "@settler", "punchScale": 2},
                               {"$type": "Settler"}]}]})"}}});
    world.Register<Settler>();
    int framesInView = 0;
    float punchedInView = 1;
    for (int frame = 0; frame < 180; ++frame) {
        world.Step();
        const Ref<SceneObject> settler = FindObjectNamed("Settler");
        if (!settler || world.Get<Panel>("Curtain").Visibility() == 1) continue;
        EXPECT_TRUE(settler->GetComponent<Settler>()->settled) << "frame " << frame;
        const float scale = settler->GetTransform().LocalScale().x;
        // The cover is already fading here, so the object can be seen although the change is not
        // over.
        if (SceneCollections::IsChanging()) {
            EXPECT_EQ(scale, 1) << "frame " << frame << ": the punch waits for the cover to go";
        } else {
            punchedInView = std::max(punchedInView, scale);
        }
        ++framesInView;
    }
    EXPECT_GT(framesInView, 60);
    EXPECT_GT(punchedInView, 1.4f) << "the punch is seen from its height";

    // A hold that stalls, as a wait in game time does while the game stands still, is let go.
    Time::SetScale(0);
    // Opening the collection that is already open loads its scene again, so there is a new Settler
    // whose wait cannot end.
    SceneCollections::Open(Assets::Load<SceneCollection>("First"));
    world.StepSeconds(2.5f);
    // After 2.5 seconds the stalled hold still keeps the cover whole; by 4 seconds it has been
    // dropped and the cover has faded, with settled still false.
    EXPECT_EQ(world.Get<Panel>("Curtain").Visibility(), 1);
    world.StepSeconds(1.5f);
    EXPECT_FALSE(FindObjectNamed("Settler")->GetComponent<Settler>()->settled);
    EXPECT_EQ(world.Get<Panel>("Curtain").Visibility(), 0);
}

TEST(Graph, CallsWaitsBranchesAndPassesResultsOn) {
    World world;
    world.Register<Probe>();
    // The start steps send Say with hello, which reaches Note as $result. Ask takes its then
    // branch for true and its else branch for false, and there the empty field other leads on to a
    // further else.
    const auto object = world.Add(R"({"name": "g", "components": [{"$type": "Probe"}, {"$type": "Graph",
        "start": [{"method": "Send", "arguments": ["Say", "hello"]}],
        "events": {
            "Say": [{"find": "Probe", "method": "Note", "arguments": ["$result"]}],
            "Ask": [{"then": [{"wait": 1, "realTime": true, "method": "Note", "arguments": ["yes"]}],
                     "else": [{"find": "Probe", "field": "other", "else": [{"method": "Note", "arguments": ["alone"]}]}]},
                    {"method": "Note", "arguments": ["end"]}],
            "Ring": [{"method": "Send", "arguments": ["Ring"]}]}}]})");
    world.Step();
    EXPECT_THAT(Probe::Diary(), HasSubstr("g.hello"));

    object->GetComponent<Probe>()->SetEnabled(false);
    Probe::Diary();
    Time::SetScale(0);
    // Two runs of Ask overlap: the first, with true, waits a second, while the second goes
    // straight to alone and end. The wait is in real time and so passes although the time scale is
    // zero.
    for (const Value answer : {true, false}) Graph::Send(*object, "Ask", {&answer, 1});
    // An event that the graph has no entry for is passed over without an error.
    Graph::Send(*object, "Unheard of");
    EXPECT_EQ(Probe::Diary(), "g.alone g.end");
    world.StepSeconds(1);
    EXPECT_EQ(Probe::Diary(), "g.yes g.end");

    // Ring sends itself again and again, and the graph cuts it off with a single error.
    Graph::Send(*object, "Ring");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("deep")));
}

TEST(NamedPool, ReusesFreeCopiesAndPutsUpWithDestroyedOnes) {
    World world({.files = {{"Spark.json", R"({"components": [{"$type": "Lifetime", "seconds": 0.5}]})"}}});
    NamedPool& pool = world.AddWith<ObjectPools>(R"({"$type": "ObjectPools"})")
                          ->AddPool("p", Assets::Load<SceneObject>("Spark"), 0, 2);
    const auto use = [&] {
        const Ref<SceneObject> copy = pool.Take();
        copy->SetParent({});
        copy->SetActive(true);
        return copy;
    };
    const auto first = use(), second = use();
    EXPECT_NE(first, second);
    // Both copies are in use and the pool holds at most two, so the third request gets the oldest
    // one back.
    EXPECT_EQ(use(), first);

    Destroy(first);
    // 0.6 seconds outlast the Lifetime of 0.5, so the second copy is free again. The first is gone
    // for good, and the last request must still get a copy.
    world.StepSeconds(0.6f);
    EXPECT_EQ(use(), second);
    EXPECT_TRUE(use());
}

TEST(Tween, CompletesPausesAndGoesWithItsTarget) {
    World world;
    Transform& target = world.Add("{}")->GetTransform();
    std::string heard;
    const auto launch = [&](Ref<Tween> tween) {
        tween->onComplete = [&] { heard += "complete "; };
        tween->onPause = [&] { heard += "pause "; };
        return tween;
    };
    const auto move = launch(Tween::Move(target, {4, 0, 0}, 1)), scale = launch(Tween::Scale(target, Vector3(5), 1));
    world.StepSeconds(0.5f);
    scale->Pause();
    world.StepSeconds(0.6f);
    EXPECT_EQ(target.Position(), Vector3(4, 0, 0));
    // Paused halfway through its time, the scale has gone from 1 to 4, three of the four units to
    // 5, as the easing runs ahead at first.
    EXPECT_THAT(target.LocalScale(), IsNear(Vector3(4)));
    EXPECT_FALSE(move);

    Destroy(target.Owner());
    world.Step(2);
    EXPECT_FALSE(scale);
    EXPECT_EQ(heard, "pause complete ");
}

TEST(PathAnimation, GoesRoundAtASteadySpeed) {
    World world;
    // The waypoints lie unevenly, 6 units from the first to the second and 26 from the second to
    // the third, so equal time for each stretch would make the strides differ more than fourfold.
    const Transform& rider = world
                                 .Add(R"({"components": [{"$type": "PathAnimation", "duration": 4, "loop": true,
        "waypoints": [[0, 0, 0], [6, 0, 0], [30, 0, 10], [0, 5, 20]]}]})")
                                 ->GetTransform();
    std::vector<float> strides;
    // 240 steps are the 4 seconds of one round, so the rider must be back at the first waypoint.
    for (int i = 0; i < 240; ++i) {
        const Vector3 before = rider.Position();
        world.Step();
        strides.push_back(glm::distance(before, rider.Position()));
    }
    EXPECT_THAT(rider.Position(), IsNear(Vector3(), 0.01f));
    EXPECT_LT(std::ranges::max(strides), 1.1f * std::ranges::min(strides));
}

TEST(AppEvents, TheFilesStayBounded) {
    World world;
    // Each quote in the name is escaped to two bytes, so 700 events of over 2000 bytes come to
    // more than 1.4 million bytes in all.
    for (int i = 0; i < 700; ++i) AppEvents::LogAppEvent(std::string(1000, '"'), 2.5f, {{"n", i}});
    const std::string path = world.data / AppEvents::FILE_NAME;
    EXPECT_THAT(*ReadWholeFile(path), testing::EndsWith("\\\"\",\"value\":2.5,\"parameters\":{\"n\":699}}\n"));
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(world.data.Path())) total += file.file_size();
    EXPECT_LE(total, 2 * LARGEST_EVENT_FILE);
}

}  // namespace Testing
