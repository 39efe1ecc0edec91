/*
 * Checks the navigation mesh, the paths found on it and the agents that walk them. The tests lay
 * out floors, blocks and links, give an agent a destination or a ready path, and step the world
 * until Arrives sees it finish. Many expected numbers follow from the layout: blocks are placed by
 * their centre, agents walk at 5 m/s, and the mesh ends a little short of an edge.
 */
#include "platform/content/scenes.h"
#include "platform/navigation/navigation_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_time.h"
#include "tests/platform/physics/ground.h"

namespace Testing {
namespace {

using Navigation::CalculatePath;
using Navigation::SamplePosition;

NavigationAgent& AddAgent(World& world, Vector3 position) {
    return *AddAt(world, position, R"({"$type": "NavigationAgent", "speed": 5})")->GetComponent<NavigationAgent>();
}

Vector3 PositionOf(const NavigationAgent& agent) { return agent.GetTransform().Position(); }

/// Calls `eachFrame` on the way.
bool Arrives(
    World& world, NavigationAgent& agent, const std::function<void()>& eachFrame = [] {}) {
    // The comma runs eachFrame before the test, so its checks also cover the last frame. A pending
    // path has to count as under way, or an agent that has just been given a destination would
    // seem to have arrived.
    return world.StepUntil([&] { return eachFrame(), !agent.HasPath() && !agent.IsPathPending(); }, 6000);
}

TEST(Navigation, TheMeshCoversOnlyOpenGroundWithinTheSurface) {
    World world;
    AddFloor(world);
    AddAt(world, {}, R"({"$type": "NavigationSurface", "size": [80, 30, 80]})");
    // Spans y from -1 to 5, so its roof is at 5 and its inside cuts the floor. It is turned by 30
    // degrees, so its sides do not run along the axes.
    AddBlock(world, {10, 2, 0}, {10, 6, 10}, {0, 30, 0});
    // The underside is at 1.4, and the floor below must be left out of the mesh.
    AddBlock(world, {-10, 1.5f, 0}, {8, 0.2f, 8});
    // A trigger and a box with a Rigidbody stand on the floor here, and neither may cut a hole in
    // the mesh.
    AddAt(world, {0, 1, 20}, R"({"$type": "BoxCollider", "size": [6, 6, 6], "isTrigger": true})");
    AddAt(world, {0, 1, -20}, R"({"$type": "BoxCollider", "size": [6, 2, 6]}, {"$type": "Rigidbody"})");

    const struct {
        const char* what;
        Vector3 point;
        bool onMesh;
    } cases[] = {{"open ground", {30, 0, 30}, true},    {"beyond the surface", {43, 0, 0}, false},
                 {"in a building", {10, 0, 0}, false},  {"on its roof", {10, 5, 0}, true},
                 {"under a shelf", {-10, 0, 0}, false}, {"in a volume", {0, 0, 20}, true},
                 {"under a body", {0, 0, -20}, true},   {"in the air", {30, 2, 30}, false},
                 {"nowhere", {NAN, 0, 0}, false}};
    for (const auto& [what, point, onMesh] : cases) {
        // Starts 0.3 above the point and searches 1 around it. The point in the air is thus 2.3
        // above the floor and finds nothing, and x = 43 is 3 beyond the surface's edge at 40.
        const auto sample = SamplePosition(point + UP * 0.3f, 1);
        ASSERT_EQ(sample.has_value(), onMesh) << what;
        if (sample) {
            EXPECT_THAT(*sample, IsNear(point)) << what;
        }
    }
    // With no limit on the distance, the answer is the nearest edge of the mesh. The wide
    // tolerance allows for its stopping short of 40.
    EXPECT_THAT(SamplePosition({90, 0, 0}, INFINITE).value(), IsNear(Vector3(40, 0, 0), 0.6f));
}

TEST(Navigation, AnAgentWalksRoundAnObstacle) {
    World world;
    AddFloor(world, 60);
    const auto wall = AddBlock(world, {2, 1, 0}, {16, 3, 0.2f})->GetComponent<Collider>();
    NavigationAgent& agent = AddAgent(world, {0, 0, -8});
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    // SetDestination only asks for the path; it is found during the next step.
    EXPECT_TRUE(agent.IsPathPending());
    world.Step();
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Complete);
    // The wall reaches from x = -6 to 10, so the short way is round its left end. Two legs of 6 by
    // 8 make 20, and the clearance kept from the wall adds the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 21, 1);

    ASSERT_TRUE(Arrives(world, agent, [&] {
        EXPECT_GT(glm::distance(PositionOf(agent), wall->ClosestPoint(PositionOf(agent))), 0.3f);
        EXPECT_LE(glm::length(agent.Velocity()), 5.01f);
    }));
    EXPECT_THAT(PositionOf(agent), IsNear(Vector3(0, 0, 8), 0.01f));
    // The last leg leads from the wall's left end back to x = 0, about 6 to the right for 8
    // forward, so the agent still faces partly right.
    EXPECT_GT(agent.GetTransform().Forward().x, 0.5f);
}

TEST(Navigation, AnAgentCrossesHillsInAStraightLineWithItsFeetOnTheGround) {
    World world;
    AddHills(world);
    AddAt(world, {}, R"({"$type": "NavigationSurface", "size": [200, 40, 200]})");
    // Casts down from y = 50, so the ground must lie below that, and it reads the hit without
    // checking that there was one.
    const auto ground = [](float x, float z) { return Physics::Raycast({{x, 50, z}, -UP})->point; };
    NavigationAgent& agent = AddAgent(world, ground(-90, -70));
    const NavigationPath path = CalculatePath(PositionOf(agent), ground(85, 40));
    // Only the start and the end: slopes alone must not add corners.
    EXPECT_EQ(path.corners.size(), 2u);

    ASSERT_TRUE(agent.SetPath(path));
    ASSERT_TRUE(Arrives(world, agent, [&] {
        // A failed ASSERT leaves only this lambda, and the walk goes on.
        ASSERT_THAT(PositionOf(agent), IsNear(ground(PositionOf(agent).x, PositionOf(agent).z), 0.01f));
    }));
    EXPECT_THAT(PositionOf(agent), IsNear(ground(85, 40), 0.01f));
}

TEST(Navigation, AGapGivesAPartialPathUntilALinkSpansIt) {
    World world;
    AddBlock(world, {0, -0.5f, 0}, {10, 1, 10});
    // The first block's top is at y = 0 and ends at z = 5; this one's is at y = 2 and begins at z
    // = 9.
    AddBlock(world, {0, 1.5f, 14}, {10, 1, 10});
    const Vector3 home(0, 0, 0), away(0, 2, 14);
    NavigationAgent& agent = AddAgent(world, home);
    agent.SetDestination(away);
    ASSERT_TRUE(Arrives(world, agent));
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    // The partial path leads to the near edge of the gap, half a metre short of z = 5.
    EXPECT_THAT(PositionOf(agent), IsNear(Vector3(0, 0, 4.5f), 0.3f));
    EXPECT_THAT(agent.PathEnd(), IsNear(PositionOf(agent), 0.01f));

    // The end is relative to the link's own position, so it leads from (3, 0, 4) to (3, 2, 10), on
    // the far block.
    AddAt(world, {3, 0, 4}, R"({"$type": "OffMeshLink", "end": [0, 2, 6], "bidirectional": false})");
    int framesOnLink = 0;
    agent.SetDestination(away);
    ASSERT_TRUE(Arrives(world, agent, [&] {
        framesOnLink += agent.IsOnOffMeshLink();
        // Asking again every frame, even in the middle of the link, must not break off the
        // crossing.
        if (PositionOf(agent).z < 12) agent.SetDestination(away);
    }));
    EXPECT_THAT(PositionOf(agent), IsNear(away, 0.01f));
    // The link is sqrt(6 * 6 + 2 * 2) = 6.32 m long, which takes 1.26 s at 5 m/s, or 76 frames at
    // 60 a second.
    EXPECT_NEAR(framesOnLink, 76, 6);
    EXPECT_EQ(CalculatePath(away, home).status, PathStatus::Partial);
    EXPECT_EQ(CalculatePath(away, {0, 0, 90}).status, PathStatus::Invalid);
}

TEST(Navigation, AnAgentObeysItsSwitches) {
    World world;
    AddFloor(world, 60);
    NavigationAgent& agent = AddAgent(world, {});
    agent.stoppingDistance = 2;
    agent.updateRotation = false;
    agent.SetDestination({20, 0, 0});
    world.StepSeconds(1);

    agent.isStopped = true;
    world.StepSeconds(1);
    EXPECT_EQ(agent.Velocity(), Vector3());
    EXPECT_TRUE(agent.HasPath());

    agent.isStopped = false;
    // Moved by its transform, the agent has to plan from the new place: the goal now lies straight
    // behind it, along -Z.
    agent.GetTransform().SetPosition({20, 0, 10});
    Time::SetScale(0);
    world.Step(5);
    // With time standing still nothing moves, but the wish to move is still worked out.
    EXPECT_THAT(agent.DesiredVelocity(), IsNear(-FORWARD * 5.0f));
    Time::SetScale(1);
    ASSERT_TRUE(Arrives(world, agent));
    // Coming from z = 10 towards 0, it halts at the stopping distance of 2.
    EXPECT_THAT(PositionOf(agent), IsNear(Vector3(20, 0, 2), 0.01f));
    EXPECT_EQ(agent.GetTransform().Forward(), FORWARD);

    agent.Move({15, 0, 0});
    // A move of 15 from x = 20 would end at 35, but the floor ends at 30 and the mesh a little
    // before that.
    EXPECT_THAT(PositionOf(agent), IsNear(Vector3(29.5f, 0, 2), 0.3f));
    ASSERT_TRUE(agent.Warp({5, 0.5f, 5}));
    agent.updatePosition = false;
    agent.SetDestination({});
    ASSERT_TRUE(Arrives(world, agent));
    // The path runs its course inside the agent while the transform stays where Warp put it,
    // brought down from 0.5 to the ground.
    EXPECT_THAT(PositionOf(agent), IsNear(Vector3(5, 0, 5)));
}

TEST(Navigation, TheMeshFollowsTheScenesAndAnAgentOffItTakesNoOrders) {
    World world({.files = {{"Scenes/Field.json", R"({"objects": [{"position": [0, -0.5, 0], "components": [
        {"$type": "BoxCollider", "size": [40, 1, 40]}, {"$type": "NavigationSurface"}]}]})"}}});
    NavigationAgent& agent = AddAgent(world, {});
    EXPECT_FALSE(agent.SetDestination({15, 0, 0}));
    EXPECT_FALSE(agent.Warp({}));

    Scenes::Load("Field", LoadSceneMode::Additive, Work::Own);
    world.Step();
    EXPECT_TRUE(agent.SetDestination({15, 0, 0}));
    // Half a second covers at most 2.5 m of the 15, so the path is still in use when its ground is
    // unloaded.
    world.Step(30);
    Scenes::Unload("Field");
    world.Step(2);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.HasPath());
}

}  // namespace
}  // namespace Testing
