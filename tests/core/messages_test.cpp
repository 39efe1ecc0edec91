/*
 * Runs message actions and judges them by what a player could read at a given moment. Shown gives
 * the text only while the display is almost opaque, so an empty result covers a missing, a fading
 * and a closed display alike. The tests step the world by fractions of the one second that a
 * message lasts, with the game clock running or stopped.
 */
#include "core/services/audio_manager.h"
#include "platform/content/scenes.h"
#include "platform/scene/game_time.h"
#include "platform/scene/search.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/core/verbs.h"

namespace Testing {
namespace {

struct Messages : testing::Test {
    // `more` goes straight behind the time, so it must begin with a comma.
    static std::string Simple(std::string_view text, std::string_view more = {}) {
        return Verb("ActionSimpleMessageShow", fmt::format(R"("message": "{}", "time": 1{})", text, more));
    }
    /// The text of the display, if it can be read just now.
    static std::string Shown() {
        const Ref<CanvasGroup> group = FindComponentOfType<CanvasGroup>();
        return group && group->alpha > 0.99f ? FindComponentOfType<Text>()->text : "";
    }

    World world{{.shipped = {"Tessera/Messages", "Sounds/Boom.wav"}, .files = {SceneFile("Away")}}};
};

TEST_F(Messages, TheScreenStaysOpenBetweenTwoInARowAndThroughAPause) {
    const auto list = RunActions(world, Joined(Simple("one"), Simple("two")));
    world.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "one");
    // These 60 frames run from 0.5 to about 1.5 seconds, across the change from "one" to "two"; a
    // display that closed in between would read as empty in some frame.
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        ASSERT_NE(Shown(), "") << frame;
    }
    Time::SetScale(0);
    // Two seconds would outlast the message if it counted real time.
    world.StepSeconds(2);
    EXPECT_EQ(Shown(), "two");

    Time::SetScale(1);
    Finish(world, list);
    world.StepSeconds(0.5f);
    EXPECT_EQ(FindComponentOfType<CanvasGroup>()->alpha, 0);
}

TEST_F(Messages, AStopEndsTheVoiceAndTheNextRunHasItsFullTime) {
    const auto list = RunActions(world, Simple("hold on", R"(, "audioClip": "Sounds/Boom.wav")"));
    EXPECT_TRUE(world.Get<AudioSource>("voice_1").IsPlaying());
    list->Stop();
    // Far fewer than the 60 frames of the message: the stop cuts the wait short. The second run
    // must take them in full, so nothing of the stop may linger.
    EXPECT_LT(Finish(world, list), 5);
    EXPECT_FALSE(world.Get<AudioSource>("voice_1").IsPlaying());
    list->Execute();
    EXPECT_GE(Finish(world, list), 60);
}

TEST_F(Messages, TheDisplayGoesWithItsSceneAndTheNextMessageGetsANewOne) {
    RunActions(world, Simple("old"));
    world.StepSeconds(0.7f);
    Scenes::Load("Away", LoadSceneMode::Single, Work::Own);
    world.Step();
    EXPECT_EQ(Shown(), "");
    RunActions(world, Simple("new"));
    world.StepSeconds(0.8f);
    EXPECT_EQ(Shown(), "new");
}

TEST_F(Messages, AFloatingOneFacesTheCameraAndClosesInRealTime) {
    Time::SetScale(0);
    // The first object is the invoker, so the hostage has to stand before the camera.
    RunActions(world, Verb("ActionFloatingMessage", R"("message": "Help!", "target": "Invoker", "time": 1)"),
               Joined(Thing("Hostage", "", R"("position": [0, -2, 0], "rotation": [0, 70, 0])"), CAMERA));
    world.StepSeconds(0.5f);
    EXPECT_EQ(Shown(), "Help!");
    const Transform& place = FindComponentOfType<Canvas>()->GetTransform();
    EXPECT_THAT(place.Position(), IsNear(Vector3()));
    // The hostage is turned by 70 degrees, so a canvas that took over its rotation would fail
    // here.
    EXPECT_THAT(place.Forward(), IsNear(FORWARD));
    world.StepSeconds(0.4f);
    // At 0.9 seconds the message is already fading; by 1.1 its canvas is no longer a child of the
    // hostage.
    EXPECT_EQ(Shown(), "");
    world.StepSeconds(0.2f);
    EXPECT_EQ(world.Find("Hostage").ChildCount(), 0);
}

}  // namespace
}  // namespace Testing
