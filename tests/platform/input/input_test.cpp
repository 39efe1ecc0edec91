/*
 * Feeds raw touches, mouse moves and keys to InputFeed, steps the world and reads the outcome
 * through Input. What is fed between two steps becomes visible at the next one, so each test feeds
 * first and steps afterwards. InputScript does the same feeding from lines of JSON, each tied to a
 * frame number.
 */
#include "platform/input/input_script.h"
#include "tests/support/world.h"

namespace Testing {

TEST(Input, AQuickTapIsSeenToBeginAndThenToEnd) {
    World world;
    InputFeed::TouchDown(77, {10, 20});
    InputFeed::TouchUp(77, {13, 20});
    // Down and up were both fed before this step, but the end is held back by one step so that a
    // game reading once a frame still sees the beginning. The touch is gone at the third step.
    world.Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::WasPressed(KeyCode::Mouse0));
    world.Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(3, 0));
    EXPECT_EQ(Input::MousePosition(), Vector2(13, 20));
    world.Step();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST(Input, TheMouseIsAFingerAndAPauseLetsGoOfEverything) {
    World world;
    InputFeed::MouseMove({5, 5}, {});
    InputFeed::Key(KeyCode::Mouse0, true);
    InputFeed::Key(KeyCode::D, true);
    world.Step(10);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(5, 5));
    EXPECT_EQ(Input::RawAxis("Horizontal"), 1);
    // The raw axis jumps to 1 at once, while the smoothed one has gone halfway after ten steps,
    // 0.05 a step on average.
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 1e-4);

    world.GetEngine().SetPaused(true);
    world.Step();
    // A pause cancels the touch and does not end it, so that a game can tell it from a finger
    // lifted on purpose.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::WasReleased(KeyCode::D));
    EXPECT_FALSE(Input::IsAnyKeyHeld());
}

TEST(Input, AFingerTakesTheLowestIdThatNoTouchHas) {
    World world;
    const auto ids = [] {
        std::string ids;
        for (const Touch& touch : Input::Touches()) ids += std::to_string(touch.fingerId);
        return ids;
    };
    for (int finger : {10, 11, 12, 13}) InputFeed::TouchDown(finger, {1, 1});
    world.Step();
    InputFeed::TouchUp(11, {1, 1});
    InputFeed::TouchUp(12, {1, 1});
    // The first step shows the two touches as ended, the second removes them and frees ids 1 and
    // 2.
    world.Step(2);
    EXPECT_EQ(ids(), "03");
    for (int finger : {14, 15, 16}) InputFeed::TouchDown(finger, {2, 2});
    InputFeed::TouchMove(13, {5, 5});
    world.Step();
    // Fingers 14, 15 and 16 take 1, 2 and then 4, as 3 still belongs to finger 13. The list keeps
    // the order of arrival, not of ids.
    EXPECT_EQ(ids(), "03124");
    EXPECT_EQ(Input::Touches()[1].position, Vector2(5, 5));
}

TEST(InputScript, FeedsEachLineInItsFrameAndRefusesBadOnes) {
    World world;
    // The lines are out of frame order with a blank one between them, and the key is given once by
    // name and once by number.
    InputScript script = InputScript::Parse(R"({"frame": 3, "key": "up", "code": "Space"}

        {"frame": 2, "key": "down", "code": 32})");
    std::string held;
    for (int frame = 1; frame <= 3; ++frame) {
        script.Feed(frame);
        world.Step();
        held += Input::IsHeld(KeyCode::Space) ? 'x' : '.';
    }
    EXPECT_EQ(held, ".x.");
    const struct {
        const char* line;
        const char* error;
    } bad[] = {
        {"{", "bad JSON"},
        {R"({"frame": 1})", "expected \"touch\""},
        {R"({"touch": "down"})", "expected \"touch\" with \"at\""},
        {R"({"key": "move", "code": 32})", "expected \"touch\""},
        {R"({"key": "down", "code": 99999})", "/code expected one of"},
        {R"({"touch": "down", "at": [1, 1], "finger": -1})", "\"finger\" is -1"},
    };
    for (const auto& [line, error] : bad) {
        try {
            InputScript::Parse(line);
            // Reached only if the bad line was accepted.
            ADD_FAILURE() << line;
        } catch (const FormatError& thrown) {
            EXPECT_THAT(thrown.what(), HasSubstr(error));
        }
    }
}

}  // namespace Testing
