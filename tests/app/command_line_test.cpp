#include "tests/support/program.h"
#include "tests/support/world.h"

namespace Testing {

TEST(Program, ExitCodesTellWhatHappened) {
    const TemporaryFolder content, data;
    content.Write("Scenes/Good.json", R"({"objects": [{"name": "Rock"}]})");
    content.Write("Scenes/Bad.json", R"({"objects": [{"nme": "Rock"}]})");
    data.Write("input", "{\"frame\": 1, \"key\": \"down\", \"code\": 32}\nnonsense");
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string output;
    } cases[] = {
        {{"--scene", "Good", "--frames", "10"}, 0, ""},
        {{"--version"}, 0, "Gunship 1."},
        {{"--check"}, 1, "[error] Scenes/Bad.json: /objects/0/nme: "},
        {{"--scene", "Bad"}, 2, "cannot be opened"},
        {{"--input", data / "input"}, 2, "line 2"},
    };
    for (auto [arguments, exitCode, output] : cases) {
        arguments.insert(arguments.end(), {"--headless", "--content", content.Path(), "--data", data.Path()});
        const Outcome outcome = RunGunship(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << arguments[0] << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(output));
    }
}

TEST(Program, ABadOptionIsOneLine) {
    for (const char* option : {"--fly", "--size=12", "--size=0x9", "--frames=-1", "--seed=x", "--scene"}) {
        const Outcome outcome = RunGunship({option});
        EXPECT_EQ(outcome.exitCode, 2) << option;
        EXPECT_THAT(outcome.output, testing::MatchesRegex("\\[error\\] [^\n]*--[^\n]*\n"));
    }
}

TEST(Program, TheShippedContentHasNoMistakes) {
    const TemporaryFolder data;
    const Outcome outcome = RunGunship({"--check", "--data", data.Path()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

}  // namespace Testing
