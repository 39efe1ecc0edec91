/*
 * Puts colliders at known distances along the forward axis and checks what rays, swept spheres and
 * overlap tests find. Box writes the scene text for a unit cube, and NameOf turns a hit or a miss
 * into a word that can be compared. Most checks run without a step between setting up and asking,
 * so a query has to take in pending changes by itself.
 */
#include "platform/physics/physics.h"
#include "tests/support/allocations.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

constexpr Ray AHEAD{{0, 0, 0}, FORWARD};

// A miss becomes a word too, so a failed check shows what was hit without reading an empty
// optional.
std::string NameOf(const std::optional<CastHit>& hit) { return hit ? hit->collider->Name() : "nothing"; }

// `more` goes among the object's fields and `fields` among the collider's. Both are put before
// other text, so one that is not empty must end in a comma. The near face is at z - 0.5.
std::string Box(std::string_view name, float z, std::string_view more = "", std::string_view fields = "") {
    return fmt::format(R"({{"name": "{}", "position": [0, 0, {}], {} "components": [{{{} "$type": "BoxCollider"}}]}})",
                       name, z, more, fields);
}

TEST(PhysicsQueries, CastsMeetEveryShapeAtItsSurface) {
    const struct {
        std::string pose, collider;
        // From the origin to the near surface, with the object at z = 10. The scaled box has its
        // center at 10 + 1 * 2 = 12 and reaches 0.5 * 2 = 1 toward the origin, which gives 11. The
        // character's capsule stays upright when its object is tipped: 10 - 1 = 9, where a tipped
        // one would give 7.5.
        float distance;
    } cases[] = {
        {"", R"("$type": "BoxCollider", "size": [1, 1, 4])", 8},
        {R"("scale": [1, 1, 2],)", R"("$type": "BoxCollider", "center": [0, 0, 1])", 11},
        {R"("rotation": [0, 90, 0],)", R"("$type": "BoxCollider", "size": [6, 900, 900])", 7},
        {R"("scale": [3, 1, -1],)", R"("$type": "SphereCollider")", 8.5f},
        {"", R"("$type": "CapsuleCollider", "height": 6)", 9.5f},
        {R"("scale": [1, 1, 2],)", R"("$type": "CapsuleCollider", "height": 3, "direction": "Z")", 7},
        {R"("rotation": [90, 0, 0],)", R"("$type": "CharacterController", "radius": 1, "height": 5)", 9},
        {R"("rotation": [-90, 0, 0],)",
         R"("$type": "MeshCollider"}, {"$type": "MeshRenderer", "mesh": {"$type": "Terrain"})", 10},
        // A negative length, which its author is told of, counts as its magnitude.
        {"", R"("$type": "BoxCollider", "size": [-1, 1, -4])", 8},
        {"", R"("$type": "SphereCollider", "radius": -2)", 8},
        {"", R"("$type": "CapsuleCollider", "radius": -0.5, "height": -6)", 9.5f},
    };
    for (const auto& [pose, collider, distance] : cases) {
        SCOPED_TRACE(collider);
        World world;
        world.Add(fmt::format(R"({{"position": [0, 0, 10], {} "components": [{{{}}}]}})", pose, collider));
        for (const float radius : {0.0f, 0.5f}) {
            // The direction is 7 long, yet distances must come out in world units.
            const auto hit = Physics::SphereCast({{}, FORWARD * 7.0f}, radius);
            ASSERT_TRUE(hit);
            // The distance is how far the sphere's center travels, so it is shorter by the radius,
            // while the hit point stays on the surface.
            EXPECT_NEAR(hit->distance, distance - radius, 1e-3);
            EXPECT_THAT(hit->point, IsNear(FORWARD * distance));
            EXPECT_THAT(hit->normal, IsNear(-FORWARD));
            EXPECT_FALSE(Physics::SphereCast(AHEAD, radius, distance - radius - 0.01f));
        }
        EXPECT_EQ(Physics::OverlapSphere({}, distance + 0.01f).size(), 1u);
        EXPECT_THAT(Physics::OverlapSphere({}, distance - 0.01f), IsEmpty());
    }
}

TEST(PhysicsQueries, LayersAndTheTriggerRuleChooseWhatIsSeen) {
    World world;
    world.Add(Box("ignored", 2, R"("layer": "Ignore Raycast",)"));
    world.Add(Box("volume", 4, "", R"("isTrigger": true,)"));
    world.Add(Box("wall", 6));

    EXPECT_EQ(NameOf(Physics::Raycast(AHEAD)), "volume");
    EXPECT_EQ(NameOf(Physics::Raycast(AHEAD, 9, {ALL_LAYERS})), "ignored");
    EXPECT_EQ(NameOf(Physics::Linecast({}, {0, 0, 9}, {.triggers = TriggerRule::Ignore})), "wall");
    // The line ends at 5, short of the wall's face at 5.5.
    EXPECT_EQ(NameOf(Physics::Linecast({}, {0, 0, 5}, {.triggers = TriggerRule::Ignore})), "nothing");
}

TEST(PhysicsQueries, AQuerySeesWhatChangedInThisFrame) {
    World world;
    const auto parent = world.Add(R"({"children": [)" + Box("box", 5) + "]}");
    auto& box = world.Get<BoxCollider>("box");
    // No hit reads as -1, which no real distance can equal.
    const auto distance = [] { return Physics::Raycast(AHEAD).value_or(CastHit{.distance = -1}).distance; };
    EXPECT_EQ(distance(), 4.5f);

    parent->GetTransform().SetPosition({0, 0, 100});
    EXPECT_EQ(distance(), 104.5f);
    box.SetSize(Vector3(4));
    // The center is at 100 + 5 = 105 and half the new size is 2.
    EXPECT_EQ(distance(), 103);
    parent->SetActive(false);
    EXPECT_EQ(distance(), -1);
    parent->GetTransform().SetLocalScale(Vector3(2));
    parent->SetActive(true);
    // Scaled while inactive: the center is at 100 + 5 * 2 = 110, and the half size of 2 doubles to
    // 4.
    EXPECT_EQ(distance(), 106);
    box.Owner().SetLayer(Layer::IGNORE_RAYCAST);
    EXPECT_EQ(distance(), -1);
}

TEST(PhysicsQueries, AFullBufferHoldsTheNearestHitsOrTheOldestColliders) {
    World world;
    for (const int z : {8, 2, 6, 4}) world.Add(Box(std::to_string(z), float(z)));
    std::array<CastHit, 3> hits;
    std::array<Ref<Collider>, 2> found;
    ASSERT_EQ(Physics::RaycastAll(AHEAD, hits), 3);
    // Sorted by distance although they were added out of order; the one at 8 has no room.
    EXPECT_EQ(NameOf(hits[0]) + NameOf(hits[1]) + NameOf(hits[2]), "246");
    ASSERT_EQ(Physics::OverlapCapsule({0, 0, 4}, {0, 0, 9}, 0.1f, found), 2);
    // The capsule touches 8, 6 and 4, and the two that were added first are kept.
    EXPECT_EQ(found[0]->Name() + found[1]->Name(), "86");

    // Both queries find four boxes, more than either buffer holds, and still must not allocate.
    EXPECT_EQ(CountAllocations([&] {
                  Physics::SphereCastAll(AHEAD, 1, hits);
                  Physics::OverlapSphere({}, 9, found);
              }),
              0);
}

TEST(PhysicsQueries, OnlyASphereReportsWhatItStartsIn) {
    World world;
    // This box spans z from -0.3 to 0.7, so the origin lies inside it.
    world.Add(Box("around", 0.2f) + "," + Box("beyond", 5));
    EXPECT_EQ(NameOf(Physics::Raycast(AHEAD)), "beyond");

    const auto hit = Physics::SphereCast(AHEAD, 0.1f);
    ASSERT_EQ(NameOf(hit), "around");
    EXPECT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->point, Vector3());
}

TEST(PhysicsQueries, BadInputFindsNothingAndHarmsNothing) {
    World world;
    world.Add(Box("flat", 2, "", R"("size": [1, 0, 1],)") + "," + Box("shrunk", 3, R"("scale": [0, 0, 0],)"));
    world.AddWith<SphereCollider>(R"({"$type": "SphereCollider"})")->SetRadius(NAN);
    world.AddWith<SphereCollider>(R"({"$type": "SphereCollider"})")->SetCenter({NAN, 0, 0});
    world.Add(Box("wall", 6));
    world.Step(5);
    // Over five steps, an error repeated in every step would already make more than three.
    EXPECT_EQ(world.TakeErrors().size(), 3u);

    EXPECT_FALSE(Physics::Raycast({{}, {}}));
    EXPECT_FALSE(Physics::Raycast({{NAN, 0, 0}, FORWARD}));
    EXPECT_FALSE(Physics::Raycast(AHEAD, NAN));
    EXPECT_FALSE(Physics::SphereCast(AHEAD, -1));
    EXPECT_THAT(Physics::OverlapSphere({}, NAN), IsEmpty());
    // The bad colliders are still in the scene, nearer than the wall, and must not hide it.
    EXPECT_EQ(NameOf(Physics::Raycast(AHEAD)), "wall");
}

}  // namespace
}  // namespace Testing
