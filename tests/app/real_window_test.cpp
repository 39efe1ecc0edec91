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

TEST(RealWindow, TakesAClickOnAButtonAndPlaysOnWithoutASoundDevice) {
    const TemporaryFolder content, data;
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
    const std::string log = ReadWholeFile(data / "log").value_or("");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output << log;
    // The sound libraries keep their own dozen lines to themselves.
    EXPECT_THAT(log, testing::StartsWith("[warning] There is no sound device; playing silently\n"));
    EXPECT_THAT(log, Not(HasSubstr("lib")));
    EXPECT_THAT(Bitmap::FromPng(ReadWholeFile(data / "last.png").value()).At(50, 50), IsColor("#00ff00"));
}

}  // namespace
}  // namespace Testing
