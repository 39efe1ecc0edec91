/*
 * Runs a headless engine on temporary folders and gives tests the means to fill, step and draw it.
 * The constructor fills the content folder, starts listening to the log and only then starts the
 * engine through `Restart`. What is logged gathers in lists by level, and errors still there at
 * the end fail the test. The matchers and printers at the bottom serve the expectations on colors
 * and positions.
 */
#include "tests/support/world.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/content/content_reader.h"
#include "platform/render/display.h"
#include "platform/scene/search.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

MATCHER_P2(IsColorWithin, tolerance, expected, "") {
    // The channel that is furthest off decides, and alpha is not compared.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

}  // namespace

World::World(WorldOptions options)
    : engineOptions{.contentFolder = content.Path(),
                    .dataFolder = data.Path(),
                    .scene = options.scene,
                    .width = options.width,
                    .height = options.height,
                    .seed = options.seed,
                    .headless = true} {
    for (const std::string& part : options.shipped) {
        fs::create_directories(fs::path(content / part).parent_path());
        fs::copy(fs::path(ShippedContent()) / part, content / part,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // These hold the game's settings, and refer to the rest of the game.
        if (part == "Tessera") fs::remove_all(content / "Tessera/Databases");
    }
    // Written after the shipped content, so a test can replace one of its files.
    for (const auto& [path, text] : options.files) content.Write(path, text);
    Log::SetEcho(std::getenv("GUNSHIP_TEST_LOG") != nullptr);
    // Listens before the engine starts, so that errors from starting are caught too.
    Log::OnEntry().Add(this, &World::OnLogEntry);
    Restart();
}

World::~World() {
    // Quitting can log errors as well, so the engine goes before the list is read.
    engine.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "An error was logged: " << error;
}

void World::Restart(const std::function<void()>& between) {
    // The old engine is gone before `between` runs, which can then change the folders with nothing
    // using them.
    engine.reset();
    if (between) between();
    engine.emplace(engineOptions, &RegisterLayersUnderTest);
    try {
        engine->Start();
    } catch (const Error& error) {
        // Moves the logged errors into the message, as they often tell more than the exception,
        // and so they aren't reported a second time.
        throw Error(fmt::format("{}: {}", error.what(), fmt::join(TakeErrors(), "\n")));
    }
}

void World::OnLogEntry(const LogEntry& entry) {
    std::string line(entry.message);
    if (entry.IsError() && !entry.where.empty()) line += fmt::format(" (at {})", entry.where);
    (entry.IsError() ? errors : entry.level == LogLevel::Warning ? warnings : infos).push_back(std::move(line));
}

Ref<SceneObject> World::Add(std::string_view objects) {
    // Goes through a scene file so that the objects are read just as authored content is. Each
    // call overwrites the file of the one before.
    content.Write(ContentReader::SceneFile("Inline"), fmt::format("{{\"objects\": [{}]}}", objects));
    const std::shared_ptr<Scene> scene = ContentReader().LoadScene("Inline");
    if (!scene) return {};
    // Taken before the objects move out of this scene.
    const Ref<SceneObject> first = scene->Roots().at(0);
    scene->MoveObjectsTo(Scene::Active());
    return first;
}

SceneObject& World::Find(std::string_view name) const {
    const Ref<SceneObject> found = FindObjectNamed(name, Inactive::Include);
    if (!found) throw NotFound(fmt::format("No object is named \"{}\"", name));
    return *found;
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

// Rounds to the nearest frame, so less than half a frame steps nothing.
void World::StepSeconds(float realSeconds) { Step(int(std::lround(realSeconds / Engine::HEADLESS_FRAME))); }

bool World::StepUntil(FunctionRef<bool()> done, int mostFrames) {
    for (; !done(); Step()) {
        // With `mostFrames` at 2 this steps twice and asks `done` three times, the last time after
        // the final step.
        if (mostFrames-- == 0) return false;
    }
    return true;
}

Bitmap World::Capture() { return Display::Current().Capture(); }

FrameCost World::DrawCost() {
    // The picture is dropped; drawing it is what sets the cost read next.
    Capture();
    return Display::Current().LastCost();
}

testing::Matcher<Color32> IsColor(std::string_view expected, int tolerance) {
    return IsColorWithin(tolerance, Color32::From(ParseColor(expected).value()));
}

template <int N>
testing::Matcher<glm::vec<N, float>> IsNear(glm::vec<N, float> expected, float tolerance) {
    return IsWithin(tolerance, expected);
}

// The template's body is only in this file, so each size that tests use has to be instantiated
// here.
template testing::Matcher<Vector2> IsNear<2>(Vector2, float);
template testing::Matcher<Vector3> IsNear<3>(Vector3, float);

}  // namespace Testing

// GoogleTest finds a printer by the namespace of the type, so these can't be in `Testing`. The
// color prints in the form that `IsColor` takes.
void Platform::PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}
void glm::PrintTo(vec2 v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void glm::PrintTo(vec3 v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
