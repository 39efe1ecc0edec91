/*
 * Measures what a picture of 2,000 shapes costs, once in draw calls and twice in wall-clock
 * milliseconds, at two quality levels. `Field` supplies the files, `Populate` fills the world with
 * a camera, a sun, a terrain and the shapes, and each figure builds a fresh world from the two.
 */
#include <chrono>

#include "bench/figure.h"
#include "platform/content/assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"

namespace Bench {
namespace {

constexpr int SHAPES = 2000, SHAPES_IN_A_ROW = 50, KINDS = 5;

/// The shapes stand on a terrain that fills the screen, all in view and in the sun. Each material needs calls of its
/// own.
WorldOptions Field() {
    return {.files = {{"Dot.svg", R"(<svg width="8" height="8"><circle cx="4" cy="4" r="9" fill="#c96"/></svg>)"},
                      {"0.json", R"({"$type": "Material", "color": "#c04030"})"},
                      {"1.json", R"({"$type": "Material", "texture": "Dot.svg"})"},
                      {"2.json", R"({"$type": "Material", "doubleSided": true})"},
                      {"3.json", R"({"$type": "Material", "reflectivity": 0.5})"},
                      {"4.json", R"({"$type": "Material", "unlit": true, "blend": "Additive"})"}}};
}

// The world must have been made with `Field()`, since the materials are loaded by its file names,
// "0" to "4".
void Populate(World& world) {
    world.Add(R"({"position": [0, 60, -70], "rotation": [45, 0, 0], "components": [{"$type": "Camera"}]},
                 {"rotation": [50, -30, 0], "components": [{"$type": "Light", "kind": "Sun"}]},
                 {"components": [{"$type": "MeshRenderer", "mesh": {"$type": "Terrain", "size": [600, 600]}}]})");
    const char* meshes[KINDS] = {"Box", "Sphere", "Cylinder", "Cone", "Wedge"};
    for (int i = 0; i < SHAPES; ++i) {
        const auto renderer = SceneObject::Create("")->AddComponent<MeshRenderer>();
        renderer->mesh = Assets::Load<Mesh>(meshes[i % KINDS]);
        // The mesh changes with each shape and the material after every fifth, so all 25 pairs
        // occur: shape 7 is a Cylinder in material 1, and shape 25 is a Box in material 0 again.
        renderer->material = Assets::Load<Material>(std::to_string(i / KINDS % KINDS));
        // Integer division picks the row: x runs from -50 to 48 and z from -40 to 38, in 40 rows
        // two units apart.
        renderer->GetTransform().SetPosition({i % SHAPES_IN_A_ROW * 2 - 50, 0.5f, i / SHAPES_IN_A_ROW * 2 - 40});
    }
}

double DrawCalls() {
    World world(Field());
    Populate(world);
    return world.DrawCost().drawCalls;
}

template <int LEVEL>
double Milliseconds() {
    constexpr int FRAMES = 30;
    World world(Field());
    Populate(world);
    // Set before the first capture, so that the untimed picture is drawn at the level that is then
    // timed.
    Quality::SetLevel(LEVEL);
    world.Capture();  // Compiles the shaders.

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) world.Capture();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / FRAMES;
}

// Nothing reads this array: constructing its elements is what enters them in the map of figures.
const Figure figures[] = {
    {"Render: draw calls for 2,000 shapes of 5 meshes and 5 materials", DrawCalls, 60},
    {"Render: milliseconds to draw them at 1280x720, lowest quality", Milliseconds<0>, 33},
    {"Render: the same at the default quality", Milliseconds<1>, 50},
};

}  // namespace
}  // namespace Bench
