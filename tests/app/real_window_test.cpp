/*
 * Runs the program in real windows on virtual displays, where the headless tests can't reach. One
 * test has a shell script click a button and then ask the game to quit, and checks the log and the
 * last picture. The other asks for windows of several sizes on a 1280x720 screen and checks which
 * of them are shrunk, and what is said about it.
 */
#include "platform/base/files.h"
#include "tests/support/program.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// Runs the game that follows its first argument, the log's path. It clicks until the game says so, and then asks it to
/// quit.
constexpr const char* CLICKER = R"(
    log=$1; shift
    "$@" 2>"$log" &
    until grep -q Clicked "$log"; do
        kill -0 $! || exit 9
        xdotool search --onlyvisible --name Gunship mousemove --window %1 290 20 click 1
    done
    kill $!; wait $!)";

// `sh -c` takes the word after the script as `$0`, so the second "sh" fills that place, the log's
// path is `$1`, and what is left after the `shift` is the game's command line.
TEST(RealWindow, TakesAClickOnAButtonAndPlaysOnWithoutASoundDevice) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    // The button is 60 by 40 in the top right corner of a 320 by 200 window, so it spans 260 to
    // 320 across and 0 to 40 down, and the script's 290, 20 is its middle. The panel is switched
    // on before the message is logged, so once the script sees "Clicked" the green is already due
    // in the last picture.
    content.Write("Scenes/Menu.json",
                  R"({"objects": [{"components": [{"$type": "Canvas", "scaling": "Pixels"}], "children": [
        {"$id": "panel", "active": false, "components": [{"$type": "Image", "color": "#00ff00"}]},
        {"components": [
            {"$type": "RectTransform", "anchor": "TopRight", "size": [60, 40]},
            {"$type": "Image"},
            {"$type": "Actions", "$id": "say", "actionsList": [{"$type": "ActionDebugMessage", "message": "Clicked"}]},
            {"$type": "Button", "onClick": [{"target": "@panel", "method": "SetActive", "arguments": [true]},
                                            {"target": "@say", "method": "Execute"}]}]}]}]})");

    // The count of frames only ends a run in which the click never arrives. The sound card that the mixer is sent to
    // is not there, wherever the test runs.
    const Outcome outcome = RunProgram({"env",
                                        "-u",
                                        "ALSOFT_LOGLEVEL",
                                        "ALSOFT_DRIVERS=alsa",
                                        "ALSA_CARD=NoSuchCard",
                                        "xvfb-run",
                                        "-n",
                                        "170",
                                        "-a",
                                        "sh",
                                        "-c",
                                        CLICKER,
                                        "sh",
                                        data / "log",
                                        ProgramPath(),
                                        "--content",
                                        content.Path(),
                                        "--data",
                                        data.Path(),
                                        "--scene",
                                        "Menu",
                                        "--size",
                                        "320x200",
                                        "--frames",
                                        "3000",
                                        "--screenshot",
                                        data / "last.png"});
    // The script sends the game's error stream to this file, so `outcome.output` lacks it and a
    // failure has to print both.
    const std::string log = ReadWholeFile(data / "log").value_or("");
    // The script ends with the game's own exit status. A game killed outright by the signal would
    // give 143, so 0 means that it took the request and quit in order; 9 means that the script
    // found it gone before the click had worked.
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output << log;
    // The sound libraries keep their own dozen lines to themselves.
    EXPECT_THAT(log, testing::StartsWith("[warning] There is no sound device; playing silently\n"));
    // ALSA starts its own messages with "ALSA lib".
    EXPECT_THAT(log, Not(HasSubstr("lib")));
    EXPECT_THAT(Bitmap::FromPng(ReadWholeFile(data / "last.png").value()).At(50, 50), IsColor("#00ff00"));
}

// A picture that was asked for keeps its size, window or not.
TEST(RealWindow, OneTooLargeForTheScreenIsMadeToFitItAndSaysSo) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    content.Write("Scenes/Field.json", R"({"objects": []})");
    // The shape is kept when a window shrinks: 800x1600 is limited by its height, 720 / 1600 =
    // 0.45, and 800 * 0.45 = 360. A window of exactly the screen's size fits. An empty `told`
    // means that no such warning may appear.
    const struct {
        std::vector<std::string> extra;
        std::string told;
    } cases[] = {
        {{"--size", "1920x1080"},
         "[warning] A window of 1920x1080 would not fit the screen's 1280x720, so it is 1280x720\n"},
        {{"--size", "800x1600"},
         "[warning] A window of 800x1600 would not fit the screen's 1280x720, so it is 360x720\n"},
        {{"--size", "1280x720"}, ""},
        {{"--size", "1920x1080", "--screenshot", data / "shot.png"}, ""},
    };
    for (const auto& [extra, told] : cases) {
        std::vector<std::string> command = {"env",
                                            "ALSOFT_DRIVERS=null",
                                            "xvfb-run",
                                            "-a",
                                            "-s",
                                            "-screen 0 1280x720x24",
                                            ProgramPath(),
                                            "--content",
                                            content.Path(),
                                            "--data",
                                            data.Path(),
                                            "--scene",
                                            "Field",
                                            "--frames",
                                            "5"};
        // In each case `extra[1]` is the size asked for, which is why it labels the failures
        // below.
        command.insert(command.end(), extra.begin(), extra.end());
        const Outcome outcome = RunProgram(command);
        EXPECT_EQ(outcome.exitCode, 0) << extra[1] << outcome.output;
        // The only other line is the one for the missing sound card.
        const std::size_t at = outcome.output.find("[warning] A window");
        EXPECT_EQ(at == outcome.output.npos ? "" : outcome.output.substr(at, outcome.output.find('\n', at) + 1 - at),
                  told)
            << extra[1];
    }
    // Of the cases, the last alone writes this file, and its picture is larger than the screen it
    // was made on.
    const Bitmap shot = Bitmap::FromPng(ReadWholeFile(data / "shot.png").value());
    EXPECT_EQ(shot.width, 1920);
    EXPECT_EQ(shot.height, 1080);
}

}  // namespace
}  // namespace Testing
