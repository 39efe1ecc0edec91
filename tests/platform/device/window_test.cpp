/*
 * Posts made-up SDL events and checks what comes of them in input, pause notices and screen size.
 * Deliver queues an event, has the shown window read it and steps the world, so results are ready
 * when it returns. The pause test leaves the reading to the engine's own loop, and the browser
 * test looks only at logged messages.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include "platform/device/application.h"
#include "platform/device/browser.h"
#include "platform/device/cursor.h"
#include "platform/device/haptics.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// Brings the window back as soon as it has gone, and closes it after that.
class PauseListener : public Component {
public:
    // The listener itself queues the event that ends the pause. The step that follows is what
    // quits, so without it Run would not return.
    void ApplicationPaused(bool paused) override {
        heard += paused ? "pause " : "resume ";
        SDL_Event gained{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}};
        if (paused) SDL_PushEvent(&gained);
    }
    void FrameStep() override {
        heard += "step ";
        Application::Current().Quit();
    }

    std::string heard;
};

/// A window as the player has it, but on SDL's off-screen driver, with events that the test posts.
class ShownWindow : public testing::Test {
protected:
    // The hint has to be set before the window opens, because SDL chooses its driver when video
    // starts. Members are built before this body runs, so the world already exists.
    ShownWindow() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Display::Current().OpenWindow("Test", 200, 100);
        Window::Shown()->ReadEvents();
    }

    void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        Window::Shown()->ReadEvents();
        world.Step();
    }

    World world;
};

TEST_F(ShownWindow, FingersTheMouseAndKeysArriveInScreenPixels) {
    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.1f}});
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 150, .y = 80}});
    ASSERT_EQ(Input::Touches().size(), 2u);
    // SDL counts y down from the top, the game up from the bottom: 0.25 * 200 = 50 and 100 - 0.1 *
    // 100 = 90. The mouse comes in pixels, so only its y is turned over: 100 - 80 = 20.
    EXPECT_THAT(Input::Touches()[0].position, IsNear(Vector2(50, 90)));
    EXPECT_THAT(Input::Touches()[1].position, IsNear(Vector2(150, 20)));

    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_w, KeyCode::W}, {SDLK_F12, KeyCode::F12}, {SDLK_KP_9, KeyCode::Keypad9}, {SDLK_LEFT, KeyCode::LeftArrow}};
    for (const auto& [theirs, ours] : keys) {
        Deliver({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = theirs}}});
        EXPECT_TRUE(Input::WasPressed(ours)) << theirs;
    }
}

TEST_F(ShownWindow, LosingTheForegroundPausesTheApplication) {
    const auto listener = SceneObject::Create("")->AddComponent<PauseListener>();
    SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&lost);
    world.GetEngine().Run();
    EXPECT_EQ(listener->heard, "pause resume step ");
}

TEST_F(ShownWindow, ItSurvivesHavingNoSizeAndHardwareThatIsNotThere) {
    SDL_SetWindowSize(Window::Shown()->Handle(), 1, 1);
    // The event claims 0 by 0, yet the screen size must stay at least one pixel each way.
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 0, .data2 = 0}});
    EXPECT_EQ(Application::Current().screenSize, Vector2(1, 1));

    Haptics::Play({.alsoRumble = true});
    Cursor::SetLockMode(CursorLockMode::Locked);
    world.Step();
}

TEST(Browser, OnlyWebAddressesAreOpened) {
    World world;
    for (const char* address : {"file:///bin/sh", "--help", "", "https://a\nb"}) {
        OpenWebAddress(address);
        // Exactly one warning for each address. The last begins like a web address but holds a
        // line break, so a good beginning is not enough.
        EXPECT_THAT(world.TakeWarnings(), ElementsAre(HasSubstr("not a web address")));
    }
    OpenWebAddress("https://example.org/?a=1&b=2");
    EXPECT_THAT(world.TakeInfos(), ElementsAre("Opening https://example.org/?a=1&b=2"));
}

}  // namespace
}  // namespace Testing
