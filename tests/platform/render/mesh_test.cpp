/*
 * Checks generated meshes by measuring their geometry, and checks that a renderer's own material
 * stays apart from the shared asset. Built-in shapes are judged by bounds, volume and triangle
 * count, and terrain vertex by vertex.
 */
#include "platform/content/assets.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/instantiate.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

/// Negative when the faces are turned inward, and off when one is missing.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](int n) { return geometry.vertices[geometry.indices[i + n]].position; };
        // Adds the signed volume of the tetrahedron between the origin and the triangle. Over a
        // closed surface, the parts outside the shape cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedFaceOutwardAndFillTheirCube) {
    // Round shapes are faceted, so their volumes fall short of the ideal. A cylinder with 12 sides
    // has 0.5 * 12 * 0.25 * sin 30° = 0.75 rather than 0.785, and 24 + 2 * 10 = 44 triangles.
    const struct {
        std::string name;
        float height, volume;
        std::size_t triangles;
    } cases[] = {{"Box", 1, 1, 12},      {"Wedge", 1, 0.5f, 8},    {"Cylinder", 1, 0.75f, 44},
                 {"Cone", 1, 0.25f, 22}, {"Sphere", 1, 0.44f, 80}, {"Capsule", 2, 1.11f, 64},
                 {"Plane", 0, 0, 2}};
    World world;
    for (const auto& [name, height, volume, triangles] : cases) {
        const Ref<Mesh> mesh = Assets::Load<Mesh>(name);
        EXPECT_THAT(mesh->Bounds().max, IsNear(Vector3(0.5f, height / 2, 0.5f))) << name;
        EXPECT_NEAR(Volume(mesh->GetGeometry()), volume, 0.005f) << name;
        EXPECT_EQ(mesh->GetGeometry().indices.size(), triangles * 3) << name;
    }
}

TEST(Terrain, HillsRiseFlatsAreLevelAndSlopesTakeTheirColour) {
    World world;
    const auto renderer = world.AddWith<MeshRenderer>(R"({"$type": "MeshRenderer", "mesh": {
        "$type": "Terrain", "size": [100, 100], "cells": 20, "noise": 1, "mottle": 0,
        "hills": [{"at": [30, 30], "radius": 20, "height": 30}],
        "flats": [{"at": [-20, -20], "to": [-20, 20], "radius": 10, "height": 2}],
        "colors": [{"time": 0, "color": "#00ff00"}], "steepColor": "#ff0000"}})");

    EXPECT_NEAR(renderer->mesh->Bounds().max.y, 30, 2);
    for (const auto& [position, normal, uv, color] : renderer->mesh->GetGeometry().vertices) {
        ASSERT_GT(normal.y, 0);
        // Inside the flat strip the height must be exactly 2, with no noise left in it.
        if (std::abs(position.x + 20) < 10 && std::abs(position.z) < 20) {
            ASSERT_FLOAT_EQ(position.y, 2);
        }
        // Colours change over at a slope of 30 degrees. Vertices within 6 degrees of that are left
        // out, as they may be a blend.
        if (std::abs(Angle(normal, UP) - 30) > 6) {
            ASSERT_EQ(color.r, Angle(normal, UP) > 30 ? 255 : 0);
        }
    }

    EXPECT_FALSE(
        world.Add(R"({"components": [{"$type": "MeshRenderer", "mesh": {"$type": "Terrain", "cells": 9999}}]})"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("cells")));
}

TEST(Renderer, ItsOwnMaterialLeavesTheSharedOneAloneAndOutlivesItInACopy) {
    World world({.files = {{"Red.json", R"({"$type": "Material", "color": "#ff0000", "floats": {"_MyValue": 3}})"}}});
    const auto renderer = world.AddWith<MeshRenderer>(R"({"$type": "MeshRenderer", "mesh": "Box", "material": "Red"})");
    *renderer->OwnMaterial().FindFloat("_MyValue") = 5;
    // The value of 5 went to the renderer's own material, so the loaded asset must still say 3.
    EXPECT_EQ(*Assets::Load<Material>("Red")->FindFloat("_MyValue"), 3);
    EXPECT_FALSE(renderer->OwnMaterial().FindFloat("_Other"));

    const Ref<MeshRenderer> copy = Instantiate(renderer);
    Destroy(renderer->Owner());
    // Lets the destruction run its course before the copy's material is read.
    world.Step();
    EXPECT_EQ(*copy->material->FindFloat("_MyValue"), 5);
}

}  // namespace
}  // namespace Testing
