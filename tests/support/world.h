#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/engine.h"
#include "platform/object/registry.h"
#include "platform/render/bitmap.h"
#include "platform/render/frame_cost.h"
#include "platform/scene/transform.h"
#include "tests/support/places.h"

namespace Testing {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each test program defines this, for the layers it links.
void RegisterLayersUnderTest(Registry& registry);

struct WorldOptions {
    struct File {
        std::string path, text;
    };

    /// Files and folders of the project's own content to start with; "." is all of it.
    std::vector<std::string> shipped;
    /// Written after those, and before the engine starts.
    std::vector<File> files;
    /// In place of the project's first scene.
    std::string scene;
    std::uint64_t seed = 1;
    int width = 1280, height = 720;
};

/// A fresh headless engine, with content and data folders of its own. It can own listeners.
///
/// An error that is logged and not taken with `TakeErrors` fails the test.
class World : public Tracked {
public:
    explicit World(WorldOptions options = {});
    ~World();

    /// Lets JSON name classes that the test defines.
    template <class... T>
    void Register() {
        Registry::Current().Add<T...>();
    }

    /// Puts one authored object, or several with commas between, into the active scene, and gives the first. Nothing
    /// when they have a mistake.
    Ref<SceneObject> Add(std::string_view objects);
    /// A new object with one authored component, or several. Gives its first `T`.
    template <class T>
    Ref<T> AddWith(std::string_view components) {
        return Add("{\"components\": [" + std::string(components) + "]}")->GetComponent<T>();
    }

    /// Active or not. Throws `NotFound`.
    SceneObject& Find(std::string_view name) const;
    template <class T>
    T& Get(std::string_view objectName) const {
        return *Find(objectName).GetComponent<T>();
    }

    void Step(int frames = 1);
    void StepSeconds(float realSeconds);
    /// Steps until `done()`, and gives false if that takes more than `mostFrames`.
    [[nodiscard]] bool StepUntil(FunctionRef<bool()> done, int mostFrames = 600);

    /// Draws the world off screen as it is now, canvases included, and reads it back.
    Bitmap Capture();
    /// Draws it likewise, and gives the draw calls and triangles that took.
    FrameCost DrawCost();

    /// Quits, calls `between` if given, and starts again on the same folders.
    void Restart(const std::function<void()>& between = {});

    /// What has been logged at that level since it was last taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }

    Engine& GetEngine() { return *engine; }

    const TemporaryFolder content, data;

private:
    void OnLogEntry(const LogEntry& entry);

    EngineOptions engineOptions;
    std::optional<Engine> engine;
    std::vector<std::string> errors, warnings, infos;
};

/// Hears where each warning is logged, which `World` leaves out.
struct WarningPlaces : Tracked {
    WarningPlaces() { Log::OnEntry().Add(this, &WarningPlaces::Note); }
    void Note(const LogEntry& entry) {
        if (entry.level == LogLevel::Warning) places.emplace_back(entry.where);
    }

    std::vector<std::string> places;
};

/// `EXPECT_THAT(position, IsNear(Vector3(1, 2, 3)))`
template <int N>
testing::Matcher<glm::vec<N, float>> IsNear(glm::vec<N, float> expected, float tolerance = 1e-3f);

/// `EXPECT_THAT(world.Capture().At(10, 20), IsColor("#ff8000"))`
testing::Matcher<Color32> IsColor(std::string_view expected, int tolerance = 3);

}  // namespace Testing

namespace Platform {
void PrintTo(Color32 color, std::ostream* out);
}

namespace glm {
void PrintTo(vec2 v, std::ostream* out);
void PrintTo(vec3 v, std::ostream* out);
}  // namespace glm
