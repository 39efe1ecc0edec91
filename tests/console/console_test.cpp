/*
 * Drives the debug console as a user would, by finding its texts in what `Gui` last showed and
 * tapping where they are. The fixture adds one console and steps a frame; after that a tap needs
 * another frame before its effect can be read, which the click helpers see to. The tests cover the
 * log page, the fact pages and their buttons, dragging, screenshots, labels and scene changes. The
 * last one has a world of its own, because it needs the labels to be absent.
 */
#include <filesystem>

#include "console/debug_controller.h"
#include "console/screenshot_file.h"
#include "platform/base/files.h"
#include "platform/content/assets.h"
#include "platform/content/scenes.h"
#include "platform/device/application.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/render/quality.h"
#include "platform/scene/game_time.h"
#include "platform/ui/button.h"
#include "platform/ui/gui.h"
#include "tests/support/fingers.h"

namespace Testing {
namespace {

using namespace Orla::DEBUG;
using testing::ContainsRegex;
using testing::Not;

constexpr const char* CONSOLE = R"({"$template": "DebugConsole"})";

std::string AllShown() {
    std::string all;
    for (const Gui::ShownText& shown : Gui::Shown()) all += shown.text + "\n";
    return all;
}

/// The first text in view that holds `part`.
Gui::ShownText Showing(std::string_view part) {
    for (const Gui::ShownText& shown : Gui::Shown()) {
        if (shown.text.find(part) != shown.text.npos) return shown;
    }
    // Throwing ends the test at once and lists what was in view.
    throw NotFound(fmt::format("\"{}\" is not among:\n{}", part, AllShown()));
}

class DebugConsole : public testing::Test {
protected:
    DebugConsole() {
        world.Add(CONSOLE);
        world.Step();
    }

    void Click(std::string_view part) {
        Tap(world, Showing(part).area.Center());
        world.Step();
    }

    /// The last, since a fact and its button may read alike.
    void ClickButton(std::string_view text) {
        const auto shown = Gui::Shown();
        Tap(world,
            std::find_if(shown.rbegin(), shown.rend(), [&](auto& it) { return it.text == text; })->area.Center());
        world.Step();
    }

    // The console must be folded up when this is called: "FPS" is a toggle, and would close an
    // open one.
    void Open(std::string_view page) {
        Click("FPS");
        Click(page);
    }

    // The labels are shipped along because the console stays hidden without them.
    World world{{.shipped = {"DebugConsole.json", "LocalizationData.json"},
                 .files = {{"Scenes/Empty.json", R"({"objects": []})"}}}};
};

TEST_F(DebugConsole, ShowsTheRealFrameRateWhateverTheTimeScale) {
    // Measured in game time, 60 real frames a second would read as 120 at half speed, and at scale
    // 0 there would be no time to divide by.
    for (const float scale : {0.5f, 0.0f}) {
        Time::SetScale(scale);
        world.StepSeconds(1.1f);
        EXPECT_EQ(Showing("FPS").text, "FPS: 60") << scale;
    }
}

TEST_F(DebugConsole, CountsAndColoursEachLevel) {
    const struct {
        LogLevel level;
        std::string type, counter;
        Color entry, button;
    } cases[] = {
        {LogLevel::Info, "Info", "Info [1]", WHITE, WHITE},
        {LogLevel::Assert, "Fatal", "Fatal [1]", RED, WHITE},
        {LogLevel::Warning, "Warning", "Warning [1]", YELLOW, YELLOW},
        {LogLevel::Exception, "Error", "Error [1]", RED, RED},
        {LogLevel::Error, "Error", "Error [2]", RED, RED},
    };
    Click("FPS");
    // The cases share one console, so their order matters: counts and the button's colour carry
    // over. An exception and an error go to the same counter, hence "Error [2]" in the last case.
    for (const auto& [level, type, counter, entry, button] : cases) {
        // `%s` and `##` must be shown as written, not taken for formatting. The message also
        // becomes part of a pattern below, so it must hold nothing special to regular expressions.
        const std::string message = fmt::format("100%s ## of {}", int(level));
        Log::Write(level, message);
        world.Step();
        EXPECT_THAT(Showing(message).text, ContainsRegex("^\\[" + type + "\\] \\[..:..:..\\] " + message + "$"));
        EXPECT_EQ(Showing(message).color, entry) << counter;
        EXPECT_EQ(Showing("FPS").color, button) << counter;
        EXPECT_THAT(AllShown(), HasSubstr(counter));
    }
    Log::Write(LogLevel(9), "of no level");
    world.Step();
    EXPECT_THAT(AllShown(), Not(HasSubstr("of no level")));
    world.TakeErrors();

    Click("Clear");
    EXPECT_EQ(Showing("FPS").color, WHITE);
    EXPECT_THAT(AllShown(), testing::AllOf(HasSubstr("Error [0]"), Not(HasSubstr("100%"))));
}

TEST_F(DebugConsole, TheSelectionStaysOnItsEntryUntilThatIsDropped) {
    Click("FPS");
    Log::Info("first");
    Log::Info("second", "Home/Rotor");
    world.Step();
    Click("second");
    // This switches the info entries off. The list loses its lines, but the selected entry's
    // details stay, with its place in the scene and in the source.
    Click("Info [2]");
    EXPECT_THAT(AllShown(), Not(HasSubstr("[Info]")));
    EXPECT_THAT(Showing("second").text, ContainsRegex("Home/Rotor.*console_test.cpp:[0-9]+"));

    Click("Info [2]");
    // Two entries plus 9999 fillers make 10001, one more than is kept. "first" is dropped and
    // "second" becomes the oldest, while the counter still includes the dropped one. One more
    // entry then pushes out "second" and its details.
    for (int i = 1; i < LogPage::MOST_ENTRIES; ++i) Log::Info(fmt::format("filler {}.", i));
    world.Step();
    EXPECT_THAT(AllShown(),
                testing::AllOf(HasSubstr("Info [10001]"), HasSubstr("second\r\n"), Not(HasSubstr("first"))));
    Log::Info("one more");
    world.Step();
    EXPECT_THAT(AllShown(), Not(HasSubstr("second")));

    // The pointer has to be over the list for the wheel to reach it. The full stop keeps "filler
    // 2." from matching "filler 20.", and the scroll is far longer than the list, so it ends at
    // the bottom.
    InputFeed::MouseMove(Showing("filler 2.").area.Center(), {});
    InputFeed::Scroll(-1e5f);
    world.Step(3);
    EXPECT_THAT(AllShown(), HasSubstr("one more"));
}

TEST_F(DebugConsole, EveryPageShowsItsFacts) {
    const std::pair<std::string, std::string> cases[] = {
        {"Memory", "Total reserved: [1-9][0-9]*MB"},
        {"DrawCall", "才能显示DrawCall"},
        {"System", "Processor count: [1-9].*Graphics device: n/a.*Device type: Desktop"},
        {"Screen", "Screen size: 1280 x 720"},
        {"Quality", "Current level: ."},
        {"Time", "Date and time: 2.../../.. ..:..:..\nSeconds since start-up: 0\nTime scale: 1\n"},
        {"Environment", "Product name: Gunship.*Professional edition: False\nNetwork: ."},
    };
    Click("FPS");
    for (const auto& [page, facts] : cases) {
        EXPECT_EQ(Showing(page).color, GRAY);
        Click(page);
        EXPECT_EQ(Showing(page).color, WHITE);
        EXPECT_THAT(AllShown(), ContainsRegex(facts));
    }
    Click("FPS");
    // Folded up, the console shows just its title and the FPS button.
    EXPECT_EQ(Gui::Shown().size(), 2u);
}

TEST_F(DebugConsole, ItsButtonsAct) {
    Open("Time");
    ClickButton("0.2 ×");
    EXPECT_EQ(Time::Scale(), 0.2f);

    Click("Quality");
    // As many clicks as there are levels reach the lowest from anywhere, with at least one click
    // to spare at the bottom. From there one click fewer leads exactly to the highest.
    for (int i = 0; i < Quality::LevelCount(); ++i) ClickButton("Lower");
    EXPECT_THAT(AllShown(), HasSubstr(" [最低]"));
    for (int i = 1; i < Quality::LevelCount(); ++i) ClickButton("Higher");
    EXPECT_THAT(AllShown(), HasSubstr(" [最高]"));

    Click("Screen");
    const bool neverSlept = Screen::NeverSleeps();
    ClickButton("Sleep timeout");
    ClickButton("Full screen");
    EXPECT_NE(Screen::NeverSleeps(), neverSlept);
    EXPECT_TRUE(Screen::IsFullScreen());

    Click("Memory");
    ClickButton("Collect garbage");
    const Bitmap before = world.Capture();
    ClickButton("Unload unused assets");
    const Rect title = Showing("Debugger").area;
    const int row = int(title.Center().y) * before.width;
    // Unloading must spare what the console itself draws with, so 700 pixels from the left edge
    // along the title's row have to be the same before and after. `row` is the index of that row's
    // first pixel.
    EXPECT_TRUE(std::equal(&before.pixels[row], &before.pixels[row + 700], &world.Capture().pixels[row]));

    Click("Environment");
    ClickButton("Quit");
    EXPECT_TRUE(Application::Current().quitAsked);
}

TEST_F(DebugConsole, KeepsItsTouchesFromTheGameAndCanBeDraggedAside) {
    world.Add(R"({"components": [{"$type": "Canvas"}], "children": [
        {"name": "Pad", "components": [{"$type": "Image"}, {"$type": "Button"}]}]})");
    int clicks = 0;
    world.Get<Button>("Pad").onClick.Add(&world, [&] { ++clicks; });

    const Vector2 title = Showing("Debugger").area.Center();
    Finger finger(world);
    finger.Press(title).Drag({1200, -300}, 2);
    EXPECT_TRUE(Gui::IsControlActive());
    EXPECT_TRUE(Input::Touches().empty() && !Input::IsAnyKeyHeld());
    finger.Lift();
    EXPECT_EQ(clicks, 0);
    // With the console dragged away, the same spot now reaches the button. This shows that the pad
    // did lie under the title, so the count of 0 above means that the console kept the touch.
    Tap(world, title);
    EXPECT_EQ(clicks, 1);

    const Rect collapsed = Showing("FPS").area;
    Click("FPS");
    // Dragged far to the right, the console must still open within the 1280 pixels, and folding it
    // must bring it back to exactly where it was.
    EXPECT_LE(Showing("Environment").area.max.x, 1280);
    Click("FPS");
    EXPECT_EQ(Showing("FPS").area, collapsed);
}

TEST_F(DebugConsole, AScreenshotLeavesItOutAndOverwritesNothing) {
    const Color32 background = world.Capture().At(1000, 100);
    Open("Screen");
    // Makes sure that the open console covers something, or the count of background pixels below
    // would prove nothing.
    ASSERT_NE(world.Capture().At(350, 715), background);
    ClickButton("Screenshot");
    world.Step();
    EXPECT_THAT(AllShown(), HasSubstr("Screenshot"));

    const std::string file = std::filesystem::directory_iterator(world.data / "DCIM/ScreenShot")->path();
    const Bitmap picture = Bitmap::FromPng(ReadWholeFile(file).value());
    // Every pixel is background, so no part of the console got into the picture.
    EXPECT_EQ(std::ranges::count(picture.pixels, background), 1280 * 720);

    // The name's hour runs on a twelve-hour clock, so 15:05:07 becomes 030507. The call only picks
    // a name; writing the file is what makes the next call move on to "_2".
    for (const std::string name : {"ScreenShotImage_20240309030507.png", "ScreenShotImage_20240309030507_2.png"}) {
        EXPECT_EQ(NewScreenshotFile({2024, 3, 9, 15, 5, 7}), world.data / ("DCIM/ScreenShot/" + name));
        world.data.Write("DCIM/ScreenShot/" + name, "");
    }
}

TEST_F(DebugConsole, ComesBackFromAScreenshotThatCannotBeWritten) {
    // With a file of that name in the way, the screenshot folder can't be made.
    world.data.Write("DCIM", "a file in the folder's place");
    Open("Screen");
    ClickButton("Screenshot");
    world.Step();
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("ScreenShotImage_")));
    EXPECT_THAT(AllShown(), HasSubstr("Screenshot"));
}

TEST_F(DebugConsole, OutlastsSceneLoadsAndKeepsItsDeviceIdentifier) {
    Scenes::Load("Empty", LoadSceneMode::Single, Work::Own);
    world.Step(2);
    Open("System");
    const std::string identifier = Showing("Device identifier").text;
    world.Restart();
    // Read again after the restart, the identifier must match the one shown before, so it can't be
    // made anew for each run.
    EXPECT_EQ("Device identifier: " + DeviceFacts::Read().uniqueIdentifier, identifier);
}

TEST_F(DebugConsole, HasEveryLabelInBothLanguages) {
    Localization& labels = *Assets::Load<Localization>("LocalizationData");
    // Labels are indexes into the key list and `Quit` is the highest, so the size is one more than
    // its number.
    ASSERT_EQ(labels.LanguageKey.size(), std::size_t(Label::Quit) + 1);
    for (std::size_t i = 0; i < labels.LanguageKey.size(); ++i) {
        // An empty key marks a number without a label, which must be empty in both languages,
        // while a filled one must be filled in both.
        EXPECT_EQ(labels.LanguageEnglish.at(i).empty(), labels.LanguageKey[i].empty()) << i;
        EXPECT_EQ(labels.LanguageChinese.at(i).empty(), labels.LanguageKey[i].empty()) << i;
    }
    labels.Language = LanguageType::Chinese;
    // Only entries 0 and 1 are left in Chinese. Number 2 then falls back on its key, and numbers
    // outside the key list give "<None>".
    labels.LanguageChinese.resize(2);
    EXPECT_EQ(labels.LanguageValue(1), "帧率");
    EXPECT_EQ(labels.LanguageValue(2), "ConsoleTab");
    EXPECT_EQ(labels.LanguageValue(-1), "<None>");
    EXPECT_EQ(labels.LanguageValue(86), "<None>");
}

TEST_F(DebugConsole, PutsUpWithATwinAndATinyScreen) {
    Click("FPS");
    world.Add(CONSOLE);
    // Both consoles have to be laid out and drawn in a single pixel, and be back once the screen
    // has its size again.
    Application::Current().screenSize = {1, 1};
    world.Step(2);
    EXPECT_EQ(world.Capture().width, 1);
    Application::Current().screenSize = {1280, 720};
    world.Step();
    EXPECT_EQ(std::ranges::count(Gui::Shown(), "Debugger", &Gui::ShownText::text), 2);
}

TEST(DebugConsoleWithoutLabels, SaysSoAndStaysHidden) {
    World world({.shipped = {"DebugConsole.json"}});
    world.Add(CONSOLE);
    world.Step(2);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("丢失本地化配置文件！"));
    EXPECT_FALSE(DebugController::Instance()->AllowDebugging);
    EXPECT_EQ(AllShown(), "");
}

}  // namespace
}  // namespace Testing
