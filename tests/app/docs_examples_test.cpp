#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/object/json.h"
#include "tests/support/places.h"
#include "tests/support/program.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Json;

struct Example {
    std::string file, text, where;
};

std::string ReadText(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// Where a block of the docs goes in a content folder: the file that the line before it names, as in
/// "`Scenes/Yard.json`:", or else by its shape. Empty for a part of a file, such as one component, or for more than one
/// value.
std::string FileOf(std::string_view text, std::string_view lineBefore, int number) {
    if (lineBefore.ends_with(".json`:")) {
        lineBefore.remove_suffix(2);
        return std::string(lineBefore.substr(lineBefore.rfind('`') + 1));
    }
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const std::exception&) {
        return "";
    }
    if (!json.Is(Json::Kind::Object)) return "";
    const Json* type = json.Find("$type");
    if (json.Find("objects")) return fmt::format("Scenes/Example{}.json", number);
    if (type && type->Text().starts_with("Database")) return fmt::format("Tessera/Databases/{}.json", type->Text());
    if (!type && (json.Find("name") || json.Find("$template"))) return fmt::format("Examples/{}.json", number);
    return "";
}

/// Every whole scene, template or database that the docs show.
std::vector<Example> ExamplesInDocs() {
    std::vector<Example> examples;
    const fs::path docs = fs::path(ShippedContent()).parent_path() / "docs";
    for (const auto& entry : fs::recursive_directory_iterator(docs)) {
        if (entry.path().extension() != ".md") continue;
        std::istringstream lines(ReadText(entry.path()));
        std::string line, before;
        while (std::getline(lines, line)) {
            if (line != "```json") {
                if (!line.empty()) before = line;
                continue;
            }
            std::string text;
            while (std::getline(lines, line) && line != "```") text += line + "\n";
            const int number = int(examples.size()) + 1;
            std::string file = FileOf(text, before, number);
            const std::string where = fs::relative(entry.path(), docs).string();
            if (!file.empty()) examples.push_back({std::move(file), std::move(text), where});
        }
    }
    return examples;
}

TEST(Docs, EveryWholeExampleChecksWithNoMistake) {
    const std::vector<Example> examples = ExamplesInDocs();
    // Those that name one another, and scenes, templates and stats of every kind, are among them.
    ASSERT_GT(examples.size(), 15u);

    // The examples stand among the shipped templates, models, sounds and settings, in place of the shipped scenes. What
    // they name without showing it is given here.
    const TemporaryFolder content, data;
    fs::copy(ShippedContent(), content.Path(), fs::copy_options::recursive);
    for (const char* replaced : {"Scenes", "Collections"}) fs::remove_all(content / replaced);
    content.Write("project.json", R"({"layers": {"Player": 8, "Enemy": 9, "Builder": 10, "Hostage": 11, "Debris": 12},
                                      "tags": ["MainCamera", "Player", "Builder", "Target"]})");
    content.Write("Props/Truck.json", R"({"components": [{"$type": "BoxCollider"}, {"$type": "Rigidbody"}],
                                         "children": [{"name": "Tarpaulin", "$id": "tarpaulin"}]})");
    content.Write("Sprites/Button.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    std::string written;
    for (const Example& example : examples) {
        content.Write(example.file, example.text);
        written += fmt::format("{} from {}\n", example.file, example.where);
    }

    const Outcome check = RunGunship({"--check", "--content", content.Path(), "--data", data.Path()});
    EXPECT_EQ(check.exitCode, 0) << written << check.output;
    EXPECT_THAT(check.output, testing::HasSubstr(": 0 mistake(s)\n")) << written;
}

}  // namespace
}  // namespace Testing
