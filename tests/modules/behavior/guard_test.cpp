/*
 * Runs the guard graph and the yard scene straight from the behaviour documentation, so a change
 * to either must keep the patrol, the chase and the return working. A second character runs the
 * same graph with posts of its own, to show that the two agents do not share variables.
 */
#include "modules/characters/character.h"
#include "tests/modules/behavior/graphs.h"
#include "tests/modules/documented.h"

namespace Testing {
namespace {

TEST(Guard, PatrolsChasesAndGoesBackWhileAnotherIsUnaffected) {
    World world(
        {.shipped = {"Characters", "Tessera"},
         .files = {Documented("behavior.md", "Graphs/Guard.json"), Documented("behavior.md", "Scenes/Yard.json")},
         .scene = "Yard"});
    const Transform& other = world
                                 .Add(R"({"$template": "Characters/Body", "position": [-30, 0, 0], "components": [
        {"$type": "Character"}, {"$type": "Perception", "visionDistance": 15},
        {"$type": "Behavior", "behaviorGraph": "Graphs/Guard", "references": [
          {"variable": {"name": "firstPost", "type": "Vector3", "varVc3": [-30, 0, 2]}},
          {"variable": {"name": "secondPost", "type": "Vector3", "varVc3": [-30, 0, -2]}}]}]})")
                                 ->GetTransform();
    const Transform& guard = world.Find("Guard").GetTransform();
    auto& intruder = world.Get<Characters::Character>("Intruder").characterLocomotion;
    // Whoever is being waited for, each check also makes sure that the other character keeps to x
    // = -30, which it would leave if it took over the guard's posts or chase.
    const auto reaches = [&](const Transform& walker, Vector3 place, float within = 0.5f) {
        return world.StepUntil([&] {
            EXPECT_NEAR(other.Position().x, -30, 0.5f);
            return glm::distance(walker.Position(), place) < within;
        });
    };

    ASSERT_TRUE(reaches(guard, {0, 0, 4}));
    ASSERT_TRUE(reaches(guard, {0, 0, -4}));
    intruder.SetTarget({7, 0, 12});
    ASSERT_TRUE(reaches(guard, {7, 0, 12}, 3));
    ASSERT_TRUE(reaches(other, {-30, 0, 2}));
    ASSERT_TRUE(reaches(other, {-30, 0, -2}));
    // The other has walked to both its posts meanwhile, and the guard has still not turned back to
    // its own at z 4 and -4.
    EXPECT_GT(guard.Position().z, 8);

    intruder.Teleport({40, 0, 40});
    ASSERT_TRUE(reaches(guard, {0, 0, 4}));
    ASSERT_TRUE(reaches(guard, {0, 0, -4}));
}

}  // namespace
}  // namespace Testing
