/*
 * Sets off explosions, beams, shakes and screen markers and looks at what they leave behind. Each
 * test adds its objects from JSON, triggers or places something by hand and then steps time. The
 * expected numbers follow from the positions and sizes in that JSON.
 */
#include "platform/content/assets.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/search.h"
#include "platform/services/beam.h"
#include "platform/services/destruction.h"
#include "platform/services/feedback_player.h"
#include "platform/services/hud_markers.h"
#include "tests/support/world.h"

namespace Testing {
namespace {

// Waits a million seconds, so a routine made from it still holds its place whenever a test counts
// what is running.
Routine WaitLong() { co_yield WaitSeconds{1e6f}; }

/// Hosts what authored content would start.
class Flooder : public Component {};

}  // namespace

TEST(Destruction, EnoughDamageLeavesPiecesThatAreClearedAway) {
    World world;
    const auto hut = world.Add(R"({"position": [0, 0, 6], "components": [{"$type": "BoxCollider", "size": [4, 2, 4]},
        {"$type": "Breakable", "toughness": 2}], "children": [{"scale": [4, 2, 4], "components": [{"$type": "MeshRenderer", "mesh": "Box"}]}]})");
    const auto weapons = world.Add(R"({"components": [{"$type": "Bomb", "range": 3}, {"$type": "FractureGun"}]})");
    // The hut's near face stands at z = 6 - 2 = 4, so a bomb at the origin falls short with range
    // 3 and reaches it with range 5 below.
    weapons->GetComponent<Bomb>()->Explode(0);
    weapons->GetComponent<FractureGun>()->Shoot(1);
    EXPECT_TRUE(hut->IsActiveSelf());

    weapons->GetComponent<Bomb>()->range = 5;
    weapons->GetComponent<Bomb>()->Explode(0);
    EXPECT_FALSE(hut->IsActiveSelf());
    const auto pieces = FindComponentsOfType<Rigidbody>();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_GT(pieces[0]->Velocity().y, 0);
    world.StepSeconds(6);
    // Inactive objects are searched too, so pieces that were merely hidden would still be found.
    EXPECT_FALSE(FindObjectNamed("Piece", Inactive::Include));
}

TEST(Destruction, ADelayedExplosionAndItsPiecesEndWhileAuthoredRoutinesFillWhatMayRun) {
    World world;
    const auto hut = world.Add(R"({"position": [0, 0, 6], "components": [{"$type": "BoxCollider", "size": [4, 2, 4]},
        {"$type": "Breakable", "toughness": 1}], "children": [{"scale": [4, 2, 4], "components": [{"$type": "MeshRenderer", "mesh": "Box"}]}]})");
    // As many as may run, as authored content would start them.
    const Ref<Flooder> flood = SceneObject::Create("Flood")->AddComponent<Flooder>();
    for (int i = 0; i < Scheduler::MOST_RUNNING; ++i) flood->StartAuthored(WaitLong());
    world.Add(R"({"components": [{"$type": "Bomb", "range": 5}]})")->GetComponent<Bomb>()->Explode(0.3f);
    world.StepSeconds(1);
    EXPECT_FALSE(hut->IsActiveSelf());
    world.StepSeconds(6);
    EXPECT_FALSE(FindObjectNamed("Piece", Inactive::Include));
    // The waiting routines are all still there, so neither the explosion nor the clearing of its
    // pieces took a place from them.
    EXPECT_EQ(Scheduler::Current().RunningCount(), Scheduler::MOST_RUNNING);
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
    Destroy(flood->Owner());
    world.Step();
    EXPECT_EQ(Scheduler::Current().RunningCount(), 0);
}

TEST(Beam, DrawsToWhatItHitsAndReportsAtIntervals) {
    World world;
    world.Add(R"({"position": [0, 0, 10], "components": [{"$type": "BoxCollider"}]})");
    // Four intervals of 0.245 seconds make 0.98, so one second of steps gives four hits.
    const auto beam = world.AddWith<Beam>(R"({"$type": "Beam", "hitInterval": 0.245, "lines": [{}]})");
    int hits = 0;
    beam->onHit.Add(&world, [&](const CastHit&) { ++hits; });
    beam->OnSpawned();
    world.StepSeconds(1);
    EXPECT_THAT(beam->lines[0]->positions.back(), IsNear(Vector3(0, 0, 9.5f)));
    // The box's near face is at 10 - 0.5 = 9.5, out of reach of a beam of 5, so the next second
    // adds no hit.
    beam->maxBeamLength = 5;
    world.StepSeconds(1);
    EXPECT_EQ(hits, 4);
}

TEST(Feedback, AShakeEndsWhereItBeganAndIsNotFeltWhenSwitchedOff) {
    World world;
    const auto shaker = world.AddWith<Shaker>(R"({"$type": "Shaker"})");
    const auto player = world.AddWith<FeedbackPlayer>(R"({"$type": "FeedbackPlayer", "shake": 5})");
    // Starts the feedback anew, then measures how far the shaker is turned from no rotation at
    // all.
    const auto turnAfter = [&](int frames) {
        player->Play();
        world.Step(frames);
        return Angle(shaker->GetTransform().Rotation(), Quaternion());
    };
    EXPECT_GT(turnAfter(2), 0.2f);
    EXPECT_LT(turnAfter(30), 0.1f);
    shaker->SetEnabled(false);
    EXPECT_LT(turnAfter(2), 0.1f);
}

TEST(HudMarkers, SitOverTargetsOrPointAtThemFromTheEdge) {
    World world(
        {.files = {
             {"Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)"},
             {"Look.json",
              R"({"$type": "MarkerConfiguration", "edgeMargin": 0.1, "styles": {"Foe": {"sprite": "Dot.svg", "arrow": "Dot.svg"}}})"}}});
    world.Add(R"({"tag": "MainCamera", "components": [{"$type": "Camera"}]})");
    world.AddWith<HudMarkers>(R"({"$type": "Canvas"}, {"$type": "HudMarkers"})")
        ->Apply(Assets::Load<MarkerConfiguration>("Look"));
    const auto target = world.Add(R"({"components": [{"$type": "HudMarker", "style": "Foe"}]})");
    // Marker places are in pixels of a 1280 x 720 screen. The margin of 0.1 is taken from the
    // height, 72 pixels, which puts the right edge at 1280 - 72 = 1208. The target behind and to
    // the left lands on the left edge, and the one straight behind on the bottom edge.
    const struct {
        Vector3 at, marker;
    } cases[] = {{{0, 0, 10}, {640, 360, 0}},
                 {{50, 0, 10}, {1208, 360, 0}},
                 {{-1, 0, -10}, {72, 360, 0}},
                 {{0, 0, -10}, {640, 72, 0}}};
    for (const auto& [at, marker] : cases) {
        target->GetTransform().SetPosition(at);
        world.Step(2);
        EXPECT_THAT(world.Find("Marker").GetTransform().Position(), IsNear(marker, 0.1f));
    }
    target->SetActive(false);
    world.Step();
    EXPECT_FALSE(world.Find("Marker").IsActiveSelf());
}

}  // namespace Testing
