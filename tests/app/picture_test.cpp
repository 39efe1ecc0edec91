/*
 * Runs the program on a scene with a red box against blue and reads back the picture it saves,
 * both headless and in a window on a virtual display. The fixture writes the scene and builds the
 * command line, and the tests add a launcher in front and options behind. Two more tests cover the
 * failures: a path that can't be written and a missing display.
 */
#include "platform/base/files.h"
#include "tests/support/program.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

class ProgramPicture : public testing::Test {
protected:
    ProgramPicture() {
        content.Write("project.json", "{}");
        content.Write("Scenes/Box.json", R"({"objects": [
            {"components": [{"$type": "Camera", "background": "Color", "backgroundColor": "#0000ff"}]},
            {"position": [0, 1, 3], "components": [
                {"$type": "MeshRenderer", "mesh": "Box", "material": {"color": "#ff0000", "unlit": true}}]}]})");
    }

    /// `launcher` is what the command line starts with.
    Outcome Run(std::vector<std::string> launcher, std::vector<std::string> options) {
        launcher.insert(launcher.end(), {ProgramPath(), "--content", content.Path(), "--data", data.Path(), "--scene",
                                         "Box", "--frames", "3", "--size", "120x90"});
        launcher.insert(launcher.end(), options.begin(), options.end());
        return RunProgram(launcher);
    }

    void ExpectTheBox(const Outcome& outcome) {
        // This comes first because a failed run may leave no file, and `value()` below would then
        // throw instead of showing the program's output.
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        const Bitmap picture = Bitmap::FromPng(ReadWholeFile(file).value());
        ASSERT_EQ(Vector2(picture.width, picture.height), Vector2(120, 90));
        // In 90 rows, a flip would send row 70 to 19 and row 20 to 69, so an upside-down picture
        // would fail as well.
        EXPECT_THAT(picture.At(60, 70), IsColor("#ff0000"));
        EXPECT_THAT(picture.At(60, 20), IsColor("#0000ff"));
    }

    const std::vector<std::string> noDisplay = {
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER"};
    const TemporaryFolder content, data;
    // Nothing here makes the `shots` folder, so the program has to. `data` must stay declared
    // above, since this path is built from it.
    const std::string file = data / "shots/last.png";
};

TEST_F(ProgramPicture, IsSavedWithoutADisplay) { ExpectTheBox(Run(noDisplay, {"--headless", "--screenshot", file})); }

TEST_F(ProgramPicture, IsSavedFromARealWindow) {
    ExpectTheBox(Run({"xvfb-run", "-n", "140", "-a"}, {"--screenshot", file}));
}

TEST_F(ProgramPicture, ThatCannotBeWrittenIsAFailure) {
    // The path given is that of an existing folder, which can't be opened as a picture file.
    const Outcome outcome = Run({}, {"--headless", "--screenshot", data.Path()});
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, HasSubstr("cannot be written"));
}

TEST_F(ProgramPicture, NeedsADisplayUnlessItIsHeadless) {
    const Outcome outcome = Run(noDisplay, {});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_THAT(outcome.output, HasSubstr("--headless"));
}

}  // namespace
}  // namespace Testing
