/*
 * Runs the program on small content folders and checks its exit code and its words. A test writes
 * files into a TemporaryFolder, passes it by --content and a second one by --data, and often goes
 * through a table of cases; without --content the shipped content is used. The expected codes are
 * 0 for a run or a check that went well, 1 for a check that found mistakes and 2 for a refusal to
 * start. Many expectations hold whole messages, so a change to the wording of an error has to be
 * made here too.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "platform/render/bitmap.h"
#include "tests/support/places.h"
#include "tests/support/program.h"
#include "tests/support/world.h"

namespace Testing {

using testing::AllOf;
using testing::Not;
using testing::StartsWith;

namespace {

/// An empty project whose one global variable is "Score".
void WriteProjectWithScore(const TemporaryFolder& content) {
    // Two files, which count among the checked files that the tests calling this expect in the
    // summary.
    content.Write("project.json", "{}");
    content.Write(
        "Tessera/Databases/DatabaseVariables.json",
        R"({"$type": "DatabaseVariables", "variables": [{"variable": {"name": "Score", "type": "Number"}}]})");
}

}  // namespace

TEST(Program, ExitCodesTellWhatHappened) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    content.Write("Scenes/Good.json", R"({"objects": [{"name": "Rock"}]})");
    // The misspelt field is a mistake to --check, which ends with 1, and a reason not to open the
    // scene to --scene, which ends with 2.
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
    // A copy, as the arguments of a case grow below while the table is const.
    for (auto [arguments, exitCode, output] : cases) {
        // Added at the end, so that arguments[0] is still the case's own option when a failure
        // prints it.
        arguments.insert(arguments.end(), {"--headless", "--content", content.Path(), "--data", data.Path()});
        const Outcome outcome = RunGunship(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << arguments[0] << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(output));
    }
}

// Which scenes open alone follows from the project below. Level and Hud belong to a collection,
// and Kept is only kept open beside others, so these three are refused. Base is kept as well, but
// it is also the first scene, and opens; Free is named nowhere, and opens. Hence the refusals
// offer "Base" or "Free".
TEST(Program, OpensOnlyASceneThatStandsAloneAndSaysWhichDo) {
    const TemporaryFolder content, data;
    for (const char* scene : {"Base", "Kept", "Level", "Hud", "Free"}) {
        content.Write(fmt::format("Scenes/{}.json", scene), R"({"objects": []})");
    }
    content.Write("Collections/Level.json", R"({"$type": "SceneCollection", "scenes": ["Level", "Hud"]})");
    content.Write("project.json", R"({"firstScene": "Base",
                                      "collections": {"startWith": "Collections/Level", "keptScenes": ["Base", "Kept"]}})");
    // Names are matched by case: "level" is not Level, but gets it as the nearest, while "Nowhere"
    // is close to nothing and gets no suggestion. `shipped` picks the content: those cases run on
    // the game's own scenes, and have to change when the list of its scenes that open alone does.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string output;
        bool shipped = false;
    } cases[] = {
        {{"--scene", "Level"},
         2,
         "[error] The scene \"Level\" opens only together with others, as the game opens it; --scene opens \"Base\" or "
         "\"Free\", and --help says how to try a level\n"},
        {{"--scene", "Hud"}, 2, "The scene \"Hud\" opens only together with others"},
        {{"--scene", "Kept"}, 2, "The scene \"Kept\" opens only together with others"},
        {{"--scene", "level"},
         2,
         "[error] There is no scene \"level\" (the nearest is \"Level\"); --scene opens \"Base\" or \"Free\"\n"},
        {{"--scene", "Nowhere"}, 2, "[error] There is no scene \"Nowhere\"; --scene opens \"Base\" or \"Free\"\n"},
        {{"--scene", "Free", "--frames", "5"}, 0, ""},
        {{"--scene", "Base", "--frames", "5"}, 0, ""},
        // The game's own levels and their HUD
        {{"--scene", "Harbour"},
         2,
         "[error] The scene \"Harbour\" opens only together with others, as the game opens it; --scene opens \"Home\" "
         "or \"Playground\", and --help says how to try a level\n",
         true},
        {{"--scene", "harbour"},
         2,
         "There is no scene \"harbour\" (the nearest is \"Harbour\"); --scene opens \"Home\" or \"Playground\"",
         true},
        {{"--scene", "Fight"}, 2, "--scene opens \"Home\" or \"Playground\",", true},
        {{"--scene", "Playground", "--frames", "5"}, 0, "", true},
    };
    for (auto [arguments, exitCode, output, shipped] : cases) {
        arguments.insert(arguments.end(), {"--headless", "--data", data.Path()});
        // Left out for the shipped cases, so that the program takes the content it comes with.
        if (!shipped) arguments.insert(arguments.end(), {"--content", content.Path()});
        const Outcome outcome = RunGunship(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << arguments[1] << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(output));
        // A refusal is one line and nothing else, so the whole output has a single line break.
        if (exitCode == 2) {
            EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
        }
    }
}

// A scene in the folder does not make it a project; project.json does. Both ways of running end
// with 2, and not with the 1 of a check that found mistakes, since there is nothing to check. The
// whole output is compared, so no second message may follow.
TEST(Program, AFolderThatHoldsNoProjectIsToldOfInOneLine) {
    const TemporaryFolder content, data;
    content.Write("Scenes/Lonely.json", R"({"objects": []})");
    for (const char* run : {"--check", "--headless"}) {
        const Outcome outcome = RunGunship({run, "--frames", "5", "--content", content.Path(), "--data", data.Path()});
        EXPECT_EQ(outcome.exitCode, 2) << run;
        EXPECT_EQ(outcome.output, fmt::format("[error] The folder \"{}\" holds no project, as it has no project.json; "
                                              "--content names a game's content folder\n",
                                              content.Path()))
            << run;
    }
}

// The --check cases in the table read the same folder and so get the same long output, in which
// each looks for its own part. One of them spans two lines, and so also fixes that DatabaseGeneral
// is told of directly before DatabaseStats.
TEST(Program, HostileFilesAreToldOfBeforeAnythingRuns) {
    const TemporaryFolder content, data;
    content.Write("Scenes/Good.json", R"({"objects": []})");
    content.Write("Tessera/Databases/DatabaseGeneral.json", "[1, 2]");
    // Sound JSON of a known type, but in the wrong place: the file's name asks for a
    // DatabaseStats.
    content.Write("Tessera/Databases/DatabaseStats.json", R"({"$type": "DatabaseVariables"})");
    // Seen from the Scenes folder this name becomes Scenes/../../x.json: the first step up leaves
    // Scenes, and the second leaves the content folder. The level below does the same from inside
    // a list.
    content.Write("Scenes/Away.json",
                  R"({"objects": [{"components": [{"$type": "ActionLoadScene", "sceneName": "../../x"}]}]})");
    content.Write(
        "Scenes/Levels.json",
        R"({"objects": [{"components": [{"$type": "LevelManager", "levels": [{"levelSceneName": "../../x"}]}]}]})");
    // The mistakes in layers and tags are told in one line, joined by semicolons and in the order
    // they are written here; the wrong gravity gets a line of its own.
    content.Write(
        "project.json",
        R"({"layers": {"A": 9, "B": 9, "": 10, "Default": 3, "Lights": 5}, "tags": ["x", "", "x"], "gravity": 9})");
    data.Write("finger", R"({"frame": 1, "touch": "down", "at": [1, 1], "finger": -4})");
    // The screenshot case asks for 100,000,000 frames and names a folder as the file of the
    // picture: the test ends soon only if the refusal comes before the frames are run.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string output;
    } cases[] = {
        {{"--check"},
         1,
         "[error] project.json: the layers \"A\" and \"B\" are both 9; a layer has no name; the layer \"Default\" is "
         "always 0, and cannot be redefined; the layer 5 is always \"UI\", and cannot be \"Lights\"; a tag is empty; "
         "the tag \"x\" is repeated\n"},
        {{"--check"}, 1, "[error] project.json: /gravity: expected"},
        {{"--check"},
         1,
         "[error] Tessera/Databases/DatabaseStats.json: this file has to hold a DatabaseStats, not a "
         "DatabaseVariables"},
        {{"--check"},
         1,
         "[error] Tessera/Databases/DatabaseGeneral.json: expected an object, found a list of 2\n"
         "[error] Tessera/Databases/DatabaseStats.json"},
        {{"--check"}, 1, R"([error] Scenes/Away.json: /objects/0/components/0: "Scenes/../../x.json" leads out)"},
        {{"--check"},
         1,
         R"([error] Scenes/Levels.json: /objects/0/components/0/levels/0: "Scenes/../../x.json" leads out)"},
        {{"--scene", "Good", "--frames", "100000000", "--screenshot", data.Path()}, 2, "cannot be written"},
        {{"--scene", "Good", "--input", data / "finger"}, 2, "line 1: \"finger\" is -4"},
    };
    for (auto [arguments, exitCode, output] : cases) {
        arguments.insert(arguments.end(), {"--headless", "--content", content.Path(), "--data", data.Path()});
        const Outcome outcome = RunGunship(arguments);
        EXPECT_EQ(outcome.exitCode, exitCode) << arguments[0] << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(output));
    }

    // Now a folder bears the name project.json. The name exists, so this is told in other words
    // than a folder without a project. It comes after the loop because the cases need the real
    // file.
    std::filesystem::remove(content / "project.json");
    std::filesystem::create_directory(content / "project.json");
    const Outcome outcome = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    EXPECT_THAT(outcome.output, HasSubstr("[error] project.json: \"project.json\" is a folder or something else"));
}

TEST(Program, CheckTellsOnceEachMistakeInWhatTheProjectOrASceneNames) {
    // Written before the files of a case, so a case that brings its own project.json replaces the
    // one here. The rest stays for it to name: scenes, a template without a Panel, one with a
    // Panel, and a collection.
    const std::pair<std::string, std::string> sound[] = {
        {"project.json", "{}"},
        {"Scenes/Home.json", R"({"objects": []})"},
        {"Scenes/Other.json", R"({"objects": []})"},
        {"Screens/Plain.json", R"({"name": "Plain"})"},
        {"Screens/Good.json", R"({"components": [{"$type": "Panel"}]})"},
        {"Collections/Title.json", R"({"$type": "SceneCollection", "scenes": ["Home"]})"},
    };
    using Files = std::vector<std::pair<std::string, std::string>>;
    // Doubled braces become single ones in the result: "splashSeconds": 1 gives {"firstScene":
    // "Home", "collections": {"splashSeconds": 1}}.
    const auto project = [](std::string_view collections) {
        return Files{{"project.json", fmt::format(R"({{"firstScene": "Home", "collections": {{{}}}}})", collections)}};
    };
    // The text goes inside the quotes of $type, so it opens with the name of the type and stops
    // short of the last quote: ActionLoadScene", "sceneName": "Nope gives {"$type":
    // "ActionLoadScene", "sceneName": "Nope"}.
    const auto loading = [](std::string_view action) {
        return Files{
            {"Scenes/Away.json", fmt::format(R"({{"objects": [{{"components": [{{"$type": "{}"}}]}}]}})", action)}};
    };
    // Far more than the 60 seconds allowed. Two cases use it: by itself, where only the screen is
    // told of, and named by the project, where the project is also told that its screen has
    // mistakes of its own.
    const std::pair<std::string, std::string> slowScreen = {
        "Screens/Slow.json", R"({"components": [{"$type": "Panel", "fadeSeconds": 3.4e38}]})"};
    // A case may hold several files; project(...)[0] takes the one file out of its list to set it
    // beside another.
    const struct {
        Files files;
        std::string told;
    } cases[] = {
        {project(R"("splashScreen": "Screens/Nope")"),
         R"(project.json: /collections/splashScreen: there is no template "Screens/Nope")"},
        {project(R"("splashScreen": "Scenes/Other")"),
         R"(project.json: /collections/splashScreen: "Scenes/Other" is a scene, and a scene cannot stand where a )"
         R"(template with a Panel is expected)"},
        {project(R"("loadingScreen": "Screens/Plain")"),
         R"(project.json: /collections/loadingScreen: "Screens/Plain" is not a template with a Panel)"},
        {project(R"("loadingScreen": "../Screens/Good")"),
         R"(project.json: /collections/loadingScreen: "../Screens/Good.json" leads out of the content folder)"},
        {project(R"("startWith": "Collections/Nope")"),
         R"(project.json: /collections/startWith: there is no collection "Collections/Nope")"},
        {project(R"("startWith": "Screens/Good")"),
         R"(project.json: /collections/startWith: "Screens/Good" is a SceneObject, not a collection)"},
        {project(R"("keptScenes": ["", "Home", "Gone"])"),
         R"(project.json: /collections/keptScenes/0: a kept scene needs a name; /collections/keptScenes/2: there is )"
         R"(no scene "Gone" to keep open)"},
        {project(R"("splashSeconds": 3.4e38)"),
         R"(project.json: /collections/splashSeconds: 3.4e+38 is not from 0 to 60)"},
        {{slowScreen}, R"(Screens/Slow.json: /components/0: fadeSeconds is 3.4e+38, not from 0 to 60)"},
        {{slowScreen, project(R"("splashScreen": "Screens/Slow")")[0]},
         "Screens/Slow.json: /components/0: fadeSeconds is 3.4e+38, not from 0 to 60\n[error] project.json: "
         R"(/collections/splashScreen: "Screens/Slow" has mistakes of its own)"},
        {loading(R"(ActionLoadScene", "sceneName": "Nope)"),
         R"(Scenes/Away.json: /objects/0/components/0: there is no scene "Nope" to open)"},
        {loading(R"(ActionLoadScene", "sceneName": ")"),
         R"(Scenes/Away.json: /objects/0/components/0: there is no scene "" to open)"},
    };
    for (const auto& [files, told] : cases) {
        SCOPED_TRACE(told);
        const TemporaryFolder content, data;
        for (const auto& [name, text] : sound) content.Write(name, text);
        for (const auto& [name, text] : files) content.Write(name, text);
        const Outcome outcome = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
        EXPECT_EQ(outcome.exitCode, 1);
        // The text has to be the first thing printed, with the summary right after it, so a
        // mistake told twice, or a second one, fails the test.
        EXPECT_THAT(outcome.output, StartsWith("[error] " + told + "\n[info] Checked "));
    }
}

// Each case puts one mistake into a scene and starts the program twice. --check calls it an error
// and ends with 1. A run calls it a warning and goes on, or refuses the scene with 2 where
// `playsOn` is false. So "Scroe" is told of after "[error] Scenes/Away.json: " by the first and
// after "[warning] Scenes/Away.json: " by the second, in the same words.
TEST(Program, CheckTellsEachNameThatNothingDefinesAndTheGamePlaysOnWhereItMay) {
    // Several names here lie close to a misspelt one in the cases, since the suggestions in
    // brackets depend on it: Score is offered for Scroe, vigor for vigr, MusicVolume for
    // MusicVolme. Renaming one changes what is expected below.
    const std::vector<std::pair<std::string, std::string>> sound = {
        {"project.json", R"({"tags": ["Good"]})"},
        {"Scenes/Other.json", R"({"objects": []})"},
        {"Tessera/Databases/DatabaseVariables.json",
         R"({"$type": "DatabaseVariables", "variables": [{"variable": {"name": "Score", "type": "Number"}}]})"},
        {"Tessera/Databases/DatabaseStats.json",
         R"({"$type": "DatabaseStats", "statsAsset": [{"uniqueID": "s-vigor", "stat": {"uniqueName": "vigor"}}]})"},
        {"Tessera/Databases/DatabaseLocalization.json",
         R"({"$type": "DatabaseLocalization", "languages": [{"language": "English"}, {"language": "French"}]})"},
        {"Anim/Door.json", R"({"$type": "AnimatorController", "parameters": [{"name": "Show", "type": "Trigger"}],
                               "layers": [{"states": [{"name": "Shut"}]}]})"},
        {"Sounds/Mixer.json", R"({"$type": "AudioMixer", "groups": [
            {"$id": "Master"}, {"$id": "Music", "parent": "@Master", "parameter": "MusicVolume"}]})"}};
    // `playsOn` is false where ActionMethods or Graph names a call that cannot be matched:
    // arguments of the wrong type, or a method that the class or the object does not have. The
    // other mistakes only warn. The navigation case in numbers: 5000 / 0.1 is 50,000 cells a side,
    // which takes 782 tiles of 64, and 782 by 782 is 611,524 tiles where 1024 are allowed.
    const struct {
        std::string component, told;
        bool playsOn = true;
    } cases[] = {
        {R"({"$type": "ActionVariableAdd", "variable": "Scroe", "value": 1})",
         R"(/objects/0/components/0/variable: there is no global variable "Scroe" (Score?))"},
        {R"({"$type": "ActionTimescale", "timeScale": {"optionIndex": "UseGlobalVariable", "global": "Scroe"}})",
         R"(/objects/0/components/0/timeScale: there is no global variable "Scroe" (Score?))"},
        {R"({"$type": "ActionSetActive", "target": {"target": "GlobalVariable", "global": "Scroe"}})",
         R"(/objects/0/components/0/target: there is no global variable "Scroe" (Score?))"},
        {R"({"$type": "ActionAddComponent", "componentName": "Ligth"})",
         R"(/objects/0/components/0: there is no component type "Ligth" to add (Light?))"},
        {R"({"$type": "ActionEnableComponent", "componentName": "Material"})",
         "/objects/0/components/0: Material is no component type, and there is none to switch"},
        {R"({"$type": "ActionChangeTag", "newTag": "Bad"})",
         R"(/objects/0/components/0: there is no tag "Bad" in project.json)"},
        {R"({"$type": "ConditionSceneLoaded", "sceneName": "Gone"})",
         R"(/objects/0/components/0: there is no scene "Gone")"},
        {R"({"$type": "Stats", "statsOverrides": [{"statUniqueID": "s-vigor", "overrideFormula": true,
                                                    "formula": {"formula": "stat:other[vigr] * 2"}}]})",
         R"(/objects/0/components/0/statsOverrides/0/formula/formula: the formula reads the stat "vigr", which no definition )"
         "has (vigor?)"},
        {R"({"$type": "NavigationSurface", "size": [5000, 10, 5000], "cellSize": 0.1})",
         "/objects/0/components/0: the navigation surface is too large for its cell size: 5000 by 5000 of ground at "
         "cells of 0.1 would take more than 1024 tiles of 64 by 64 cells"},
        {R"({"$type": "ActionMethods", "events": [{"target": "@a", "method": "SetActive", "arguments": ["yes"]}]})",
         R"(/objects/0/components/0/events/0: Away/A cannot take these arguments for "SetActive": Expected bool, )"
         "but the value is text",
         false},
        {R"({"$type": "Graph", "start": [{"find": "BoxCollider", "method": "Nope"}]})",
         R"(/objects/0/components/0/start/0: the class BoxCollider has no method "Nope" that takes 0 argument(s))",
         false},
        {R"({"$type": "Graph", "events": {"Go": [{"wait": 1, "then": [{"method": "Fly"}]}]}})",
         R"(/objects/0/components/0: Away/A has no method "Fly" that takes 0 argument(s))", false},
        // Local variables and lists of an object that the file names.
        {R"({"$type": "ActionVariableAdd", "variable": {"variableType": "LocalVariable",
                                                        "local": {"name": "hp", "targetObject": "@a"}}, "value": 1})",
         R"(/objects/0/components/0/variable: there is no local variable "hp" on Away/A)"},
        {R"({"$type": "ActionTimescale", "timeScale": {"optionIndex": "UseLocalVariable",
                                                       "local": {"name": "hp/rate", "targetObject": "@a"}}})",
         R"(/objects/0/components/0/timeScale: there is no local variable "hp" on Away/A)"},
        {R"({"$type": "ActionSetActive", "target": {"target": "LocalVariable",
                                                    "local": {"name": "hp", "targetObject": "@a"}}})",
         R"(/objects/0/components/0/target: there is no local variable "hp" on Away/A)"},
        {R"({"$type": "ActionVariableAdd", "variable": {"variableType": "ListVariable", "list": "@a"}, "value": 1})",
         "/objects/0/components/0/variable: there is no list of variables on Away/A"},
        {R"({"$type": "ActionListVariableClear", "listVariables": "@a"})",
         "/objects/0/components/0/listVariables: there is no list of variables on Away/A"},
        // What a name stands for in an animator, a message, a mixer, a formula and the languages.
        {R"({"$type": "Animator", "controller": "Anim/Door"},
            {"$type": "ActionAnimate", "animator": {"sceneObject": "@a"}, "parameterName": "Shwo"})",
         R"(/objects/0/components/1: the animator of Away/A has no parameter "Shwo")"},
        {R"({"$type": "ActionSendMessage", "target": {"target": "Invoker"}, "method": "Shw"})",
         R"(/objects/0/components/0: no component has a method "Shw" that takes no argument (Show?))"},
        {R"({"$type": "ActionSendMessage", "target": {"sceneObject": "@a"}, "method": "Show"})",
         R"(/objects/0/components/0: no component of Away/A has a method "Show" that takes no argument)"},
        {R"({"$type": "ActionAudioMixerParameter", "audioMixer": "Sounds/Mixer", "parameter": "MusicVolme"})",
         R"(/objects/0/components/0: the mixer exposes no parameter "MusicVolme" (MusicVolume?))"},
        {R"({"$type": "ActionDebugFormula", "formula": {"formula": "global[Score] + global[Scroe]"}})",
         R"(/objects/0/components/0/formula/formula: there is no global variable "Scroe" (Score?))"},
        {R"({"$type": "ActionChangeLanguage", "language": "German"})",
         "/objects/0/components/0: the localization database lists no language German"},
        // Lengths and masses that no body can have.
        {R"({"$type": "BoxCollider", "size": [-1, 2, 0.5]})",
         "/objects/0/components/0: size is [-1, 2, 0.5], and a length is never negative: it counts as [1, 2, 0.5]"},
        {R"({"$type": "SphereCollider", "radius": -2})",
         "/objects/0/components/0: radius is -2, and a length is never negative: it counts as 2"},
        {R"({"$type": "CapsuleCollider", "height": -1})",
         "/objects/0/components/0: height is -1, and a length is never negative: it counts as 1"},
        {R"({"$type": "CharacterController", "radius": -0.5})",
         "/objects/0/components/0: radius is -0.5, and a length is never negative: it counts as 0.5"},
        {R"({"$type": "Rigidbody", "mass": -3})",
         "/objects/0/components/0: mass is -3, not more than 0: the body weighs next to nothing"},
    };
    for (const auto& [component, told, playsOn] : cases) {
        SCOPED_TRACE(told);
        // New folders for each case, so that nothing of one is left for the next.
        const TemporaryFolder content, data;
        for (const auto& [name, text] : sound) content.Write(name, text);
        // The text goes into the list as it is, so a case may bring two components with a comma
        // between them: the one with the Animator does, and its mistake is at components/1. The
        // object is "@a" to its components, and Away/A in the messages, after the scene and its
        // own name.
        content.Write("Scenes/Away.json",
                      fmt::format(R"({{"objects": [{{"name": "A", "$id": "a", "components": [{}]}}]}})", component));
        const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_THAT(check.output, StartsWith("[error] Scenes/Away.json: " + told + "\n[info] Checked "));
        // Where the game has a way to go on, it does, and says why.
        const Outcome run = RunGunship(
            {"--scene", "Away", "--frames", "2", "--headless", "--content", content.Path(), "--data", data.Path()});
        // The code alone does not tell a clean run from one that warned, so the output is compared
        // as well.
        EXPECT_EQ(run.exitCode, playsOn ? 0 : 2) << run.output;
        if (playsOn) {
            // The whole output of two frames: the warning comes once, and not with each frame.
            EXPECT_EQ(run.output, "[warning] Scenes/Away.json: " + told + "\n");
        }
    }
}

// The counterpart of the tests for mistakes: names that do exist, in places where a check might
// overlook them. A false alarm shows in the check's count, and a needless warning in the output of
// the runs.
TEST(Program, CheckTellsNothingOfContentThatIsRight) {
    const TemporaryFolder content, data;
    WriteProjectWithScore(content);
    content.Write(
        "Tessera/Databases/DatabaseLocalization.json",
        R"({"$type": "DatabaseLocalization", "languages": [{"language": "English"}, {"language": "French"}]})");
    // Show is a Bool here, and the action that sets it says so by its parameterType.
    content.Write("Anim/Door.json", R"({"$type": "AnimatorController", "parameters": [{"name": "Show", "type": "Bool"}],
                                        "layers": [{"states": [{"name": "Shut"}]}]})");
    content.Write("Sounds/Mixer.json", R"({"$type": "AudioMixer", "groups": [
        {"$id": "Master"}, {"$id": "Music", "parent": "@Master", "parameter": "MusicVolume"}]})");
    // A template with variables of its own, which each scene that uses it adds to.
    content.Write("Props/Crate.json", R"({"components": [
        {"$type": "LocalVariables", "references": [{"variable": {"name": "hp", "type": "Number"}}]},
        {"$type": "ActionVariableAdd", "variable": {"variableType": "LocalVariable",
                                                    "local": {"name": "hp", "targetType": "Invoker"}}, "value": -1}]})");
    // Object A names variables that lie in different places: lid is added to the template's own hp
    // where the scene uses the template, deep is on a child of A that is not active, and post
    // belongs to a Behavior and not to LocalVariables. `more` goes straight after A's last
    // component, so text given for it has to begin with a comma. Doubled braces stand for single
    // ones.
    const auto scene = [](std::string_view more) {
        return fmt::format(R"({{"objects": [
            {{"$template": "Props/Crate", "$id": "crate",
              "$set": {{"LocalVariables": {{"references": [{{"variable": {{"name": "lid", "type": "Bool"}}}}]}}}}}},
            {{"name": "A", "$id": "a", "components": [
              {{"$type": "ActionVariableAdd", "variable": {{"variableType": "LocalVariable",
                                                           "local": {{"name": "lid", "targetObject": "@crate"}}}}}},
              {{"$type": "ActionVariableAdd", "variable": {{"variableType": "LocalVariable",
                                                           "local": {{"name": "deep", "targetObject": "@a"}}}}}},
              {{"$type": "ActionVariableAdd", "variable": {{"variableType": "LocalVariable",
                                                           "local": {{"name": "post", "targetObject": "@guard"}}}}}},
              {{"$type": "ActionVariableAdd", "variable": "Score", "value": 1}}{}],
             "children": [{{"name": "Inner", "active": false, "components": [
               {{"$type": "LocalVariables", "references": [{{"variable": {{"name": "deep", "type": "Number"}}}}]}}]}}]}},
            {{"name": "Guard", "$id": "guard", "components": [{{"$type": "Behavior", "references": [
               {{"variable": {{"name": "post", "type": "Vector3"}}}}]}}]}}]}})",
                           more);
    };
    content.Write("Scenes/Yard.json", scene(""));
    // Every name here is one that its animator, its object, its mixer, its database or its languages has.
    content.Write("Scenes/Levels/Away.json", scene(R"(,
        {"$type": "Animator", "controller": "Anim/Door"},
        {"$type": "ActionAnimate", "animator": {"sceneObject": "@a"}, "parameterName": "Show", "parameterType": "Bool"},
        {"$type": "ActionSendMessage", "target": {"target": "Invoker"}, "method": "Show"},
        {"$type": "ActionSendMessage", "target": {"sceneObject": "@a"}, "method": "Play"},
        {"$type": "AudioSource"},
        {"$type": "ActionAudioMixerParameter", "audioMixer": "Sounds/Mixer", "parameter": "MusicVolume"},
        {"$type": "ActionDebugFormula", "formula": {"formula": "global[Score] + local[hp] + local:other[hp]"}},
        {"$type": "ActionChangeLanguage", "language": "French"},
        {"$type": "BoxCollider", "size": [1, 0.5, 2]}, {"$type": "SphereCollider", "radius": 0.5},
        {"$type": "Rigidbody", "mass": 0.25})"));
    const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(check.exitCode, 0) << check.output;
    // project.json, two databases, the animator controller, the mixer, the template and two scenes
    // make 8. A file added to this test changes the number.
    EXPECT_EQ(check.output, "[info] Checked 8 file(s): 0 mistake(s)\n");
    // A scene in a subfolder is opened by its path within Scenes, without the file's ending.
    for (const char* level : {"Yard", "Levels/Away"}) {
        const Outcome run = RunGunship(
            {"--scene", level, "--frames", "2", "--headless", "--content", content.Path(), "--data", data.Path()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Stricter than the exit code, as a scene with a mistake in it can warn, play on and still
        // end with 0.
        EXPECT_EQ(run.output, "") << level;
    }
}

TEST(Program, AMistakeThatTheUseOfATemplateWritesIsToldWhereItIsWritten) {
    const TemporaryFolder content, data;
    WriteProjectWithScore(content);
    // Right as it stands: the variable exists, and the sphere is given no radius. Both mistakes
    // come in by the $set of the scene below, so the messages have to lead there, by the type of
    // the component, and not into this file.
    content.Write("Props/Box.json", R"({"components": [{"$type": "ActionVariableAdd", "variable": "Score"},
                                                       {"$type": "SphereCollider"}]})");
    content.Write("Scenes/Away.json", R"({"objects": [{"$template": "Props/Box", "$set": {
        "ActionVariableAdd": {"variable": "Scroe"}, "SphereCollider": {"radius": -1}}}]})");
    const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    // The whole output, so nothing is told of the template itself. The 4 files are project.json,
    // the variables, the template and the scene.
    EXPECT_EQ(check.output,
              "[error] Scenes/Away.json: /objects/0/$set/ActionVariableAdd/variable: there is no global variable "
              "\"Scroe\" (Score?)\n"
              "[error] Scenes/Away.json: /objects/0/$set/SphereCollider: radius is -1, and a length is never negative: "
              "it counts as 1\n"
              "[info] Checked 4 file(s): 2 mistake(s)\n");
}

TEST(Program, CheckTellsEveryMistakeOfAFileInOnePassAndARunRefusesIt) {
    const TemporaryFolder content, data;
    content.Write("project.json", R"({"tags": ["Good"]})");
    content.Write(
        "Tessera/Databases/DatabaseVariables.json",
        R"({"$type": "DatabaseVariables", "variables": [{"variable": {"name": "Score", "type": "Number"}}]})");
    // The last record's own reading goes wrong, so what it names is not checked as well.
    content.Write("Scenes/Away.json", R"({"objects": [{"name": "A", "$id": "a", "components": [
        {"$type": "ActionVariableAdd", "variable": "Scroe", "value": 1},
        {"$type": "ActionAddComponent", "componentName": "Ligth"},
        {"$type": "ActionChangeTag", "newTag": "Bad"},
        {"$type": "Graph", "events": {"Go": [{"wait": 1, "then": [{"method": "Fly"}]}]}},
        {"$type": "ActionMethods", "events": [{"target": "@a", "method": "SetActive", "arguments": ["yes"]},
                                              {"target": "@a", "method": "SetActive", "arguments": ["no"]}]},
        {"$type": "ActionEnableComponent", "componentName": "Ligth", "enabeld": true}]}]})");
    const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(check.exitCode, 1);
    // Seven messages for six components, as each of the two events in components/4 gets its own.
    // They are the 7 mistakes that the summary counts.
    for (const char* told : {
             R"(/objects/0/components/0/variable: there is no global variable "Scroe" (Score?))",
             R"(/objects/0/components/1: there is no component type "Ligth" to add (Light?))",
             R"(/objects/0/components/2: there is no tag "Bad" in project.json)",
             R"(/objects/0/components/3: Away/A has no method "Fly" that takes 0 argument(s))",
             R"(/objects/0/components/4/events/0: Away/A cannot take these arguments for "SetActive")",
             R"(/objects/0/components/4/events/1: Away/A cannot take these arguments for "SetActive")",
             "/objects/0/components/5/enabeld: ActionEnableComponent has no such field",
         }) {
        EXPECT_THAT(check.output, HasSubstr(fmt::format("[error] Scenes/Away.json: {}", told)));
    }
    // The last component is wrong twice: it has an unknown field, and it names a type that is not
    // there. Only the field is told of. "to switch" belongs to the message about the type, so it
    // must not appear.
    EXPECT_THAT(check.output, Not(HasSubstr("to switch")));
    EXPECT_THAT(check.output, HasSubstr("[info] Checked 3 file(s): 7 mistake(s)\n"));

    const Outcome run = RunGunship(
        {"--scene", "Away", "--frames", "2", "--headless", "--content", content.Path(), "--data", data.Path()});
    // Some of these mistakes would let the game play on if they were alone, such as the missing
    // tag. One that does not, such as the method Fly, is enough to refuse the whole scene.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("The scene \"Away\" cannot be opened"));
}

TEST(Program, AFormulaIsCheckedAgainstTheStatsThatTheSameFileReads) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    content.Write("Tessera/Databases/DatabaseStats.json", R"({"$type": "DatabaseStats", "statsAsset": [
        {"$id": "armor", "uniqueID": "armor", "stat": {"uniqueName": "armor", "baseValue": 2}}]})");
    // Names a record of the database by the file and, after the @, the record, so reading this
    // component reads the database too.
    const std::string stat = R"({"$type": "ActionDebugStat", "stat": "Tessera/Databases/DatabaseStats@armor"})";
    const auto formula = [](std::string_view text) {
        return fmt::format(R"({{"$type": "ActionDebugFormula", "formula": {{"formula": "{}"}}}})", text);
    };
    // The database is first read for this file, before or after the formula.
    const struct {
        std::string components, told;
    } cases[] = {
        {stat + ", " + formula("stat[armor] * 2"), ""},
        {formula("stat[armor] * 2") + ", " + stat, ""},
        {stat + ", " + formula("stat[armr] * 2"),
         "Scenes/Away.json: /objects/0/components/1/formula/formula: the formula reads the stat \"armr\", which no "
         "definition has (armor?)\n"},
    };
    // The first two cases hold the same components in either order, as the order must not matter:
    // a formula that stands before the component that reads the database still has to find armor.
    // The third shows that the formula is really checked: armr is told of, at components/1 because
    // the formula comes second.
    for (const auto& [components, told] : cases) {
        SCOPED_TRACE(components);
        content.Write("Scenes/Away.json", fmt::format(R"({{"objects": [{{"components": [{}]}}]}})", components));
        const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
        EXPECT_EQ(check.exitCode, told.empty() ? 0 : 1);
        // Without a mistake the summary is the first thing printed; with one, the error comes
        // first and the summary right after it.
        EXPECT_THAT(check.output, StartsWith((told.empty() ? "" : "[error] " + told) + "[info] Checked "));
        const Outcome run = RunGunship(
            {"--scene", "Away", "--frames", "2", "--headless", "--content", content.Path(), "--data", data.Path()});
        // A run tells the same mistake in the same words, but as a warning, and once for its two
        // frames.
        EXPECT_EQ(run.output, told.empty() ? "" : "[warning] " + told);
    }
}

TEST(Program, ALocalVariableOrListThatIsNotThereIsToldOnceWhereItsObjectIsKnown) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    // The list adds twice in a frame to each variable of its invoker, clears its invoker's list twice, and restarts
    // each frame.
    const auto add = [](std::string_view local) {
        // `local` is JSON that is put in as it is. With "@a" the file itself says whose variable
        // is meant; with Invoker only the running game can.
        return fmt::format(R"({{"$type": "ActionVariableAdd", "value": 1,
                                "variable": {{"variableType": "LocalVariable", "local": {}}}}})",
                           local);
    };
    // {1}, {2} and {3} are used twice, which makes the second time within one frame. {0}, whose
    // object the file names, is there once and comes first, hence actionsList/0 in the message. hp
    // is the variable that A does have, so nothing may be told of it.
    const std::string actions = fmt::format(
        "{0}, {1}, {2}, {3}, {1}, {2}, {3}", add(R"({"name": "hpp", "targetObject": "@a"})"),
        add(R"({"name": "hpq", "targetType": "Invoker"})"), add(R"({"name": "hp", "targetType": "Invoker"})"),
        R"({"$type": "ActionListVariableClear", "listVariables": {"targetType": "Invoker"}})");
    // The Actions component only holds the list; the Trigger starts it by "@list". Both are on A,
    // which is why the messages about the invoker name Away/A.
    content.Write("Scenes/Away.json", fmt::format(R"({{"objects": [{{"name": "A", "$id": "a", "components": [
        {{"$type": "LocalVariables", "references": [{{"variable": {{"name": "hp", "type": "Number"}}}}]}},
        {{"$type": "Actions", "$id": "list", "actionsList": [{}, {{"$type": "ActionRestartActions"}}]}},
        {{"$type": "Trigger", "igniters": {{"keys": [-1], "values": [{{"$type": "IgniterStart"}}]}},
         "items": [{{"actions": [{{"$type": "ActionActions", "actions": "@list"}}]}}]}}]}}]}})",
                                                  actions));
    const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(check.exitCode, 1);
    // Only hpp is told of: a check has no invoker, so it has to keep silent about hpq and the
    // cleared list.
    EXPECT_THAT(check.output, StartsWith("[error] Scenes/Away.json: /objects/0/components/1/actionsList/0/variable: "
                                         "there is no local variable \"hpp\" on Away/A (hp?)\n[info] Checked "));

    const Outcome run = RunGunship(
        {"--scene", "Away", "--frames", "3", "--headless", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The object named in the file was told of as it was read; the invoker is known only as the game runs.
    const std::string told =
        "[warning] There is no local variable \"hpq\" on Away/A (hp?) (at Away/A:ActionVariableAdd)\n"
        "[warning] There is no list of variables on Away/A (at Away/A:ActionListVariableClear)\n";
    // Three frames give `told` three times. In each frame hpq and the list go wrong twice but are
    // told of once. hpp was told of as the scene was read, and is not told of again while the game
    // runs.
    EXPECT_EQ(run.output,
              "[warning] Scenes/Away.json: /objects/0/components/1/actionsList/0/variable: there is no "
              "local variable \"hpp\" on Away/A (hp?)\n" +
                  told + told + told);
}

TEST(Program, ABadOptionIsOneLine) {
    // Each is given by itself, with no folders: an option that does not exist, values that do not
    // fit their option, and --scene without its value.
    for (const char* option : {"--fly", "--size=12", "--size=0x9", "--frames=-1", "--seed=x", "--scene"}) {
        const Outcome outcome = RunGunship({option});
        EXPECT_EQ(outcome.exitCode, 2) << option;
        // The pattern has to match the whole output and allows a line break only at its end, so
        // there is exactly one line. It also has to name an option, which the two dashes stand
        // for.
        EXPECT_THAT(outcome.output, testing::MatchesRegex("\\[error\\] [^\n]*--[^\n]*\n"));
    }
}

TEST(Program, AProjectThatIsWrongThroughoutIsToldOfInOneShortLine) {
    const TemporaryFolder content, data;
    content.Write("Scenes/Good.json", R"({"objects": []})");
    // One name of 100,000 characters, and then L0 to L999, all on layer 9: 1001 layers, of which
    // 1000 meet a number that is already taken.
    std::string layers = fmt::format(R"("{}": 9)", std::string(100'000, 'L'));
    for (int i = 0; i < 1000; ++i) layers += fmt::format(R"(, "L{}": 9)", i);
    content.Write("project.json", R"({"layers": {)" + layers + "}}");
    const Outcome outcome = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr(R"(the layers "LLL)"));
    EXPECT_THAT(outcome.output, HasSubstr("...\" (100000 bytes) and \"L0\" are both 9; "));
    // Of the 1000 clashes 980 are only counted, which leaves 20 that are written out.
    EXPECT_THAT(outcome.output, HasSubstr("; and 980 more\n"));
    // A tenth of the long name alone, so that name cannot have been printed in full anywhere.
    EXPECT_LT(outcome.output.size(), 10000u);
}

TEST(Program, AWindowIsNoLargerThanAScreen) {
    // A screen may lie or stand, so a size has to fit one of the two shapes as a whole. 4321x4321
    // fits neither, although 4321 is less than 7680: it is too high for the first and too wide for
    // the second. 16385x16 is too wide for both, and "16x" has no height.
    const struct {
        const char* size;
        const char* told;
    } cases[] = {
        {"--size=16385x16", "at most 7680x4320 or 4320x7680, found \"16385x16\""},
        {"--size=4321x4321", "at most 7680x4320"},
        {"--size=16x", "expected WxH"},
    };
    for (const auto& [size, told] : cases) {
        const Outcome outcome = RunGunship({size});
        EXPECT_EQ(outcome.exitCode, 2) << size;
        EXPECT_THAT(outcome.output, HasSubstr(told));
    }
}

TEST(Program, PicturesThatMeetAFullMemoryAreToldSoAndACheckNeedsLittle) {
#ifdef GUNSHIP_SANITIZE
    GTEST_SKIP() << "The sanitizers take more address space than the bound leaves";
#endif
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    // 4096 by 4096 pixels of 4 bytes are 67,108,864 bytes, so twelve come to some 805 MB, against
    // a bound of 600 MB. The picture is encoded once but written under twelve names, so that each
    // is a file to be loaded by itself.
    const std::string picture = Bitmap(4096, 4096).ToPng();
    std::vector<std::string> objects;
    for (int i = 0; i < 12; ++i) {
        content.Write(fmt::format("Sprites/P{}.png", i), picture);
        objects.push_back(fmt::format(R"({{"components": [{{"$type": "Image", "sprite": "Sprites/P{}.png"}}]}})", i));
    }
    content.Write("Scenes/Gallery.json", fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ",")));
    // 12 pictures of 64 MB each are more than the bound lets a run hold, and far more than a check needs.
    const auto run = [&](std::vector<std::string> arguments) {
        // prlimit sets the bound on address space and then starts the program. So it and its
        // option stand before the program's path, and the program's own options after it.
        arguments.insert(arguments.begin(), {"prlimit", "--as=600000000", ProgramPath()});
        arguments.insert(arguments.end(), {"--headless", "--content", content.Path(), "--data", data.Path()});
        return RunProgram(arguments);
    };
    const Outcome check = run({"--check"});
    // The same bound and the same twelve pictures: the check passes only if it does not hold all
    // of them decoded at once.
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const Outcome opened = run({"--scene", "Gallery", "--frames", "1"});
    EXPECT_EQ(opened.exitCode, 2);
    EXPECT_THAT(opened.output,
                HasSubstr(".png: there is not enough memory to decode this picture of 4096x4096 pixels"));
    // The file is in order and only the memory is short, so the message must not blame the
    // picture.
    EXPECT_THAT(opened.output, Not(HasSubstr("damaged")));
}

TEST(Program, AScenePastTheMemoryIsToldSoByItsFile) {
#ifdef GUNSHIP_SANITIZE
    GTEST_SKIP() << "The sanitizers take more address space than the bound leaves";
#endif
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    // 17 characters and a comma for each object make a file of about 5.4 MB. The text alone is
    // well within the bound, then; what is built from it while it is read is not.
    std::vector<std::string> objects(300'000, R"({"name": "Brick"})");
    content.Write("Scenes/Heavy.json", fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ",")));
    // Some 200 MB more than the bound lets a run hold.
    const Outcome outcome = RunProgram({"prlimit", "--as=200000000", ProgramPath(), "--headless", "--scene", "Heavy",
                                        "--frames", "1", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_THAT(outcome.output, HasSubstr("[error] Scenes/Heavy.json: there is not enough memory to read it\n"));
    // The message stands in place of the name of the C++ exception, and does not just come before
    // it.
    EXPECT_THAT(outcome.output, Not(HasSubstr("bad_alloc")));
}

TEST(Program, OptionsThatCannotWorkAreRefusedInOneLineBeforeAWindowOpens) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    content.Write("Scenes/Good.json", R"({"objects": []})");
    // A plain file where the data folder should be: it can neither serve as a folder nor have the
    // folder "under" made inside it.
    data.Write("file", "not a folder");
    // Takes away the variables that lead to a display. The cases with `headless` false run this
    // way, and still have to fail for their scene or data folder: that shows these are looked at
    // before a window is opened.
    const std::vector<std::string> noDisplay = {
        "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    const struct {
        std::vector<std::string> arguments;
        std::string told;
        bool headless = true;
    } cases[] = {
        {{"--scene", "Good", "--data", data / "file"},
         fmt::format(R"(The data folder "{}" cannot be made or written; name another with --data)", data / "file")},
        {{"--scene", "Good", "--data", data / "file/under"}, "cannot be made or written"},
        {{"--data", data.Path()},
         R"(The project names no firstScene in project.json and there is no scene "Home", so there is nothing to open; )"
         "--scene names one"},
        {{"--scene", "../project", "--data", data.Path()},
         R"("../project" names no scene: a scene is named within the Scenes folder)"},
        {{"--scene", "Scenes/../../project", "--data", data.Path()}, "names no scene"},
        // Told before the window would be found missing.
        {{"--scene", "good", "--data", data.Path()}, R"(There is no scene "good" (the nearest is "Good"))", false},
        {{"--scene", "Good", "--data", data / "file"}, "cannot be made or written", false},
    };
    for (const auto& [arguments, told, headless] : cases) {
        // env starts the program, so it has to stand before the program's path.
        std::vector<std::string> command = headless ? std::vector<std::string>{} : noDisplay;
        command.insert(command.end(), {ProgramPath(), "--frames", "5", "--content", content.Path()});
        command.insert(command.end(), arguments.begin(), arguments.end());
        if (headless) command.push_back("--headless");
        const Outcome outcome = RunProgram(command);
        EXPECT_EQ(outcome.exitCode, 2) << arguments[1] << outcome.output;
        EXPECT_THAT(outcome.output, AllOf(StartsWith("[error] "), HasSubstr(told))) << arguments[1];
        // Counted over the whole output, so the error is not followed by a second one from a later
        // step.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
    // The refused runs have left the file as it was, and have not put a folder in its place.
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "file"));

    // Where the project names no first scene, its home scene opens.
    content.Write("Scenes/Home.json", R"({"objects": [{"components": [{"$type": "Trigger",
        "igniters": {"keys": [-1], "values": [{"$type": "IgniterStart"}]},
        "items": [{"actions": [{"$type": "ActionDebugMessage", "message": "At home"}]}]}]}]})");
    // No scene is named here. Home.json is written only now, because a case above needs a project
    // that has no such scene. The message shows that the actions of the scene ran, which the exit
    // code alone would not.
    const Outcome home =
        RunProgram({ProgramPath(), "--headless", "--frames", "5", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(home.exitCode, 0) << home.output;
    EXPECT_THAT(home.output, HasSubstr("At home"));
}

TEST(Program, ALongNameIsQuotedByItsStartWhereverItIsTold) {
    const TemporaryFolder content, data;
    content.Write("project.json", "{}");
    const std::string name(5000, 'N');
    // Wraps actions so that they run when the scene starts. Several are given as one text with
    // commas between them and no brackets, as the text is put inside the list.
    const auto startedList = [](std::string actions) {
        return fmt::format(
            R"({{"$type": "Trigger", "igniters": {{"keys": [-1], "values": [{{"$type": "IgniterStart"}}]}},
                               "items": [{{"actions": [{}]}}]}})",
            actions);
    };
    // Where holds the name of 5000 characters, and Far a text of 1,048,576, so that long names
    // also reach the messages from variables while the game runs, and not only from the files.
    content.Write("Tessera/Databases/DatabaseVariables.json",
                  fmt::format(R"({{"$type": "DatabaseVariables", "variables": [
                      {{"variable": {{"name": "Where", "type": "String", "varStr": "{}"}}}},
                      {{"variable": {{"name": "Far", "type": "String", "varStr": "{}"}}}},
                      {{"variable": {{"name": "N", "type": "Number"}}}}]}})",
                              name, std::string(1 << 20, 'F')));
    // For the check: here the name stands as a method, a class and a method again, and in the next
    // file as a scene.
    content.Write(
        "Scenes/Named.json",
        fmt::format(R"({{"objects": [{{"name": "A", "$id": "a", "components": [
                      {},
                      {{"$type": "Graph", "start": [{{"find": "{}"}}, {{"target": "@a", "method": "{}"}}]}}]}}]}})",
                    startedList(fmt::format(
                        R"({{"$type": "ActionMethods", "events": [{{"target": "@a", "method": "{}"}}]}})", name)),
                    name, name));
    content.Write("Scenes/Away.json",
                  fmt::format(R"({{"objects": [{{"components": [{}]}}]}})",
                              startedList(fmt::format(R"({{"$type": "ActionLoadScene", "sceneName": "{}"}})", name))));
    // For a run, where the name comes out of a variable. In the expression the outer braces leave
    // one pair round the name, {NNN...}, which asks for a value to be put in, and nothing has that
    // name.
    content.Write(
        "Scenes/Run.json",
        fmt::format(R"({{"objects": [{{"name": "A", "components": [{}]}}]}})",
                    startedList(fmt::format(
                        R"({{"$type": "ActionLoadScene", "sceneName": {{"optionIndex": 1, "global": "Where"}}}},
                                     {{"$type": "ActionVariableMath", "expression": "{{{}}}", "result": "N"}})",
                        name))));
    // A name from a variable that a list fails to open each time round.
    content.Write("Scenes/Loop.json", R"({"objects": [{"name": "A", "components": [{"$type": "Actions", "$id": "list",
        "actionsList": [{"$type": "ActionLoadScene", "sceneName": {"optionIndex": 1, "global": "Far"}},
                        {"$type": "ActionRestartActions"}]},
        {"$type": "Trigger", "igniters": {"keys": [-1], "values": [{"$type": "IgniterStart"}]},
         "items": [{"actions": [{"$type": "ActionActions", "actions": "@list"}]}]}]}]})");
    // Four ways for a long name to get into a message: the check of the files, a run that meets it
    // in a variable and an expression, the command line, and a list that fails over and over for
    // 120 frames.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> told;
    } cases[] = {
        {{"--check"},
         {"there is no scene \"NNN", "there is no class \"NNN", "has no method \"NNN", "has no method \"NNN"}},
        {{"--scene", "Run", "--frames", "3"}, {"there is no scene \"NNN", "nothing to put in for \"{NNN"}},
        {{"--scene", name}, {"There is no scene \"NNN"}},
        {{"--scene", "Loop", "--frames", "120"}, {"there is no scene \"FFF"}},
    };
    for (auto [arguments, told] : cases) {
        // Cut short, as in the third case the last argument is the long name itself.
        SCOPED_TRACE(arguments.back().substr(0, 20));
        arguments.insert(arguments.end(), {"--headless", "--content", content.Path(), "--data", data.Path()});
        const Outcome outcome = RunGunship(arguments);
        EXPECT_NE(outcome.exitCode, 0);
        std::vector<std::string> lines;
        for (const auto line : std::views::split(outcome.output, '\n')) lines.emplace_back(line.begin(), line.end());
        for (const std::string& start : told) {
            // Any line will do, as neither the order of the messages nor what comes before the
            // text matters here.
            EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
                return line.find(start) != line.npos;
            })) << start;
        }
        // A line that is too long is shown only by its first 300 characters, or the report of the
        // failure would be flooded in its turn.
        for (const std::string& line : lines) EXPECT_LT(line.size(), 500u) << line.substr(0, 300);
        // A bound of its own: 120 lines of just under 500 bytes would each pass the check above
        // and still make almost 60,000 bytes. So a failure that comes back with each frame has to
        // stay short as a whole.
        EXPECT_LT(outcome.output.size(), 20'000u);
    }
}

TEST(Program, TheShippedContentHasNoMistakes) {
    const TemporaryFolder data;
    // Without --content, so the content that comes with the program is checked. A mistake in a
    // shipped file fails this test, and the output printed with the failure says where it is.
    const Outcome outcome = RunGunship({"--check", "--data", data.Path()});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

}  // namespace Testing
