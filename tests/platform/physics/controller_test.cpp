/*
 * Sends capsule characters over ramps, steps, hills and into corners, and compares where they end
 * up with positions worked out from the geometry. In each frame a Walker turns its velocity and a
 * steady downward pull into one Move, gathers the hits reported to it, and counts the frame if it
 * ended off the ground. A test sets the velocity, steps the world for a known time, then reads the
 * position, the velocity or those records.
 */
#include "platform/physics/character_controller.h"
#include "platform/physics/notices.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_time.h"
#include "tests/platform/physics/ground.h"

namespace Testing {
namespace {

// The gap a resting capsule keeps from what it touches, so feet on a flat floor are at y = 0.08.
constexpr float SKIN = 0.08f;

/// Walks as a character does: with a heavy pull downward in every move.
class Walker : public Component, public ControllerListener {
public:
    Vector3 velocity;
    int framesInAir = 0;
    std::vector<ControllerHit> hits;

    CharacterController& Controller() const { return *GetComponent<CharacterController>(); }
    Vector3 Position() const { return GetTransform().Position(); }

    void FrameStep() override {
        // Emptied before the move, so the list holds nothing from earlier frames.
        hits.clear();
        Controller().Move((velocity - UP * 9.8f) * Time::Delta());
        framesInAir += !Controller().IsGrounded();
    }
    void ControllerTouched(const ControllerHit& hit) override { hits.push_back(hit); }
};

Walker& AddWalker(World& world, Vector3 position, Vector3 velocity, float radius = 0.5f) {
    const auto controller =
        fmt::format(R"({{"$type": "CharacterController", "center": [0, 1, 0], "radius": {}}})", radius);
    Walker& walker = *AddAt(world, position, controller)->AddComponent<Walker>();
    walker.velocity = velocity;
    return walker;
}

TEST(CharacterController, WalksUpARampAndIsStoppedByAWall) {
    World world;
    AddFloor(world);
    AddBlock(world, {0, 0, 5}, {6, 0.01f, 40}, {-30, 0, 0});
    const auto wall = AddBlock(world, {0, 5, 12.5f}, {6, 10, 1});
    Walker& walker = AddWalker(world, {}, FORWARD * 4.0f);

    world.StepSeconds(2);
    // The slope does not slow the forward part: 4 ahead comes with 4 * tan 30° = 2.31 upward.
    EXPECT_THAT(walker.Controller().Velocity(), IsNear(Vector3(0, 4 * std::tan(PI / 6), 4), 0.1f));
    world.StepSeconds(2);
    EXPECT_NEAR(walker.Position().z, 12 - 0.5f - SKIN, 0.01);
    // The ramp leaves the floor at z = 5, so at z = 11.42 it is 6.42 * tan 30° = 3.71 high. The
    // round bottom rides (0.5 + 0.08) / cos 30° - 0.5 = 0.17 above that.
    EXPECT_NEAR(walker.Position().y, 3.88, 0.05);
    EXPECT_EQ(walker.Controller().Velocity(), Vector3());
    EXPECT_EQ(walker.framesInAir, 0);
    EXPECT_THAT(walker.hits,
                testing::Contains(testing::Field(&ControllerHit::collider, wall->GetComponent<Collider>())));
}

TEST(CharacterController, ClimbsOnlyLowStepsAndGentleSlopes) {
    const struct {
        float step, slope;
        bool climbs;
    } cases[] = {{0.1f, 0, true}, {0.29f, 0, true}, {0.33f, 0, false}, {1, 0, false},
                 {0, 45, true},   {0, 48, false},   {0, 60, false},    {0, 85, false}};
    for (const auto& [step, slope, climbs] : cases) {
        for (const float radius : {0.2f, 0.5f}) {
            for (const float speed : {0.5f, 8.0f}) {
                SCOPED_TRACE(fmt::format("step {} slope {} radius {} speed {}", step, slope, radius, speed));
                World world;
                AddFloor(world);
                // Either obstacle begins at z = 1: a block sunk halfway, so that its top is at
                // `step`, or a thin plate that leaves the floor there.
                step > 0 ? AddBlock(world, {0, 0, 51}, {99, 2 * step, 100})
                         : AddBlock(world, {0, 0, 1}, {99, 0.01f, 200}, {-slope, 0, 0});
                Walker& walker = AddWalker(world, {}, Vector3(0.3f, 0, 1) * speed, radius);
                // Long enough to cover 3 ahead and 0.9 sideways at any speed.
                world.StepSeconds(3 / speed);
                // A blocked walker stops near 1 - radius - SKIN, which is 0.72 or 0.42; the
                // tolerance takes in both. It must still slide the full way sideways.
                EXPECT_NEAR(walker.Position().z, climbs ? 3 : 0.6f, 0.35);
                EXPECT_NEAR(walker.Position().x, 0.9f, 0.25);
                if (!climbs) {
                    EXPECT_NEAR(walker.Position().y, SKIN, 0.01);
                }
            }
        }
    }
}

TEST(CharacterController, KeepsItsPaceAndItsFootingOnTerrain) {
    World world;
    AddHills(world);
    const auto groundUnder = [](Vector3 point) {
        return Physics::Raycast({{point.x, 50, point.z}, -UP}, 99, {{1}})->point;
    };
    // It starts up to its knees in the ground.
    const Vector3 start = groundUnder({-120, 0, -100}) - UP * 0.7f, velocity(4, 0, 3);
    Walker& walker = AddWalker(world, start, velocity);
    // Off the layer that the ray's mask of 1 takes in, or the ray would meet the walker instead of
    // the ground.
    walker.Owner().SetLayer(Layer::UI);

    for (int second = 1; second <= 50; ++second) {
        world.StepSeconds(1);
        ASSERT_NEAR(walker.Position().y - groundUnder(walker.Position()).y, 0.13f, 0.07f);
    }
    EXPECT_NEAR(walker.Position().x, start.x + 200, 0.5);
    EXPECT_NEAR(walker.Position().z, start.z + 150, 0.5);
    EXPECT_EQ(walker.framesInAir, 0);

    walker.velocity = {};
    const Vector3 rest = walker.Position();
    world.StepSeconds(2);
    // Exact equality: the pull goes on in every frame, yet must not make it creep downhill.
    EXPECT_EQ(walker.Position(), rest);
}

TEST(CharacterController, ComesToRestInASharpCorner) {
    World world;
    AddFloor(world);
    for (const float yaw : {-20.0f, 20.0f}) AddBlock(world, {0, 1, 5}, {0.1f, 4, 12}, {0, yaw, 0});
    Walker& walker = AddWalker(world, {0.2f, 0, 0}, FORWARD * 6.0f);
    world.StepSeconds(2);
    const Vector3 rest = walker.Position();
    // An odd number of steps, so that flipping between two spots would show as well.
    world.Step(31);
    EXPECT_THAT(walker.Position(), IsNear(rest));
    // The walls cross at z = 5. The capsule's axis stays 0.05 + 0.5 + 0.08 = 0.63 from both middle
    // planes, so it stops 0.63 / sin 20° = 1.84 short of the crossing.
    EXPECT_THAT(rest, IsNear(Vector3(0, SKIN, 3.16f), 0.05f));
}

TEST(CharacterController, IsBlockedOnlyByWhatIsSolidAndNotItsOwn) {
    World world;
    AddFloor(world);
    AddAt(world, {0, 1, 2}, R"({"$type": "BoxCollider", "isTrigger": true})");
    AddWalker(world, {0, 0, 4}, {}).Controller().SetDetectCollisions(false);
    AddWalker(world, {0, 0, 8}, {});
    Walker& walker = AddWalker(world, {}, FORWARD * 5.0f);
    AddBlock(world, UP, Vector3(1))->SetParent(walker.Owner());
    world.StepSeconds(2);
    // It has passed the trigger and the walker that does not detect collisions, and stops two
    // radii and a skin short of the third.
    EXPECT_NEAR(walker.Position().z, 8 - 1 - SKIN, 0.1);

    Time::SetScale(0);
    world.Step(2);
    EXPECT_TRUE(walker.Controller().IsGrounded());
    walker.Controller().Move({NAN, 0, 0});
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("not finite")));
}

}  // namespace
}  // namespace Testing
