/*
 * Loads a tiny glTF model from files held in memory and checks the resulting mesh, then breaks its
 * text in one way at a time and expects a null mesh and a single error. WithModel supplies the
 * model text, intact or damaged, along with the binary data that it refers to.
 */
#include "platform/base/text.h"
#include "platform/content/assets.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// One triangle twice, as two primitives, one unit up. The second has a sparse morph target that raises its tip.
constexpr std::string_view MODEL = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"translation": [0, 1, 0], "children": [1]}, {"mesh": 0}],
    "meshes": [{"extras": {"targetNames": ["Tall"]}, "primitives": [
        {"attributes": {"POSITION": 0}, "material": 0},
        {"attributes": {"POSITION": 0}, "indices": 1, "targets": [{"POSITION": 2}]}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"},
                  {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
                   "indices": {"bufferView": 1, "byteOffset": 2, "componentType": 5121},
                   "values": {"bufferView": 0, "byteOffset": 24}}}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 3}],
    "buffers": [{"uri": "Sail.bin", "byteLength": 39}]})";

WorldOptions WithModel(std::string text) {
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 2, 0};
    std::string data(reinterpret_cast<const char*>(corners), sizeof corners);
    // Three index bytes follow the 36 bytes of corners, which makes the 39 that the model
    // declares. The last byte, 2, also serves as the sparse index, and the third corner as its
    // offset, so the morph target lifts the tip by 2.
    data.append({0, 1, 2});
    return {.files = {{"Models/Sail.gltf", std::move(text)}, {"Models/Sail.bin", data}}};
}

TEST(Gltf, AModelComesWithItsPartsColoursAndBlendShapes) {
    World world(WithModel(std::string(MODEL)));
    const auto renderer = world.AddWith<MeshRenderer>(R"({"$type": "MeshRenderer", "mesh": "Models/Sail.gltf"})");
    const Mesh& mesh = *renderer->mesh;
    EXPECT_EQ(mesh.PartCount(), 2);
    // The corner at x = 1 arrives at -1, since glTF's x axis is mirrored on loading. The parent
    // node lifts the base to y = 1.
    EXPECT_THAT(mesh.Bounds().min, IsNear(Vector3(-1, 1, 0)));
    EXPECT_THAT(Normalized(mesh.GetGeometry().vertices[0].normal), IsNear(FORWARD));
    EXPECT_THAT(mesh.GetGeometry().vertices[0].color, IsColor("#ff0000"));

    EXPECT_FALSE(mesh.FindBlendShape("Wide"));
    renderer->SetBlendShapeWeight(mesh.FindBlendShape("Tall").value(), 0.5f);
    // The tip rests at 1 + 2 = 3 and half of the offset adds 1. The shared mesh keeps its own
    // bounds.
    EXPECT_FLOAT_EQ(renderer->WorldBounds().max.y, 4);
    EXPECT_FLOAT_EQ(mesh.Bounds().max.y, 3);
}

TEST(Gltf, ADamagedModelIsAnErrorThatNamesTheFile) {
    // A count of 30 needs 360 bytes where the view has 36, and a count of 2 leaves index 2 without
    // a corner. Giving node 1 the child 0 closes a loop.
    const struct {
        std::string_view from, to, error;
    } cases[] = {{R"("buffers")", "", "damaged"},
                 {R"("mesh": 0)", R"("mesh": 7)", "does not have"},
                 {R"("mesh": 0)", R"("children": [0])", "not a tree"},
                 {R"(5126, "count": 3)", R"(5126, "count": 30)", "past the end"},
                 {R"(5126, "count": 3)", R"(5126, "count": 2)", "out of range"},
                 {"Sail.bin", "../../Sail.bin", "leads out"}};
    for (const auto& [from, to, error] : cases) {
        World world(WithModel(ReplaceAll(MODEL, from, to)));
        EXPECT_FALSE(Assets::Load<Mesh>("Models/Sail.gltf"));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr("Models/Sail.gltf"), HasSubstr(error))));
    }
}

}  // namespace
}  // namespace Testing
